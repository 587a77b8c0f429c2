#pragma once

#include "shell/description/ProgramDescription.h"

#include <vector>

namespace kubrix::worksheet {

// The tasks a sheet can hold: pick the Frontalriss that belongs to given views, draw the views
// of a given Frontalriss, or draw the Frontalriss of given views.
enum class TTaskKind { Frontalriss, Normalriss, FrontalrissZeichnen };

// One exercise of a program as its menu opens it: the sheet's tasks show its bodies with its
// pictures, in the places its window shows them.
struct TSheetExercise {
    const TProgramDescription* Program = nullptr;
    const TExerciseWindowDescription* Window = nullptr;
    const TExerciseSetup* Setup = nullptr;
};

// The numbers of the programs a sheet can be made for, in order.
std::vector<int> ProgramNumbers();

// Whether a sheet can be made for that program.
bool IsProgram(int program);

// A program and one of its difficulties.
struct TProgramLevel {
    int Program;
    int Difficulty;
};

// Every difficulty of every program, in order.
std::vector<TProgramLevel> ProgramLevels();

// The exercise the program's menu opens for the task at difficulty 1 or 2 (for drawing a
// Frontalriss its Frontalriss exercise, whose bodies and given views the task takes); throws
// std::invalid_argument for a program or difficulty that has none.
TSheetExercise FindExercise(int program, TTaskKind task, int difficulty);

// How many bodies the program has at that difficulty (the same in both tasks).
int BodyCount(int program, int difficulty);

} // namespace kubrix::worksheet
