#include "worksheet/plan/Grid.h"

#include <cmath>

namespace kubrix::worksheet {

namespace {

// Coordinates of the grid's lines across one side of `length` pixels: every `pitch` from
// `through`, inside the border pixels 0 and length - 1 and not so close to them that a grid
// line would look like a second border.
std::vector<double> Positions(double through, int length, double pitch) {
    const double low = 1.0 + pitch / 4;
    const double high = length - 1.0 - pitch / 4;
    std::vector<double> positions;
    for (double at = through - std::floor((through - low) / pitch) * pitch; at < high;
         at += pitch) {
        if (at > low) {
            positions.push_back(at);
        }
    }
    return positions;
}

} // namespace

TFrameAxes FrameAxes(const drawing::TDrawing& frame, TSize size) {
    TFrameAxes axes;
    for (const drawing::TShape& shape : frame.Shapes) {
        if (shape.Kind != drawing::TShape::TKind::Line) {
            continue;
        }
        const drawing::TPixel a = shape.Points[0];
        const drawing::TPixel b = shape.Points[1];
        if (a.Y == b.Y && a.Y != 0 && a.Y != size.Height - 1 && !axes.Row) {
            axes.Row = a.Y;
        } else if (a.X == b.X && a.X != 0 && a.X != size.Width - 1 && !axes.Column) {
            axes.Column = a.X;
        }
    }
    return axes;
}

std::vector<TGridLine> GridLines(const drawing::TDrawing& frame, TSize size, double pitch) {
    const TFrameAxes axes = FrameAxes(frame, size);
    // Through the middle of the axis' pixels.
    const double throughX = axes.Column ? *axes.Column + 0.5 : size.Width / 2.0;
    const double throughY = axes.Row ? *axes.Row + 0.5 : size.Height / 2.0;
    std::vector<TGridLine> lines;
    const double right = size.Width - 1.0;
    const double bottom = size.Height - 1.0;
    for (const double x : Positions(throughX, size.Width, pitch)) {
        lines.push_back({x, 1.0, x, bottom});
    }
    for (const double y : Positions(throughY, size.Height, pitch)) {
        lines.push_back({1.0, y, right, y});
    }
    return lines;
}

} // namespace kubrix::worksheet
