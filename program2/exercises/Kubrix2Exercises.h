#pragma once

#include "engine/rules/ExerciseConfig.h"

#include <string_view>
#include <vector>

namespace kubrix {

// TKX2FL, TKX2FS, TKX2GL and TKX2GS; each window has its difficulty built in.
const std::vector<TExerciseConfig>& Kubrix2Exercises();
// nullptr for an unknown window class.
const TExerciseConfig* FindKubrix2Exercise(std::string_view windowClass);

} // namespace kubrix
