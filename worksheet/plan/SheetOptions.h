#pragma once

#include "worksheet/plan/SheetExercise.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace kubrix::worksheet {

// What a teacher asks for: Count different bodies of one program and difficulty in one task,
// chosen by Seed (chosen at random when none is given).
struct TSheetOptions {
    int Program = 1;
    TTaskKind Task = TTaskKind::Frontalriss;
    int Difficulty = 1;
    int Count = 1;
    std::optional<std::uint32_t> Seed;
    std::string Output;
};

// A command line that cannot be followed, said in German for the teacher.
struct TUsageError {
    std::string Message;
};

// The command line asks for the usage text.
struct THelpRequest {};

// The option names the command line and the window share.
std::string TaskName(TTaskKind task); // "frontalriss", "normalriss"

// Reads the arguments after the program's name:
//   --programm 1|2|3 --aufgabe frontalriss|normalriss --schwierigkeit 1|2 --anzahl N
//   [--seed S] --ausgabe FILE
// each once, in any order; --hilfe (or --help) anywhere asks for the usage text. The options
// come back checked (CheckOptions).
std::variant<TSheetOptions, TUsageError, THelpRequest>
ParseCommandLine(std::span<const std::string> args);

// What keeps a sheet from being made of these options (program, task, difficulty, a count the
// difficulty has bodies for), in German; nothing when they are sound. The output is not looked
// at: whether it can be written shows only when it is written.
std::optional<std::string> CheckOptions(const TSheetOptions& options);

// The command line's form, in German, for --hilfe and after an error.
std::string Usage();

// A seed as the command line and the window take it: the decimal digits of 0 .. 4294967295.
std::optional<std::uint32_t> ParseSeed(const std::string& text);

} // namespace kubrix::worksheet
