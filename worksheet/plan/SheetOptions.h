#pragma once

#include "worksheet/plan/SheetExercise.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace kubrix::worksheet {

// How large a sheet draws its bodies: the largest whole number of millimetres per cube edge at
// which four (klein), three (mittel) or two (gross) of its tasks fit a page (EdgesMm).
enum class TSheetSize { Klein, Mittel, Gross };

// Where the answer key goes: a file of its own beside the sheet, pages at the end of the sheet,
// or nowhere.
enum class TKeyPlace { Separate, Attached, None };

// What a teacher asks for: Count different bodies of one program and difficulty in one task, for
// Groups groups (A, B, ...), chosen by Seed (chosen at random when none is given).
struct TSheetOptions {
    int Program = 1;
    TTaskKind Task = TTaskKind::Frontalriss;
    int Difficulty = 1;
    int Count = 1;
    std::optional<std::uint32_t> Seed;
    int Groups = 1;
    TSheetSize Size = TSheetSize::Mittel;
    bool Points = true;
    TKeyPlace Key = TKeyPlace::Separate;
    std::string Output;
    bool operator==(const TSheetOptions&) const = default;
};

inline constexpr int kMaxGroups = 4;

// A command line that cannot be followed, said in German for the teacher.
struct TUsageError {
    std::string Message;
};

// The command line asks for the usage text.
struct THelpRequest {};

// The names the command line and the window share.
std::string TaskName(TTaskKind task);  // "frontalriss", "normalriss", "frontalriss-zeichnen"
std::string SizeName(TSheetSize size); // "klein", "mittel", "gross"

// Reads the arguments after the program's name:
//   --programm 1|2|3 --aufgabe frontalriss|normalriss|frontalriss-zeichnen --schwierigkeit 1|2
//   --anzahl N [--seed S] [--gruppen 1..4] [--groesse klein|mittel|gross] [--ohne-punkte]
//   [--loesungen getrennt|angehaengt|keine] --ausgabe FILE
// or --blatt CODE in place of the options the code holds (SheetCode); each once, in any order.
// --hilfe (or --help) anywhere asks for the usage text. The options come back checked
// (CheckOptions).
std::variant<TSheetOptions, TUsageError, THelpRequest>
ParseCommandLine(std::span<const std::string> args);

// What keeps a sheet from being made of these options (program, task, difficulty, a count the
// difficulty has bodies for, groups), in German; nothing when they are sound. The output is not
// looked at: whether it can be written shows only when it is written.
std::optional<std::string> CheckOptions(const TSheetOptions& options);

// Said, not refused: groups that must share bodies because the difficulty has too few.
std::optional<std::string> GroupNote(const TSheetOptions& options);

// The command line's form, in German, for --hilfe and after an error.
std::string Usage();

// A seed as the command line and the window take it: the decimal digits of 0 .. 4294967295.
std::optional<std::uint32_t> ParseSeed(const std::string& text);

// The options that make a sheet's content, with its seed, as a short code a teacher can type
// again ("7QX3-KD2M-9A1"): Crockford's base 32 (no I, L, O, U) with a check symbol. Output and
// key place are not part of it.
std::string SheetCode(const TSheetOptions& options, std::uint32_t seed);

// The options and seed (in Seed) a code stands for, read as typed: upper or lower case, with or
// without hyphens and spaces, I and L as 1, O as 0. Nothing when it is no code of a sheet.
std::optional<TSheetOptions> ReadSheetCode(const std::string& code);

} // namespace kubrix::worksheet
