#pragma once

#include "shell/windows/MenuWindow.h"
#include "shell/windows/ProgramEntry.h"
#include "shell/windows/WindowTable.h"

#include <span>

namespace kubrix::program2 {

// The four exercise windows in menu order: TKX2FL, TKX2FS, TKX2GL, TKX2GS.
std::span<const TExerciseWindowTable, 4> WindowTables();

const TMenuRow& MenuRow();

// Kubrix2 on the given pictures: its menu, its four windows and their configurations.
TProgramDefinition Kubrix2Program(std::span<const TPictureEntry> pictures);

} // namespace kubrix::program2
