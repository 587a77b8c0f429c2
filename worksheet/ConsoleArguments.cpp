/*
 * Builds an argv-style array over strings the object owns and, on Windows, holds the console in
 * UTF-8 for as long as the object lives. The pointers handed out by Argv lead into those strings,
 * so they end with the object. The destructor gives the console back the code page that the
 * constructor found.
 */
#include "worksheet/ConsoleArguments.h"

#ifdef _WIN32
#include <cstdio>
#include <windows.h> // with shellapi.h for CommandLineToArgvW
#endif

namespace kubrix::worksheet {

namespace {

#ifdef _WIN32

// The first call measures, and the length -1 makes it count the terminator: "abc" gives 4, and
// pop_back leaves 3 characters. A failed measurement gives 0; the one-character buffer then
// shrinks to an empty string.
std::string Utf8(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back();
    return text;
}

std::vector<std::string> Arguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        return {argv, argv + argc};
    }
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i) {
        args.push_back(Utf8(wide[i]));
    }
    // The array and its strings are one block, released once after the copies are made.
    LocalFree(wide);
    return args;
}

bool Unset(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

// Streams that cmd does not redirect go to its console, and a console shows UTF-8; the console's
// code page before, or 0 without a console.
unsigned AttachParentConsole() {
    // Both streams are tested before attaching, because gaining a console can change the process's
    // standard handles.
    const bool out = Unset(STD_OUTPUT_HANDLE);
    const bool err = Unset(STD_ERROR_HANDLE);
    if ((out || err) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (out) {
            std::freopen("CONOUT$", "w", stdout);
        }
        if (err) {
            std::freopen("CONOUT$", "w", stderr);
        }
    }
    const unsigned before = GetConsoleOutputCP();
    if (before != 0) {
        SetConsoleOutputCP(CP_UTF8);
    }
    return before;
}

void RestoreConsole(unsigned codePage) {
    if (codePage != 0) {
        // Text still buffered is UTF-8 and has to reach the console before the code page changes
        // back.
        std::fflush(stdout);
        std::fflush(stderr);
        SetConsoleOutputCP(codePage);
    }
}

#else

std::vector<std::string> Arguments(int argc, char** argv) {
    return {argv, argv + argc};
}
unsigned AttachParentConsole() {
    return 0;
}
void RestoreConsole(unsigned) {}

#endif

} // namespace

TConsoleArguments::TConsoleArguments(int argc, char** argv)
    : args_(Arguments(argc, argv)), consoleCodePage_(AttachParentConsole()) {
    for (std::string& arg : args_) {
        argv_.push_back(arg.data());
    }
    // Ends the array with a null as main's argv does; Argc does not count it.
    argv_.push_back(nullptr);
}

TConsoleArguments::~TConsoleArguments() {
    RestoreConsole(consoleCodePage_);
}

} // namespace kubrix::worksheet
