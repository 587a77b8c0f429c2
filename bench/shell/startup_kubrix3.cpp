// Kubrix3 up to the first paint of its menu window.
#include "bench/shell/StartupProbe.h"
#include "program3/description/Kubrix3Description.h"
#include "program3/pictures/Kubrix3Pictures.h"

int main(int argc, char** argv) {
    return RunStartupProbe(argc, argv, kubrix::program3::Kubrix3Description(),
                           kubrix::Kubrix3Pictures());
}
