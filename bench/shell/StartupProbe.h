#pragma once

#include "shell/description/ProgramDescription.h"
#include "shell/pictures/PictureCatalog.h"

#include <span>

// Starts a program as its program entry does and ends it at the first paint of its menu
// window, reported by TFirstPaint.
int RunStartupProbe(int argc, char** argv, const kubrix::TProgramDescription& program,
                    std::span<const kubrix::TPictureEntry> pictures);
