/*
 * Answers questions about a program description: how its pictures and buttons are named, where
 * pictures stand, and which window and exercise belong to a menu entry, class or difficulty. The
 * lookups hand out references and pointers into the description itself, so it must outlive the
 * results and its vectors must not be changed meanwhile. The FindWindow and FindPlace searches
 * throw when nothing matches, whereas FindExercise returns nullptr.
 */
#include "shell/description/ProgramDescription.h"

#include <algorithm>
#include <stdexcept>

namespace kubrix {

// The size is taken from the kind, so the control and its frame cannot disagree.
TFramePlace FramePlace(std::string name, TPoint topLeft, TFrameKind kind) {
    return {{std::move(name), topLeft, drawing::FrameSize(kind)}, kind};
}

// Only the left edge of the candidates depends on the family: 530 for one strip, 470 where several
// need room.
TPictureAreas PictureAreas(TLayoutFamily family) {
    if (family == TLayoutFamily::Frontalriss) {
        return {{30, 60}, {530, 60}};
    }
    return {{30, 60}, {470, 60}};
}

std::string_view ProjectVersion() {
    return KUBRIX_VERSION;
}

// Pads with zeros but never shortens: with two digits, 7 becomes "07" and 123 stays "123". The
// size check also keeps the subtraction from wrapping around.
std::string PictureName(std::string_view prefix, int number, int digits, std::string_view suffix) {
    std::string text = std::to_string(number);
    if (text.size() < static_cast<std::size_t>(digits)) {
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    }
    return std::string(prefix) + text + std::string(suffix);
}

// A suffix of 0 stands for a window with a single strip and adds nothing: "btnLinks", but
// "btnLinks2" for suffix 2.
std::string ArrowButtonName(TDirection direction, int buttonSuffix) {
    const std::string base = direction == TDirection::Left ? "btnLinks" : "btnRechts";
    return buttonSuffix == 0 ? base : base + std::to_string(buttonSuffix);
}

// Lists window by window, all left arrows before the right ones: suffixes 1 and 2 give btnLinks1,
// btnLinks2, btnRechts1, btnRechts2.
std::vector<TArrowGlyph> ArrowGlyphs(const TProgramDescription& program) {
    std::vector<TArrowGlyph> glyphs;
    for (const TExerciseWindowDescription& window : program.Windows) {
        for (const TDirection direction : {TDirection::Left, TDirection::Right}) {
            // Reads the first setup only, so a window serving two exercises does not list its
            // buttons twice. Each window needs at least one setup.
            for (const TSelector& strip : window.Setups.front().Config.Selectors) {
                glyphs.push_back(
                    {{window.WindowClass, ArrowButtonName(direction, strip.ButtonSuffix)},
                     direction});
            }
        }
    }
    return glyphs;
}

char ViewLetter(TViewKind view) {
    return ViewKindLabel(view).front();
}

const TExerciseWindowDescription& FindWindow(const TProgramDescription& program,
                                             std::string_view windowClass) {
    const auto found = std::find_if(
        program.Windows.begin(), program.Windows.end(),
        [&](const TExerciseWindowDescription& w) { return w.WindowClass == windowClass; });
    if (found == program.Windows.end()) {
        throw std::logic_error(program.Title + " has no window " + std::string(windowClass));
    }
    return *found;
}

const TPicturePlace& FindPlace(const TExerciseWindowDescription& window, std::string_view name) {
    const auto found = std::find_if(window.Pictures.begin(), window.Pictures.end(),
                                    [&](const TPicturePlace& p) { return p.Name == name; });
    if (found == window.Pictures.end()) {
        throw std::logic_error("no picture control " + std::string(name) + " in " +
                               window.WindowClass);
    }
    return *found;
}

// Follows the entry to its window and then to the setup within that window; at() throws
// std::out_of_range if either index is beyond its list.
TExercise ExerciseOf(const TProgramDescription& program, TMenuEntry entry) {
    const TMenuTarget& target = program.Menu.at(static_cast<std::size_t>(entry));
    const TExerciseWindowDescription& window = program.Windows.at(target.Window);
    return {&window, &window.Setups.at(target.Setup)};
}

TExercise ExerciseOf(const TProgramDescription& program, TLayoutFamily task, int difficulty) {
    const TMenuEntry first =
        task == TLayoutFamily::Frontalriss ? TMenuEntry::Frontalriss1 : TMenuEntry::Normalriss1;
    // Relies on the two entries of a task standing side by side in TMenuEntry: Normalriss1 is 2,
    // so difficulty 2 gives 2 + 2 - 1 = 3, Normalriss2.
    return ExerciseOf(program, static_cast<TMenuEntry>(static_cast<int>(first) + difficulty - 1));
}

// Both values must match, as windows can share a difficulty and one window can serve two. The
// first match in the order of Exercises wins.
const TExerciseConfig* FindExercise(const TProgramDescription& program,
                                    std::string_view windowClass, int difficulty) {
    for (const TExerciseConfig* config : Exercises(program)) {
        if (config->WindowClass == windowClass && config->Difficulty == difficulty) {
            return config;
        }
    }
    return nullptr;
}

std::vector<const TExerciseConfig*> Exercises(const TProgramDescription& program) {
    std::vector<const TExerciseConfig*> configs;
    for (const TExerciseWindowDescription& window : program.Windows) {
        for (const TExerciseSetup& setup : window.Setups) {
            configs.push_back(&setup.Config);
        }
    }
    return configs;
}

} // namespace kubrix
