#pragma once

#include "engine/rules/Random.h"
#include "worksheet/plan/Panels.h"
#include "worksheet/plan/SheetOptions.h"

#include <vector>

namespace kubrix::worksheet {

// How many Frontalrisse a Frontalriss task offers: the right one and near misses.
inline constexpr int kChoiceCount = 4;

// One task of the sheet about one body.
//   Frontalriss: Given shows the body's views; Choices are numbered Frontalrisse 1, 2, ..., of
//   which RightChoice belongs to the body.
//   Normalriss: Given shows the body's Frontalriss; Work is the empty frame with a grid the
//   views are to be drawn in, Solution the frame with the right views.
struct TTask {
    int Number = 0;
    int Body = 0;
    TPanel Given;
    std::vector<TPanel> Choices;
    int RightChoice = 0;
    TPanel Work;
    TPanel Solution;
};

// `count` different bodies of 1 .. bodies in random order.
std::vector<int> DrawBodies(int bodies, int count, IRandomSource& random);

// The bodies a Frontalriss task offers beside `body`: those that share most of their views with
// it in the program's Normalriss exercise of the same difficulty (whose strips know which bodies
// look alike), ties in random order, `count` of them.
std::vector<int> NearMisses(const TSheetExercise& normalriss, int body, int count,
                            IRandomSource& random);

// The sheet's tasks: options.Count bodies drawn with `random`, numbered from 1. The options
// must pass CheckOptions.
std::vector<TTask> MakeTasks(const TSheetOptions& options, IRandomSource& random);

} // namespace kubrix::worksheet
