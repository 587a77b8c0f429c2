// kubrix-arbeitsblatt: with options it writes the sheet they ask for, without it opens the
// teacher's window.
#include "worksheet/CommandLine.h"
#include "worksheet/ConsoleArguments.h"
#include "worksheet/window/WorksheetWindow.h"

int main(int argc, char** argv) {
    if (argc > 1) {
        kubrix::worksheet::TConsoleArguments arguments(argc, argv);
        return kubrix::worksheet::RunCommandLine(arguments.Argc(), arguments.Argv());
    }
    return kubrix::worksheet::RunWindow(argc, argv);
}
