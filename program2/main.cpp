// Kubrix2: the program entry. Of the command line only --tastatur (the keyboard mode) and
// --ohne-koerper (no body view) are read; nothing of the environment or files.
#include "program2/description/Kubrix2Description.h"
#include "program2/pictures/Kubrix2Pictures.h"
#include "shell/windows/ProgramEntry.h"

int main(int argc, char** argv) {
    return kubrix::RunProgram(argc, argv, kubrix::program2::Kubrix2Description(),
                              kubrix::Kubrix2Pictures(), kubrix::Kubrix2Bodies());
}
