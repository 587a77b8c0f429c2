// Kubrix2 started as its program entry starts it, up to the first paint of the menu window.
#include "bench/shell/FirstPaint.h"
#include "engine/rules/Random.h"
#include "program2/pictures/Kubrix2Pictures.h"
#include "program2/windows/Kubrix2Windows.h"
#include "shell/windows/ProgramEntry.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kubrix::InstallGermanTranslations(application);
    kubrix::TProgramWindows windows(kubrix::program2::Kubrix2Program(kubrix::Kubrix2Pictures()),
                                    kubrix::ProgramRandom());
    TFirstPaint probe(windows.Menu());
    windows.Menu().show();
    return QApplication::exec();
}
