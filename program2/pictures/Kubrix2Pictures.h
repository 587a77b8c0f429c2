#pragma once

#include "drawing/embed/PictureEntry.h"

#include <span>
#include <string_view>

namespace kubrix {

// Every picture of Kubrix2, drawn from program2/bodies.txt and checked at build time.
std::span<const TPictureEntry> Kubrix2Pictures();

// program2/bodies.txt as built in: the bodies the program shows turned in 3D.
std::string_view Kubrix2Bodies();

} // namespace kubrix
