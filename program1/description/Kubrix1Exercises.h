#pragma once

#include "engine/rules/ExerciseConfig.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kubrix {

// Positions of a body's Aufriss and Grundriss in the strips of distinct pictures of its
// difficulty, from 1. Bodies with identical views share a position.
struct TViewIndexRow {
    std::int32_t Aufriss;
    std::int32_t Grundriss;
};

// Row k-1 belongs to body k.
extern const std::array<TViewIndexRow, 23> ViewIndexTableL; // difficulty 1
extern const std::array<TViewIndexRow, 28> ViewIndexTableS; // difficulty 2

// The table of difficulty 1 or 2 (empty for any other).
std::span<const TViewIndexRow> ViewIndexTable(int difficulty);

// TfrmKX1Fr and TfrmKX1Gr at difficulties 1 and 2.
const std::vector<TExerciseConfig>& Kubrix1Exercises();
// nullptr for an unknown window class or difficulty.
const TExerciseConfig* FindKubrix1Exercise(std::string_view windowClass, int difficulty);

} // namespace kubrix
