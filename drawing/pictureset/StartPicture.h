#pragma once

#include "drawing/bitmap/Bmp.h"
#include "drawing/bitmap/IndexedImage.h"
#include "drawing/geometry/Body.h"
#include "drawing/geometry/Raster.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace kubrix::drawing {

// Three shades of one colour (CubePalette() indices) for the faces of a cube that the start
// picture's oblique view shows, and the colour of their outlines.
struct TCubeShades {
    std::uint8_t Top;
    std::uint8_t Front;
    std::uint8_t Side;
    std::uint8_t Edge = CubeIndex(0, 0, 0);
};

// Every cell of `body` that is not empty as a whole cube of `unitPx` pixels in the Frontalriss
// that draws one unit of depth unitPx / 2 pixels to the right and up: its front, top and right
// faces filled with `shades` and outlined in black, back to front, so that nearer cubes cover
// farther ones. `origin` is the pixel of grid point (0, 0, 0); pixels outside the image are
// skipped.
void PaintCubes(TIndexedImage& image, const TBody& body, int unitPx, TPixel origin,
                const TCubeShades& shades);

// A title picture (CubePalette() indices) on white, the transparent key: `title` spelled with
// shaded cubes in the oblique view above a row of `bodies` painted the same way. The bottom-left
// pixel stays white. `title` may hold the letters of "KUBRIX", A, the digits 1 to 3 and spaces;
// throws std::invalid_argument for other characters, an empty body, a picture without pixels
// or when the title or the bodies do not fit.
TIndexedImage StartPicture(int width, int height, std::string_view title,
                           std::span<const TBody> bodies);

// A program's icon on a `size` x `size` square of white, the transparent key: its `mark`, '1' to
// '3' for Kubrix1 to Kubrix3 and 'A' for the worksheets, in the start picture's cube letters and
// oblique view, in a hue of its own, centred. Each size is drawn for itself with the largest cubes
// that fit, so no size is a scaled copy of another. Throws std::invalid_argument for another mark
// or a square too small for cubes of two pixels.
TIndexedImage ProgramIcon(int size, char mark);

} // namespace kubrix::drawing
