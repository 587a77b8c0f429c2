#pragma once

#include "shell/description/ProgramDescription.h"

namespace kubrix::program1 {

// TfrmKX1Fr and TfrmKX1Gr, each at both difficulties, with the view index tables; the hidden
// picture store TfrmBilder, which holds every picture of the bodies; how they are drawn from
// program1/bodies.txt.
const TProgramDescription& Kubrix1Description();

} // namespace kubrix::program1
