// Kubrix1: the program entry. Nothing is read from the command line, the environment or files.
#include "program1/description/Kubrix1Description.h"
#include "program1/pictures/Kubrix1Pictures.h"
#include "shell/windows/ProgramEntry.h"

int main(int /*argc*/, char** argv) {
    return kubrix::RunProgram(argv[0], kubrix::program1::Kubrix1Description(),
                              kubrix::Kubrix1Pictures());
}
