#pragma once

#include "drawing/embed/PictureEntry.h"

#include <span>

namespace kubrix {

// Every picture of Kubrix2, drawn from program2/bodies.txt and checked at build time.
std::span<const TPictureEntry> Kubrix2Pictures();

} // namespace kubrix
