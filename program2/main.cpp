// Kubrix2: the program entry. Nothing is read from the command line, the environment or files.
#include "program2/description/Kubrix2Description.h"
#include "program2/pictures/Kubrix2Pictures.h"
#include "shell/windows/ProgramEntry.h"

int main(int /*argc*/, char** argv) {
    return kubrix::RunProgram(argv[0], kubrix::program2::Kubrix2Description(),
                              kubrix::Kubrix2Pictures());
}
