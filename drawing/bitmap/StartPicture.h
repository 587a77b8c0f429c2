#pragma once

#include "drawing/bitmap/IndexedImage.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace kubrix::drawing {

// A body as its occupied unit cells {x, y, z}: x to the right, y into the depth, z up.
using TCellBody = std::vector<std::array<int, 3>>;

// A title picture (CubePalette() indices) on white, the transparent key: `title` spelled with
// shaded cubes in the oblique view above a row of `bodies` drawn the same way. The bottom-left
// pixel stays white. `title` may hold the letters of "KUBRIX", the digits 1 to 3 and spaces;
// throws std::invalid_argument for other characters, an empty body, a picture without pixels
// or when the title or the bodies do not fit.
TIndexedImage StartPicture(int width, int height, std::string_view title,
                           std::span<const TCellBody> bodies);

} // namespace kubrix::drawing
