#pragma once

#include "MenuWindow.h"
#include "WindowTable.h"

#include <span>

namespace kubrix2 {

// The four exercise windows in menu order: TKX2FL, TKX2FS, TKX2GL, TKX2GS.
std::span<const kubrix::TExerciseWindowTable, 4> WindowTables();

const kubrix::TMenuRow& MenuRow();

} // namespace kubrix2
