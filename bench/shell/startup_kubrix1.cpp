// Kubrix1 up to the first paint of its menu window.
#include "bench/shell/StartupProbe.h"
#include "program1/description/Kubrix1Description.h"
#include "program1/pictures/Kubrix1Pictures.h"

int main(int argc, char** argv) {
    return RunStartupProbe(argc, argv, kubrix::program1::Kubrix1Description(),
                           kubrix::Kubrix1Pictures());
}
