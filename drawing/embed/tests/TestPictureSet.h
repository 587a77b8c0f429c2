#pragma once

#include "drawing/embed/PictureEmbedder.h"

#include <vector>

// Frames and glyphs under several windows, with repeated contents and names that need escaping.
std::vector<kubrix::drawing::TEmbeddedPicture> TestPictureSet();
