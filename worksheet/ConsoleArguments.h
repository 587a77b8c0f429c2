#pragma once

#include <string>
#include <vector>

namespace kubrix::worksheet {

// The command line as UTF-8, with the messages going where the user reads them. On Windows the
// program has no console window of its own and gets its argv in the ANSI code page, which cannot
// hold every file name: the arguments are read from the wide command line, and the messages that
// cmd does not redirect go to cmd's console, in UTF-8 while the program runs. Elsewhere the
// arguments are taken as they are.
class TConsoleArguments {
public:
    TConsoleArguments(int argc, char** argv);
    ~TConsoleArguments();
    TConsoleArguments(const TConsoleArguments&) = delete;
    TConsoleArguments& operator=(const TConsoleArguments&) = delete;

    int Argc() const { return static_cast<int>(args_.size()); }
    char** Argv() { return argv_.data(); }

private:
    std::vector<std::string> args_;
    std::vector<char*> argv_;
    unsigned consoleCodePage_ = 0; // the console's own, restored at the end; 0: none attached
};

} // namespace kubrix::worksheet
