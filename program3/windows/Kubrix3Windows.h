#pragma once

#include "shell/windows/MenuWindow.h"
#include "shell/windows/ProgramEntry.h"
#include "shell/windows/WindowTable.h"

#include <span>

namespace kubrix::program3 {

// The four exercise windows in menu order: TKX3FL, TKX3FS, TKX3GL, TKX3GS.
std::span<const TExerciseWindowTable, 4> WindowTables();

const TMenuRow& MenuRow();

// Kubrix3 on the given pictures: its menu, its four windows and their configurations.
TProgramDefinition Kubrix3Program(std::span<const TPictureEntry> pictures);

} // namespace kubrix::program3
