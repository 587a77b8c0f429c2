#include "program2/pictures/Kubrix2Pictures.h"
#include "program2/windows/Kubrix2Windows.h"
#include "shell/windows/ProgramEntry.h"

int main(int /*argc*/, char** argv) {
    return kubrix::RunProgram(argv[0], kubrix::program2::Kubrix2Program(kubrix::Kubrix2Pictures()));
}
