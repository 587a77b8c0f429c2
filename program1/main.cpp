// Kubrix1: the program entry. Nothing is read from the command line, the environment or files.
#include "engine/rules/Random.h"
#include "program1/pictures/Kubrix1Pictures.h"
#include "program1/windows/Kubrix1Program.h"
#include "shell/windows/ProgramEntry.h"

#include <QApplication>
#include <QScreen>

int main(int, char** argv) {
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication application(argc, args);
    kubrix::InstallGermanTranslations(application);
    // The menu window ends the program; the exercise windows it hides behind do not count.
    QApplication::setQuitOnLastWindowClosed(false);

    const kubrix::TPictureCatalog pictures(kubrix::Kubrix1Pictures());
    kubrix::program1::TKubrix1Program program(pictures, QGuiApplication::primaryScreen()->size(),
                                              kubrix::ProgramRandom());
    QObject::connect(&program.Menu(), &kubrix::TfrmMenu::Closed, &application, &QApplication::quit);
    program.Menu().show();
    return QApplication::exec();
}
