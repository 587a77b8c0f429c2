// Kubrix3: the program entry. Of the command line only --tastatur (the keyboard mode) and
// --ohne-koerper (no body view) are read; nothing of the environment or files.
#include "program3/description/Kubrix3Description.h"
#include "program3/pictures/Kubrix3Pictures.h"
#include "shell/windows/ProgramEntry.h"

int main(int argc, char** argv) {
    return kubrix::RunProgram(argc, argv, kubrix::program3::Kubrix3Description(),
                              kubrix::Kubrix3Pictures(), kubrix::Kubrix3Bodies());
}
