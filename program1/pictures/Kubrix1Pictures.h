#pragma once

#include "drawing/embed/PictureEntry.h"

#include <span>
#include <string_view>

namespace kubrix {

// Every picture of Kubrix1, drawn from program1/bodies.txt and checked at build time.
std::span<const TPictureEntry> Kubrix1Pictures();

// program1/bodies.txt as built in: the bodies the program shows turned in 3D.
std::string_view Kubrix1Bodies();

} // namespace kubrix
