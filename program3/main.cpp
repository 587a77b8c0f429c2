#include "Kubrix3Pictures.h"
#include "Kubrix3Windows.h"
#include "ProgramEntry.h"

int main(int /*argc*/, char** argv) {
    return kubrix::RunProgram(argv[0], kubrix::program3::Kubrix3Program(kubrix::Kubrix3Pictures()));
}
