#include "program3/pictures/Kubrix3Pictures.h"
#include "program3/windows/Kubrix3Windows.h"
#include "shell/windows/ProgramEntry.h"

int main(int /*argc*/, char** argv) {
    return kubrix::RunProgram(argv[0], kubrix::program3::Kubrix3Program(kubrix::Kubrix3Pictures()));
}
