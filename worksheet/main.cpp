// kubrix-arbeitsblatt: with options it writes the sheet they ask for, without it opens the
// teacher's window.
#include "worksheet/CommandLine.h"
#include "worksheet/ConsoleArguments.h"
#include "worksheet/window/WorksheetWindow.h"

#include <QHashFunctions>

int main(int argc, char** argv) {
    // Qt's PDF writer lists fonts in the order of a hash; a fixed seed makes equal sheets equal
    // files.
    QHashSeed::setDeterministicGlobalSeed();
    if (argc > 1) {
        kubrix::worksheet::TConsoleArguments arguments(argc, argv);
        return kubrix::worksheet::RunCommandLine(arguments.Argc(), arguments.Argv());
    }
    return kubrix::worksheet::RunWindow(argc, argv);
}
