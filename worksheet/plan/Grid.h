#pragma once

#include "drawing/bitmap/Shapes.h"
#include "shell/description/ProgramDescription.h"

#include <optional>
#include <vector>

namespace kubrix::worksheet {

// The squares of the grid the views are drawn in: squared paper as pupils know it.
inline constexpr double kGridMm = 5.0;

// A straight line in a picture's pixels, from and to pixel centres or between them.
struct TGridLine {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    bool operator==(const TGridLine&) const = default;
};

// Where a frame's axis lines lie: its lines that are not its border, a column for a vertical
// axis and a row for a horizontal one; nothing where it has none in that direction.
struct TFrameAxes {
    std::optional<int> Column;
    std::optional<int> Row;
};
TFrameAxes FrameAxes(const drawing::TDrawing& frame, TSize size);

// A grid over a frame picture of `size`, `pitch` pixels apart, inside its border and a
// quarter of a square clear of it: it runs through
// the frame's axis lines (its lines that are not its border), so that the axes lie on grid
// lines; where the frame has no axis in one direction, through its middle.
std::vector<TGridLine> GridLines(const drawing::TDrawing& frame, TSize size, double pitch);

} // namespace kubrix::worksheet
