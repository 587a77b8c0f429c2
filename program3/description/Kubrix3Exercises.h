#pragma once

#include "engine/rules/ExerciseConfig.h"

#include <array>
#include <string_view>
#include <vector>

namespace kubrix {

// The accepted candidate of each strip per body (row k-1 for body k). The Grundriss of TKX3GL
// and the Kreuzriss of TKX3GS are identities; the other strips have fewer candidates than
// there are bodies.
struct TAcceptedKX3GL {
    int Grundriss;
    int Aufriss;
};

struct TAcceptedKX3GS {
    int Grundriss;
    int Aufriss;
    int Kreuzriss;
};

extern const std::array<TAcceptedKX3GL, 11> AcceptanceTableKX3GL;
extern const std::array<TAcceptedKX3GS, 12> AcceptanceTableKX3GS;

// TKX3FL, TKX3FS, TKX3GL and TKX3GS; each window has its difficulty built in.
const std::vector<TExerciseConfig>& Kubrix3Exercises();
// nullptr for an unknown window class.
const TExerciseConfig* FindKubrix3Exercise(std::string_view windowClass);

} // namespace kubrix
