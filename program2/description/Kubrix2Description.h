#pragma once

#include "shell/description/ProgramDescription.h"

namespace kubrix::program2 {

// TKX2FL, TKX2FS, TKX2GL and TKX2GS, and how their pictures are drawn from program2/bodies.txt.
const TProgramDescription& Kubrix2Description();

} // namespace kubrix::program2
