/*
 * Turns a body into the lines of one view and counts the pixels in which two such views differ.
 * DrawView draws a cropped copy but takes the position from the body in its own grid, so a shift
 * within the grid shows up in Left and Top, not in the lines. DifferentPixels uses those offsets
 * to lay both views over one common origin.
 */
#include "worksheet/plan/BodyViews.h"

#include "drawing/geometry/Raster.h"
#include "drawing/geometry/View.h"
#include "drawing/pictureset/SetRules.h"

#include <algorithm>
#include <climits>

namespace kubrix::worksheet {

namespace {

drawing::TViewSpec ViewingOf(TViewKind kind, const TLevelDrawing& level) {
    // Only the Frontalriss depends on the level; the other kinds use a unit of 1 and no oblique
    // offset whatever level is passed.
    if (kind != TViewKind::vkFrontalriss) {
        return {kind, 1, 0, 0, 0, 0, 0, 0};
    }
    return {kind, level.FrontalUnitPx, level.ObliqueDx, level.ObliqueDy, 0, 0, 0, 0};
}

// The view's lines moved by (dx, dy) whole pixels.
std::vector<drawing::TLine2> Moved(const std::vector<drawing::TLine2>& lines, int dx, int dy) {
    std::vector<drawing::TLine2> moved = lines;
    for (drawing::TLine2& line : moved) {
        line.From = {line.From.X + dx, line.From.Y + dy};
        line.To = {line.To.X + dx, line.To.Y + dy};
    }
    return moved;
}

// The body in a grid just as large as its occupied box.
drawing::TBody Cropped(const drawing::TBody& body) {
    // The box's Max values are exclusive: cells 2 to 4 along x give MinX 2 and MaxX 5, so the new
    // grid is 3 wide and cell 4 lands at 2.
    const drawing::TCellBox box = drawing::OccupiedBox(body);
    drawing::TBody cropped =
        drawing::MakeBody(body.Name, box.MaxX - box.MinX, box.MaxY - box.MinY, box.MaxZ - box.MinZ);
    for (int z = box.MinZ; z < box.MaxZ; ++z) {
        for (int y = box.MinY; y < box.MaxY; ++y) {
            for (int x = box.MinX; x < box.MaxX; ++x) {
                cropped.Set(x - box.MinX, y - box.MinY, z - box.MinZ, body.At(x, y, z));
            }
        }
    }
    return cropped;
}

} // namespace

TBodyView DrawView(const drawing::TBody& body, TViewKind kind, const TLevelDrawing& level) {
    const drawing::TViewSpec viewing = ViewingOf(kind, level);
    const drawing::TProjection projection = drawing::ProjectionFor(viewing);
    // The renderer's time grows with the grid, not with the body: a near miss's grid has room
    // around the body.
    const drawing::TBody cropped = Cropped(body);
    const drawing::TCellBox box = drawing::OccupiedBox(body);
    int left = INT_MAX;
    int top = INT_MAX;
    // The projection is linear, so its smallest values lie at corners of the box. All eight are
    // tried because coefficients can be negative: for a row (2, 0, -1) with x from 1 to 3 and z
    // from 0 to 2, the minimum 0 comes from x = 1, z = 2.
    for (const int x : {box.MinX, box.MaxX}) {
        for (const int y : {box.MinY, box.MaxY}) {
            for (const int z : {box.MinZ, box.MaxZ}) {
                const auto& r0 = projection.Row0;
                const auto& r1 = projection.Row1;
                left = std::min(left, r0[0] * x + r0[1] * y + r0[2] * z);
                top = std::min(top, r1[0] * x + r1[1] * y + r1[2] * z);
            }
        }
    }
    const auto size = drawing::DrawingSize(cropped, viewing);
    return {drawing::ViewLines(cropped, viewing),
            viewing.UnitPx,
            left,
            top,
            size.Width - 1,
            size.Height - 1};
}

// Left and Top may be negative, so both views are shifted by the smaller of each. With a at Left 0
// and b at Left -1, both of Width 4, the bitmaps are 6 pixels wide, a moves right by 1 and b
// stays. The final + 1 is there because Width is the distance between the outer pixel columns, not
// their number. Unit is not compared, so both views should be drawn at the same scale.
int DifferentPixels(const TBodyView& a, const TBodyView& b) {
    const int left = std::min(a.Left, b.Left);
    const int top = std::min(a.Top, b.Top);
    const int width = std::max(a.Left + a.Width, b.Left + b.Width) - left + 1;
    const int height = std::max(a.Top + a.Height, b.Top + b.Height) - top + 1;
    drawing::TBitmap first(width, height);
    drawing::TBitmap second(width, height);
    drawing::DrawLines(first, Moved(a.Lines, a.Left - left, a.Top - top));
    drawing::DrawLines(second, Moved(b.Lines, b.Left - left, b.Top - top));
    return drawing::DifferentPixels(first, second);
}

} // namespace kubrix::worksheet
