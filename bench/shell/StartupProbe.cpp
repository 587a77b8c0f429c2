/*
 * Builds one program's windows, shows the menu and runs the event loop until the paint probe quits
 * it.
 */
#include "bench/shell/StartupProbe.h"

#include "bench/shell/FirstPaint.h"
#include "engine/rules/Random.h"
#include "shell/windows/ProgramEntry.h"

#include <QScreen>

int RunStartupProbe(int argc, char** argv, const kubrix::TProgramDescription& program,
                    std::span<const kubrix::TPictureEntry> pictures) {
    QApplication application(argc, argv);
    kubrix::InstallGermanTranslations(application);
    kubrix::TProgramWindows windows(program, pictures, kubrix::ProgramRandom(),
                                    QGuiApplication::primaryScreen()->size());
    // Installed before show(), so that the first paint can't pass unreported.
    TFirstPaint probe(windows.Menu());
    windows.Menu().show();
    return QApplication::exec();
}
