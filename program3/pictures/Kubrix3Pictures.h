#pragma once

#include "drawing/embed/PictureEntry.h"

#include <span>
#include <string_view>

namespace kubrix {

// Every picture of Kubrix3, drawn from program3/bodies.txt and checked at build time.
std::span<const TPictureEntry> Kubrix3Pictures();

// program3/bodies.txt as built in: the bodies the program shows turned in 3D.
std::string_view Kubrix3Bodies();

} // namespace kubrix
