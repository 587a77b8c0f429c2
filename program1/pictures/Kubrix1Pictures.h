#pragma once

#include "drawing/embed/PictureEntry.h"

#include <span>

namespace kubrix {

// Every picture of Kubrix1, drawn from program1/bodies.txt and checked at build time.
std::span<const TPictureEntry> Kubrix1Pictures();

} // namespace kubrix
