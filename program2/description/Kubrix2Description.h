#pragma once

#include "shell/description/ProgramDescription.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kubrix::program2 {

// The sizes of one body's candidate pictures. A picture one pixel wider or higher than the
// body's drawing carries a margin at its right or bottom.
struct TBodyPictures {
    TSize Aufriss;
    TSize Grundriss;
    TSize Kreuzriss;
};

// One difficulty: its two windows work on one set of bodies, body k named BodyPrefix and k
// with Digits digits in the catalogue and in the picture names.
struct TLevel {
    int Difficulty;
    std::string FrontalWindow;
    std::string NormalWindow;
    std::string BodyPrefix;
    int Digits;
    std::span<const TBodyPictures> Bodies;
};

// Easy (15 bodies) and hard (8 bodies).
std::span<const TLevel> Levels();

// TKX2FL, TKX2FS, TKX2GL and TKX2GS, built from the levels.
const TProgramDescription& Kubrix2Description();

} // namespace kubrix::program2

namespace kubrix {

// The configurations of TKX2FL, TKX2FS, TKX2GL and TKX2GS; each window has its difficulty
// built in.
const std::vector<TExerciseConfig>& Kubrix2Exercises();
// nullptr for an unknown window class.
const TExerciseConfig* FindKubrix2Exercise(std::string_view windowClass);

} // namespace kubrix
