#pragma once

#include "drawing/bitmap/Bitmap.h"
#include "drawing/geometry/LineSet.h"
#include "engine/rules/ViewKind.h"
#include "worksheet/plan/SheetBodies.h"

#include <vector>

namespace kubrix::worksheet {

// A view of a body as the program draws it, Unit pixels to a cell edge (the Frontalriss at the
// level's unit and oblique offset, the other views at one pixel per cell edge): its exact lines
// with the top-left corner of the body's box at (0, 0), the box's size, and where that corner
// lies when the origin of the body's grid is drawn at (0, 0). Equal views have equal lines.
struct TBodyView {
    std::vector<drawing::TLine2> Lines;
    int Unit = 1;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

TBodyView DrawView(const drawing::TBody& body, TViewKind kind, const TLevelDrawing& level);

// Pixels that are black in one of the two views and white in the other, each drawn one pixel
// wide with the origins of both bodies' grids in one place.
int DifferentPixels(const TBodyView& a, const TBodyView& b);

} // namespace kubrix::worksheet
