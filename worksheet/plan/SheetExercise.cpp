#include "worksheet/plan/SheetExercise.h"

#include "program1/description/Kubrix1Description.h"
#include "program2/description/Kubrix2Description.h"
#include "program3/description/Kubrix3Description.h"

#include <array>
#include <stdexcept>
#include <string>

namespace kubrix::worksheet {

namespace {

using TDescriptionOf = const TProgramDescription& (*)();

constexpr std::array<TDescriptionOf, 3> kPrograms{
    program1::Kubrix1Description, program2::Kubrix2Description, program3::Kubrix3Description};

} // namespace

const TProgramDescription& ProgramDescription(int program) {
    if (program < 1 || program > static_cast<int>(kPrograms.size())) {
        throw std::invalid_argument("no program " + std::to_string(program));
    }
    return kPrograms[static_cast<std::size_t>(program - 1)]();
}

TSheetExercise FindExercise(int program, TTaskKind task, int difficulty) {
    if (difficulty != 1 && difficulty != 2) {
        throw std::invalid_argument("no difficulty " + std::to_string(difficulty));
    }
    const TProgramDescription& description = ProgramDescription(program);
    const int first = static_cast<int>(task == TTaskKind::Normalriss ? TMenuEntry::Normalriss1
                                                                     : TMenuEntry::Frontalriss1);
    const TMenuTarget& target =
        description.Menu.at(static_cast<std::size_t>(first + difficulty - 1));
    const TExerciseWindowDescription& window = description.Windows.at(target.Window);
    return {&description, &window, &window.Setups.at(target.Setup)};
}

int BodyCount(int program, int difficulty) {
    return FindExercise(program, TTaskKind::Frontalriss, difficulty).Setup->Config.BodyCount;
}

} // namespace kubrix::worksheet
