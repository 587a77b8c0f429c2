#pragma once

#include "shell/description/ProgramDescription.h"

#include <span>

namespace kubrix {

// One of the programs: its number N (its folder programN, its executable kubrixN) and its
// description.
struct TProgram {
    int Number;
    const TProgramDescription& (*Description)();
};

// Every program, by number.
std::span<const TProgram> Programs();

// Program N's description; throws std::invalid_argument for a number no program has.
const TProgramDescription& DescriptionOf(int number);

} // namespace kubrix
