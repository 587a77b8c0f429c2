#pragma once

#include "drawing/embed/PictureEntry.h"

#include <span>

namespace kubrix {

// Every picture of Kubrix3, drawn from program3/bodies.txt and checked at build time.
std::span<const TPictureEntry> Kubrix3Pictures();

} // namespace kubrix
