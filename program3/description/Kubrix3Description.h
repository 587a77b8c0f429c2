#pragma once

#include "shell/description/ProgramDescription.h"

namespace kubrix::program3 {

// TKX3FL, TKX3FS, TKX3GL and TKX3GS with their acceptance tables, and how their pictures are
// drawn from program3/bodies.txt.
const TProgramDescription& Kubrix3Description();

} // namespace kubrix::program3
