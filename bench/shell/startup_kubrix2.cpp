// Kubrix2 up to the first paint of its menu window.
#include "bench/shell/StartupProbe.h"
#include "program2/description/Kubrix2Description.h"
#include "program2/pictures/Kubrix2Pictures.h"

int main(int argc, char** argv) {
    return RunStartupProbe(argc, argv, kubrix::program2::Kubrix2Description(),
                           kubrix::Kubrix2Pictures());
}
