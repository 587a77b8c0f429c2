#pragma once

#include "engine/rules/Random.h"
#include "worksheet/plan/Panels.h"
#include "worksheet/plan/SheetOptions.h"

#include <span>
#include <vector>

namespace kubrix::worksheet {

// How many Frontalrisse a Frontalriss task offers: the right one and near misses.
inline constexpr int kChoiceCount = 4;

// One task of the sheet about one body, worth Points.
//   Frontalriss: Given shows the body's views; Choices are the numbered Frontalrisse 1, 2, ...
//   of ChoiceBodies, of which RightChoice is the body's.
//   Normalriss: Given shows the body's Frontalriss; Work is the empty frame with its grid the views
//   are drawn in, Solution the same frame with the body's views.
//   FrontalrissZeichnen: Given shows the body's views; Work is the corner the Frontalriss is drawn
//   in, Solution the same corner with the body's Frontalriss.
struct TTask {
    int Number = 0;
    int Body = 0;
    int Points = 0;
    TPanel Given;
    std::vector<TPanel> Choices;
    std::vector<drawing::TBody> ChoiceBodies;
    int RightChoice = 0;
    TPanel Work;
    TPanel Solution;
};

// `count` different bodies of 1 .. bodies in random order.
std::vector<int> DrawBodies(int bodies, int count, IRandomSource& random);

// The bodies of each of `groups` groups, `count` each: no body in two groups while there are
// enough, otherwise none more often than needed.
std::vector<std::vector<int>> GroupBodies(int bodies, int count, int groups, IRandomSource& random);

// The views a task gives (Frontalriss, FrontalrissZeichnen) or asks for (Normalriss): those the
// program's exercise gives or offers strips of; all three for drawing a Frontalriss.
std::vector<TViewKind> TaskViews(TTaskKind task, int program, int difficulty);

// The wrong choices of a Frontalriss task about `body` (1 .. N): those that share most of the
// given views with it first, among as many the level's bodies, then the body changed by one cube
// or half cube, then the body stretched or shrunk by a layer (Stretches), then the level's other
// bodies; each with a Frontalriss that differs by at least a cube edge of pixels from the right
// one and from the other choices, and none that shows all the given views, so that only the right
// choice fits them. `count` of them, fewer only when the level offers no more. The bodies come
// with a border of empty cells (Padded).
std::vector<drawing::TBody> WrongChoices(const TLevelBodies& level,
                                         const std::vector<TViewKind>& views, int body, int count,
                                         IRandomSource& random);

// The sheet's tasks about `bodies`, numbered from 1. The options must pass CheckOptions.
std::vector<TTask> MakeTasks(const TSheetOptions& options, std::span<const int> bodies,
                             IRandomSource& random);

// A task with the panels every task of these options has, the same size for every body; its
// choices are all the right one.
TTask ShapeTask(const TSheetOptions& options);

} // namespace kubrix::worksheet
