// kubrix-arbeitsblatt: with options it writes the sheet they ask for, without it opens the
// teacher's window.
#include "worksheet/CommandLine.h"
#include "worksheet/window/WorksheetWindow.h"

int main(int argc, char** argv) {
    if (argc > 1) {
        return kubrix::worksheet::RunCommandLine(argc, argv);
    }
    return kubrix::worksheet::RunWindow(argc, argv);
}
