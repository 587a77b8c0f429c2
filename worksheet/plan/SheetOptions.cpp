#include "worksheet/plan/SheetOptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <map>

namespace kubrix::worksheet {

namespace {

constexpr std::array<const char*, 6> kOptionNames{"--programm", "--aufgabe", "--schwierigkeit",
                                                  "--anzahl",   "--seed",    "--ausgabe"};
constexpr std::array<const char*, 5> kRequired{"--programm", "--aufgabe", "--schwierigkeit",
                                               "--anzahl", "--ausgabe"};

// „text“ as German quotes it.
std::string Quoted(const std::string& text) {
    return "\u201E" + text + "\u201C";
}

// A whole number in decimal digits only: no sign, no spaces, no trailing characters.
template <class TNumber> std::optional<TNumber> Digits(const std::string& text) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    TNumber value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::variant<TSheetOptions, TUsageError>
Interpret(const std::map<std::string, std::string>& given) {
    for (const char* name : kRequired) {
        if (!given.contains(name)) {
            return TUsageError{"Es fehlt die Option " + std::string(name) + "."};
        }
    }
    TSheetOptions options;
    const std::string& program = given.at("--programm");
    if (program != "1" && program != "2" && program != "3") {
        return TUsageError{"Unbekanntes Programm " + Quoted(program) +
                           ": erlaubt sind 1, 2 und 3."};
    }
    options.Program = program[0] - '0';
    const std::string& task = given.at("--aufgabe");
    if (task == TaskName(TTaskKind::Frontalriss)) {
        options.Task = TTaskKind::Frontalriss;
    } else if (task == TaskName(TTaskKind::Normalriss)) {
        options.Task = TTaskKind::Normalriss;
    } else {
        return TUsageError{"Unbekannte Aufgabe " + Quoted(task) +
                           ": erlaubt sind frontalriss und normalriss."};
    }
    const std::string& difficulty = given.at("--schwierigkeit");
    if (difficulty != "1" && difficulty != "2") {
        return TUsageError{"Unbekannte Schwierigkeit " + Quoted(difficulty) +
                           ": erlaubt sind 1 und 2."};
    }
    options.Difficulty = difficulty[0] - '0';
    const std::optional<int> count = Digits<int>(given.at("--anzahl"));
    if (!count || *count < 1) {
        return TUsageError{"Die Anzahl muss eine ganze Zahl ab 1 sein, nicht " +
                           Quoted(given.at("--anzahl")) + "."};
    }
    options.Count = *count;
    if (const auto seed = given.find("--seed"); seed != given.end()) {
        options.Seed = ParseSeed(seed->second);
        if (!options.Seed) {
            return TUsageError{"Der Seed muss eine ganze Zahl von 0 bis 4294967295 sein, nicht " +
                               Quoted(seed->second) + "."};
        }
    }
    options.Output = given.at("--ausgabe");
    if (options.Output.empty()) {
        return TUsageError{"Die Ausgabe braucht einen Dateinamen."};
    }
    if (const std::optional<std::string> problem = CheckOptions(options)) {
        return TUsageError{*problem};
    }
    return options;
}

} // namespace

std::string TaskName(TTaskKind task) {
    return task == TTaskKind::Frontalriss ? "frontalriss" : "normalriss";
}

std::variant<TSheetOptions, TUsageError, THelpRequest>
ParseCommandLine(std::span<const std::string> args) {
    // Asked for help, the teacher gets it, whatever else the line holds.
    if (std::any_of(args.begin(), args.end(),
                    [](const std::string& arg) { return arg == "--hilfe" || arg == "--help"; })) {
        return THelpRequest{};
    }
    const auto isOption = [](const std::string& arg) {
        return std::find(kOptionNames.begin(), kOptionNames.end(), arg) != kOptionNames.end();
    };
    std::map<std::string, std::string> given;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        if (!isOption(name)) {
            return TUsageError{"Unbekannte Option " + Quoted(name) + "."};
        }
        // "--programm --aufgabe frontalriss" lacks the program, not an option "frontalriss".
        if (i + 1 == args.size() || isOption(args[i + 1])) {
            return TUsageError{"Nach " + name + " fehlt der Wert."};
        }
        if (!given.emplace(name, args[i + 1]).second) {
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
    if (options.Program < 1 || options.Program > 3) {
        return "Unbekanntes Programm " + Quoted(std::to_string(options.Program)) +
               ": erlaubt sind 1, 2 und 3.";
    }
    if (options.Difficulty != 1 && options.Difficulty != 2) {
        return "Unbekannte Schwierigkeit " + Quoted(std::to_string(options.Difficulty)) +
               ": erlaubt sind 1 und 2.";
    }
    const int bodies = BodyCount(options.Program, options.Difficulty);
    if (options.Count < 1 || options.Count > bodies) {
        return ProgramDescription(options.Program).Title + " hat in Schwierigkeit " +
               std::to_string(options.Difficulty) + " " + std::to_string(bodies) +
               " Körper: die Anzahl muss zwischen 1 und " + std::to_string(bodies) +
               " liegen, nicht " + std::to_string(options.Count) + ".";
    }
    return std::nullopt;
}

std::string Usage() {
    return "Aufruf: kubrix-arbeitsblatt --programm 1|2|3 --aufgabe frontalriss|normalriss "
           "--schwierigkeit 1|2 --anzahl N [--seed S] --ausgabe blatt.pdf\n"
           "Ohne Optionen öffnet sich das Fenster.\n";
}

std::optional<std::uint32_t> ParseSeed(const std::string& text) {
    return Digits<std::uint32_t>(text);
}

} // namespace kubrix::worksheet
