// Kubrix3: the program entry. Nothing is read from the command line, the environment or files.
#include "program3/description/Kubrix3Description.h"
#include "program3/pictures/Kubrix3Pictures.h"
#include "shell/windows/ProgramEntry.h"

int main(int /*argc*/, char** argv) {
    return kubrix::RunProgram(argv[0], kubrix::program3::Kubrix3Description(),
                              kubrix::Kubrix3Pictures());
}
