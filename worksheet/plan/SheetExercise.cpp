/*
 * Looks up in the program descriptions what a sheet needs to know: which programs and levels there
 * are, and which window and setup a task uses. FindExercise follows the program's own menu, and
 * BodyCount reads its number from the setup found that way.
 */
#include "worksheet/plan/SheetExercise.h"

#include "programs/Programs.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kubrix::worksheet {

std::vector<int> ProgramNumbers() {
    std::vector<int> numbers;
    for (const TProgram& program : Programs()) {
        numbers.push_back(program.Number);
    }
    return numbers;
}

bool IsProgram(int program) {
    const std::vector<int> numbers = ProgramNumbers();
    return std::find(numbers.begin(), numbers.end(), program) != numbers.end();
}

std::vector<TProgramLevel> ProgramLevels() {
    std::vector<TProgramLevel> levels;
    for (const TProgram& program : Programs()) {
        for (const TLevel& level : program.Description().Levels) {
            levels.push_back({program.Number, level.Difficulty});
        }
    }
    return levels;
}

TSheetExercise FindExercise(int program, TTaskKind task, int difficulty) {
    if (difficulty != 1 && difficulty != 2) {
        throw std::invalid_argument("no difficulty " + std::to_string(difficulty));
    }
    const TProgramDescription& description = DescriptionOf(program);
    // Drawing a Frontalriss takes the Frontalriss entry too. The entry for difficulty 2 must
    // directly follow that for 1, since difficulty - 1 is added as an offset.
    const int first = static_cast<int>(task == TTaskKind::Normalriss ? TMenuEntry::Normalriss1
                                                                     : TMenuEntry::Frontalriss1);
    const TMenuTarget& target =
        description.Menu.at(static_cast<std::size_t>(first + difficulty - 1));
    const TExerciseWindowDescription& window = description.Windows.at(target.Window);
    // The pointers lead into the program's description and own nothing.
    return {&description, &window, &window.Setups.at(target.Setup)};
}

int BodyCount(int program, int difficulty) {
    return FindExercise(program, TTaskKind::Frontalriss, difficulty).Setup->Config.BodyCount;
}

} // namespace kubrix::worksheet
