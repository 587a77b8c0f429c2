// Kubrix1: the program entry. Of the command line only --tastatur (the keyboard mode) and
// --ohne-koerper (no body view) are read; nothing of the environment or files.
#include "program1/description/Kubrix1Description.h"
#include "program1/pictures/Kubrix1Pictures.h"
#include "shell/windows/ProgramEntry.h"

int main(int argc, char** argv) {
    return kubrix::RunProgram(argc, argv, kubrix::program1::Kubrix1Description(),
                              kubrix::Kubrix1Pictures(), kubrix::Kubrix1Bodies());
}
