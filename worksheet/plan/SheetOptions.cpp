/*
 * Turns command-line words or a sheet code into one checked TSheetOptions, and packs options and
 * seed into such a code. ParseCommandLine collects names and values in a map; Interpret fills the
 * options from that map through Content, or from a code through ReadSheetCode, then adds the key's
 * place and the output, which a code does not hold. Both ways pass CheckOptions, where the limits
 * that depend on a program's bodies stand. A user's mistakes come back as German texts in the
 * result. SheetCode and ReadSheetCode walk the same field table, which keeps writing and reading
 * in step.
 */
#include "worksheet/plan/SheetOptions.h"

#include "programs/Programs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <vector>

namespace kubrix::worksheet {

namespace {

// The options that take a value, and those that stand alone.
constexpr std::array<const char*, 10> kValueOptions{
    "--programm", "--aufgabe", "--schwierigkeit", "--anzahl",  "--seed",
    "--gruppen",  "--groesse", "--loesungen",     "--ausgabe", "--blatt"};
constexpr const char* kNoPoints = "--ohne-punkte";
// What a sheet code holds, and what the command line must say when it gives none.
constexpr std::array<const char*, 8> kCodeOptions{"--programm", "--aufgabe",    "--schwierigkeit",
                                                  "--anzahl",   "--seed",       "--gruppen",
                                                  "--groesse",  "--ohne-punkte"};
constexpr std::array<const char*, 4> kRequired{"--programm", "--aufgabe", "--schwierigkeit",
                                               "--anzahl"};

// Besides finding a task by its name, the length of this list is the bound for task numbers in
// ReadSheetCode. A new task must be added here, or its name and its codes are refused.
constexpr std::array<TTaskKind, 3> kTasks{TTaskKind::Frontalriss, TTaskKind::Normalriss,
                                          TTaskKind::FrontalrissZeichnen};
constexpr std::array<TSheetSize, 3> kSizes{TSheetSize::Klein, TSheetSize::Mittel,
                                           TSheetSize::Gross};

// „text“ as German quotes it.
std::string Quoted(const std::string& text) {
    return "\u201E" + text + "\u201C";
}

// The programs' numbers joined by `separator`, the last two by `last` ("1, 2 und 3").
std::string ProgramList(const std::string& separator, const std::string& last) {
    const std::vector<int> numbers = ProgramNumbers();
    std::string list;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The first number gets nothing in front, so a single program gives just its number and
        // two give "1 und 2" without the separator.
        list += (i == 0                    ? ""
                 : i + 1 == numbers.size() ? last
                                           : separator) +
                std::to_string(numbers[i]);
    }
    return list;
}

std::string UnknownProgram(const std::string& program) {
    return "Unbekanntes Programm " + Quoted(program) + ": erlaubt sind " +
           ProgramList(", ", " und ") + ".";
}

// A whole number in decimal digits only: no sign, no spaces, no trailing characters.
template <class TNumber> std::optional<TNumber> Digits(const std::string& text) {
    // std::from_chars alone would take the minus of "-3" for a signed type, hence the test of each
    // character first. Leading zeros pass: "007" is 7.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    TNumber value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for TNumber ends here: "4294967296" does not fit the 32 bits of a seed
    // and gives nothing, rather than wrapping round to 0.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

bool Contains(const auto& names, const std::string& name) {
    // The arrays hold C strings, but each is compared with a std::string, so the characters count
    // and not the pointers.
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

using TGiven = std::map<std::string, std::string>;

// The options a sheet code holds, from the command line.
std::variant<TSheetOptions, TUsageError> Content(const TGiven& given) {
    // Checked before anything else, because the at() calls below throw for a name that is not in
    // the map.
    for (const char* name : kRequired) {
        if (!given.contains(name)) {
            return TUsageError{"Es fehlt die Option " + std::string(name) + "."};
        }
    }
    TSheetOptions options;
    const std::string& program = given.at("--programm");
    const std::vector<int> numbers = ProgramNumbers();
    // Compared as text, so "01" is no program, whereas --anzahl reads "01" as 1.
    const auto programFound = std::find_if(numbers.begin(), numbers.end(),
                                           [&](int n) { return std::to_string(n) == program; });
    if (programFound == numbers.end()) {
        return TUsageError{UnknownProgram(program)};
    }
    options.Program = *programFound;
    const std::string& task = given.at("--aufgabe");
    const auto taskFound = std::find_if(kTasks.begin(), kTasks.end(),
                                        [&](TTaskKind kind) { return TaskName(kind) == task; });
    if (taskFound == kTasks.end()) {
        return TUsageError{"Unbekannte Aufgabe " + Quoted(task) +
                           ": erlaubt sind frontalriss, normalriss und frontalriss-zeichnen."};
    }
    options.Task = *taskFound;
    const std::string& difficulty = given.at("--schwierigkeit");
    if (difficulty != "1" && difficulty != "2") {
        return TUsageError{"Unbekannte Schwierigkeit " + Quoted(difficulty) +
                           ": erlaubt sind 1 und 2."};
    }
    options.Difficulty = difficulty[0] - '0';
    const std::optional<int> count = Digits<int>(given.at("--anzahl"));
    // Only the lower bound is tested here. The upper one depends on program and difficulty and
    // comes with CheckOptions.
    if (!count || *count < 1) {
        return TUsageError{"Die Anzahl muss eine ganze Zahl ab 1 sein, nicht " +
                           Quoted(given.at("--anzahl")) + "."};
    }
    options.Count = *count;
    if (const auto seed = given.find("--seed"); seed != given.end()) {
        options.Seed = ParseSeed(seed->second);
        // Tests whether a number was read, not its value: seed 0 is valid.
        if (!options.Seed) {
            return TUsageError{"Der Seed muss eine ganze Zahl von 0 bis 4294967295 sein, nicht " +
                               Quoted(seed->second) + "."};
        }
    }
    if (const auto groups = given.find("--gruppen"); groups != given.end()) {
        const std::optional<int> number = Digits<int>(groups->second);
        if (!number || *number < 1 || *number > kMaxGroups) {
            return TUsageError{"Die Zahl der Gruppen muss 1, 2, 3 oder 4 sein, nicht " +
                               Quoted(groups->second) + "."};
        }
        options.Groups = *number;
    }
    if (const auto size = given.find("--groesse"); size != given.end()) {
        // The spelling with ß is taken as well, while the error below quotes what was typed.
        const std::string name = size->second == "groß" ? "gross" : size->second;
        const auto found = std::find_if(kSizes.begin(), kSizes.end(),
                                        [&](TSheetSize s) { return SizeName(s) == name; });
        if (found == kSizes.end()) {
            return TUsageError{"Unbekannte Größe " + Quoted(size->second) +
                               ": erlaubt sind klein, mittel und gross."};
        }
        options.Size = *found;
    }
    options.Points = !given.contains(kNoPoints);
    return options;
}

std::variant<TSheetOptions, TUsageError> Interpret(const TGiven& given) {
    TSheetOptions options;
    if (const auto code = given.find("--blatt"); code != given.end()) {
        // A code already fixes all of these, so giving one beside it is an error even when both
        // agree; otherwise one of the two would have to win unnoticed.
        for (const char* name : kCodeOptions) {
            if (given.contains(name)) {
                return TUsageError{"Der Blatt-Code legt das Blatt schon fest: " +
                                   std::string(name) + " passt nicht dazu."};
            }
        }
        const std::optional<TSheetOptions> read = ReadSheetCode(code->second);
        if (!read) {
            return TUsageError{"Der Blatt-Code " + Quoted(code->second) +
                               " ist ungültig, vielleicht vertippt."};
        }
        options = *read;
    } else {
        const auto content = Content(given);
        if (const auto* error = std::get_if<TUsageError>(&content)) {
            return *error;
        }
        options = std::get<TSheetOptions>(content);
    }
    // From here on both ways are alike: where the key goes and the file name are chosen anew each
    // time, also for a sheet made from a code.
    if (const auto key = given.find("--loesungen"); key != given.end()) {
        if (key->second == "getrennt") {
            options.Key = TKeyPlace::Separate;
        } else if (key->second == "angehaengt" || key->second == "angehängt") {
            options.Key = TKeyPlace::Attached;
        } else if (key->second == "keine") {
            options.Key = TKeyPlace::None;
        } else {
            return TUsageError{"Unbekannte Wahl " + Quoted(key->second) +
                               " für --loesungen: erlaubt sind getrennt, angehaengt und keine."};
        }
    }
    if (!given.contains("--ausgabe")) {
        return TUsageError{"Es fehlt die Option --ausgabe."};
    }
    options.Output = given.at("--ausgabe");
    // An empty argument counts as a value for ParseCommandLine, so it gets as far as this.
    if (options.Output.empty()) {
        return TUsageError{"Die Ausgabe braucht einen Dateinamen."};
    }
    // For options from the command line this is the first test of the count against the program's
    // bodies; those from a code have passed it once in ReadSheetCode.
    if (const std::optional<std::string> problem = CheckOptions(options)) {
        return TUsageError{*problem};
    }
    return options;
}

// Crockford's base 32: digits and letters without I, L, O and U.
constexpr std::string_view kSymbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kCodeSymbols = 10; // 48 bits of options and seed, in 50
constexpr std::size_t kCodeGroup = 4;

// Odd weights catch every single wrong symbol.
int CheckSymbol(const std::vector<int>& values) {
    // The weights run 1, 3, 5 and so on: the values 1, 2, 3 give 1 + 6 + 15 = 22. One wrong symbol
    // shifts the sum by an odd number times a difference below 32, which is no multiple of 32, so
    // the remainder changes.
    int sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += values[i] * static_cast<int>(2 * i + 1);
    }
    return sum % 32;
}

// Each field of a code in its bits, lowest first after the 32 bits of the seed.
struct TCodeField {
    // Get gives a number from 0 that must fit into Bits, since SheetCode does not mask it and a
    // larger one would run into the next field. Set undoes Get.
    int Bits;
    int (*Get)(const TSheetOptions&);
    void (*Set)(TSheetOptions&, int);
};
// The widths add up to 16, which with the seed makes the 48 bits. Counts from 1 are stored less 1,
// so 6 bits reach from 1 to 64. Changing the order or a width gives codes already handed out
// another meaning.
constexpr std::array<TCodeField, 7> kCodeFields{{
    {2, [](const TSheetOptions& o) { return o.Program - 1; },
     [](TSheetOptions& o, int v) { o.Program = v + 1; }},
    {2, [](const TSheetOptions& o) { return static_cast<int>(o.Task); },
     [](TSheetOptions& o, int v) { o.Task = static_cast<TTaskKind>(v); }},
    {1, [](const TSheetOptions& o) { return o.Difficulty - 1; },
     [](TSheetOptions& o, int v) { o.Difficulty = v + 1; }},
    {6, [](const TSheetOptions& o) { return o.Count - 1; },
     [](TSheetOptions& o, int v) { o.Count = v + 1; }},
    {2, [](const TSheetOptions& o) { return o.Groups - 1; },
     [](TSheetOptions& o, int v) { o.Groups = v + 1; }},
    {2, [](const TSheetOptions& o) { return static_cast<int>(o.Size); },
     [](TSheetOptions& o, int v) { o.Size = static_cast<TSheetSize>(v); }},
    {1, [](const TSheetOptions& o) { return o.Points ? 1 : 0; },
     [](TSheetOptions& o, int v) { o.Points = v == 1; }},
}};

} // namespace

// Content compares the typed word with these names, so a change here changes what the command line
// accepts.
std::string TaskName(TTaskKind task) {
    switch (task) {
    case TTaskKind::Frontalriss:
        return "frontalriss";
    case TTaskKind::Normalriss:
        return "normalriss";
    case TTaskKind::FrontalrissZeichnen:
        return "frontalriss-zeichnen";
    }
    return {};
}

std::string SizeName(TSheetSize size) {
    switch (size) {
    case TSheetSize::Klein:
        return "klein";
    case TSheetSize::Mittel:
        return "mittel";
    case TSheetSize::Gross:
        return "gross";
    }
    return {};
}

// Every element is read as an option or its value, so the span must not begin with the program's
// own name.
std::variant<TSheetOptions, TUsageError, THelpRequest>
ParseCommandLine(std::span<const std::string> args) {
    // Asked for help, the teacher gets it, whatever else the line holds.
    if (std::any_of(args.begin(), args.end(),
                    [](const std::string& arg) { return arg == "--hilfe" || arg == "--help"; })) {
        return THelpRequest{};
    }
    const auto isOption = [](const std::string& arg) {
        return Contains(kValueOptions, arg) || arg == kNoPoints;
    };
    TGiven given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (!isOption(name)) {
            return TUsageError{"Unbekannte Option " + Quoted(name) + "."};
        }
        std::string value;
        if (name != kNoPoints) {
            // "--programm --aufgabe frontalriss" lacks the program, not an option "frontalriss".
            if (i + 1 == args.size() || isOption(args[i + 1])) {
                return TUsageError{"Nach " + name + " fehlt der Wert."};
            }
            // Steps over the value too, so that the loop goes on at the next option name.
            value = args[++i];
        }
        // emplace leaves an existing entry alone and reports it, which is how a repeated option
        // shows.
        if (!given.emplace(name, value).second) {
            return TUsageError{"Die Option " + name + " ist zweimal angegeben."};
        }
    }
    const std::variant<TSheetOptions, TUsageError> result = Interpret(given);
    if (const auto* error = std::get_if<TUsageError>(&result)) {
        return *error;
    }
    return std::get<TSheetOptions>(result);
}

std::optional<std::string> CheckOptions(const TSheetOptions& options) {
    if (!IsProgram(options.Program)) {
        return UnknownProgram(std::to_string(options.Program));
    }
    if (options.Difficulty != 1 && options.Difficulty != 2) {
        return "Unbekannte Schwierigkeit " + Quoted(std::to_string(options.Difficulty)) +
               ": erlaubt sind 1 und 2.";
    }
    if (options.Groups < 1 || options.Groups > kMaxGroups) {
        return "Die Zahl der Gruppen muss 1, 2, 3 oder 4 sein, nicht " +
               Quoted(std::to_string(options.Groups)) + ".";
    }
    // Must come after the tests of program and difficulty: BodyCount goes through FindExercise,
    // which throws for a level that does not exist.
    const int bodies = BodyCount(options.Program, options.Difficulty);
    if (options.Count < 1 || options.Count > bodies) {
        return DescriptionOf(options.Program).Title + " hat in Schwierigkeit " +
               std::to_string(options.Difficulty) + " " + std::to_string(bodies) +
               " Körper: die Anzahl muss zwischen 1 und " + std::to_string(bodies) +
               " liegen, nicht " + std::to_string(options.Count) + ".";
    }
    return std::nullopt;
}

std::optional<std::string> GroupNote(const TSheetOptions& options) {
    const int bodies = BodyCount(options.Program, options.Difficulty);
    // With 30 bodies, 3 groups of 10 need no note, but 4 groups of 8 would need 32 different
    // bodies and get one.
    if (options.Groups == 1 || options.Groups * options.Count <= bodies) {
        return std::nullopt;
    }
    return DescriptionOf(options.Program).Title + " hat in Schwierigkeit " +
           std::to_string(options.Difficulty) + " nur " + std::to_string(bodies) +
           " Körper: " + std::to_string(options.Groups) + " Gruppen zu je " +
           std::to_string(options.Count) + " Aufgaben haben manche Körper gemeinsam.";
}

std::string Usage() {
    return "Aufruf: kubrix-arbeitsblatt --programm " + ProgramList("|", "|") +
           " --aufgabe frontalriss|normalriss|frontalriss-zeichnen --schwierigkeit 1|2 --anzahl N\n"
           "         [--seed S] [--gruppen 1-4] [--groesse klein|mittel|gross] [--ohne-punkte]\n"
           "         [--loesungen getrennt|angehaengt|keine] --ausgabe blatt.pdf\n"
           "   oder: kubrix-arbeitsblatt --blatt CODE [--loesungen ...] --ausgabe blatt.pdf\n"
           "Ohne Optionen öffnet sich das Fenster.\n";
}

std::optional<std::uint32_t> ParseSeed(const std::string& text) {
    return Digits<std::uint32_t>(text);
}

// Uses the seed passed in and not options.Seed, which may be empty.
std::string SheetCode(const TSheetOptions& options, std::uint32_t seed) {
    std::uint64_t value = 0;
    int shift = 0;
    for (const TCodeField& field : kCodeFields) {
        // The shift is the sum of the widths before: the count lies above 2 + 2 + 1 = 5 bits, so 8
        // tasks add 7 << 5 = 224.
        value |= static_cast<std::uint64_t>(field.Get(options)) << shift;
        shift += field.Bits;
    }
    value = value << 32 | seed;
    std::vector<int> symbols;
    // Highest five bits first, the order in which ReadSheetCode shifts them back in. Two of the 50
    // bits stay zero, so the first symbol is at most 7.
    for (int i = kCodeSymbols - 1; i >= 0; --i) {
        symbols.push_back(static_cast<int>(value >> (5 * i) & 31));
    }
    symbols.push_back(CheckSymbol(symbols));
    std::string code;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        // Ten symbols and the check symbol make groups of 4, 4 and 3.
        if (i > 0 && i % kCodeGroup == 0) {
            code += '-';
        }
        code += kSymbols[static_cast<std::size_t>(symbols[i])];
    }
    return code;
}

std::optional<TSheetOptions> ReadSheetCode(const std::string& code) {
    std::vector<int> symbols;
    for (char c : code) {
        // Dashes and spaces carry nothing and may stand anywhere or be left out.
        if (c == '-' || c == ' ') {
            continue;
        }
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        // Letters the alphabet leaves out for their likeness to digits are read as those digits. U
        // has no such twin and makes the code invalid.
        c = c == 'I' || c == 'L' ? '1' : c == 'O' ? '0' : c;
        const std::size_t at = kSymbols.find(c);
        if (at == std::string_view::npos) {
            return std::nullopt;
        }
        symbols.push_back(static_cast<int>(at));
    }
    if (symbols.size() != kCodeSymbols + 1) {
        return std::nullopt;
    }
    // The check symbol must come off first, as it was computed over the ten others.
    const int check = symbols.back();
    symbols.pop_back();
    if (CheckSymbol(symbols) != check) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const int symbol : symbols) {
        value = value << 5 | static_cast<std::uint64_t>(symbol);
    }
    TSheetOptions options;
    // The cast keeps the low 32 bits, which are the seed; the shift then brings the first field to
    // the bottom.
    options.Seed = static_cast<std::uint32_t>(value);
    value >>= 32;
    for (const TCodeField& field : kCodeFields) {
        // The mask cuts out one field, 63 for one of 6 bits, and the shift below brings up the
        // next.
        field.Set(options, static_cast<int>(value & ((1u << field.Bits) - 1)));
        value >>= field.Bits;
    }
    // The spare bits must be zero. Two bits can also hold a 3, which is no task or size, and
    // CheckOptions looks at neither, so both are tested here. It then judges the rest, such as a
    // count above the program's bodies.
    if (value != 0 || static_cast<int>(options.Task) >= static_cast<int>(kTasks.size()) ||
        static_cast<int>(options.Size) >= static_cast<int>(kSizes.size()) ||
        CheckOptions(options)) {
        return std::nullopt;
    }
    return options;
}

} // namespace kubrix::worksheet
