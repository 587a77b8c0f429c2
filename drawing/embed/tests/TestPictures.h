/*
 * Declares the functions that the generated test sources are named after.
 */
#pragma once

#include "drawing/embed/PictureEntry.h"

#include <span>

namespace kubrix {

namespace test {
std::span<const TPictureEntry> Pictures();
}

} // namespace kubrix

std::span<const kubrix::TPictureEntry> NoPictures();
