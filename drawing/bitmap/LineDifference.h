#pragma once

#include "drawing/bitmap/Shapes.h"

#include <vector>

namespace kubrix::drawing {

// What two pictures' lines do not share: the pieces of the first's lines that no line of the
// second covers in the same style, and the other way round. Lines are compared as the point sets
// they draw, so a long line against a shorter one on it leaves only the rest; shapes other than
// lines are ignored. Both pictures must be placed alike (see MovedToBottomLeft).
struct TLineDifference {
    std::vector<TShape> OnlyInFirst;
    std::vector<TShape> OnlyInSecond;
};
TLineDifference CompareLines(const std::vector<TShape>& first, const std::vector<TShape>& second);

// The lines moved so that the bottom-left corner of the box around them lies at `corner`: views
// of bodies on one ground line, each in its own picture, then stand on one line, left-aligned.
std::vector<TShape> MovedToBottomLeft(const std::vector<TShape>& shapes, TPixel corner);

} // namespace kubrix::drawing
