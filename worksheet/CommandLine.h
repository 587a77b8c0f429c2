#pragma once

namespace kubrix::worksheet {

// Makes the sheet the command line asks for (see ParseCommandLine) and writes it. Returns 0
// when written (or for --hilfe), 2 with a German message on stderr when the options are wrong or
// the file cannot be written; then no file is left behind.
int RunCommandLine(int argc, char** argv);

} // namespace kubrix::worksheet
