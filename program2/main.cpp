#include "Kubrix2Pictures.h"
#include "Kubrix2Windows.h"
#include "ProgramEntry.h"

int main(int /*argc*/, char** argv) {
    return kubrix::RunProgram(argv[0], kubrix::program2::Kubrix2Program(kubrix::Kubrix2Pictures()));
}
