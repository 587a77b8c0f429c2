#pragma once

#include "drawing/embed/PictureEntry.h"

#include <span>

namespace kubrix {

// Program N's embedded pictures; throws std::invalid_argument for a number no program has.
std::span<const TPictureEntry> PicturesOf(int number);

} // namespace kubrix
