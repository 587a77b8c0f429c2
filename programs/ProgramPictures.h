#pragma once

#include "drawing/embed/PictureEntry.h"

#include <span>
#include <string_view>

namespace kubrix {

// Program N's embedded pictures; throws std::invalid_argument for a number no program has.
std::span<const TPictureEntry> PicturesOf(int number);
// Program N's body catalogue as built in; throws likewise.
std::string_view BodiesOf(int number);

} // namespace kubrix
