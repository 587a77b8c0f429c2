#pragma once

#include "shell/description/ProgramDescription.h"

namespace kubrix::program3 {

// TKX3FL, TKX3FS, TKX3GL and TKX3GS, built from the configurations of program3/exercises: as
// many given pictures as bodies, as many candidates per strip as the strip has.
const TProgramDescription& Kubrix3Description();

} // namespace kubrix::program3
