#pragma once

#include "shell/description/ProgramDescription.h"

namespace kubrix::worksheet {

// The two tasks a sheet can hold: pick the Frontalriss that belongs to given views, or draw
// the views of a given Frontalriss.
enum class TTaskKind { Frontalriss, Normalriss };

// One exercise of a program as its menu opens it: the sheet's tasks show its bodies with its
// pictures, in the places its window shows them.
struct TSheetExercise {
    const TProgramDescription* Program = nullptr;
    const TExerciseWindowDescription* Window = nullptr;
    const TExerciseSetup* Setup = nullptr;
};

// Programs 1 to 3; throws std::invalid_argument for any other number.
const TProgramDescription& ProgramDescription(int program);

// The exercise the program's menu opens for the task at difficulty 1 or 2; throws
// std::invalid_argument for a program, task or difficulty that has none.
TSheetExercise FindExercise(int program, TTaskKind task, int difficulty);

// How many bodies the program has at that difficulty (the same in both tasks).
int BodyCount(int program, int difficulty);

} // namespace kubrix::worksheet
