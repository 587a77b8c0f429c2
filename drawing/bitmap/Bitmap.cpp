/*
 * Keeps each picture twice, as pixels and as the lines that made them, so Overlay has to merge
 * both, while AtScale needs the lines alone.
 */
#include "drawing/bitmap/Bitmap.h"

namespace kubrix::drawing {

void TBitmap::Paint(const TShape& line, double scale) {
    PaintShape(line, scale, [this](TPixel pixel) {
        // Index checks nothing: an x equal to the width would blacken the first pixel of the next
        // row.
        if (Contains(pixel.X, pixel.Y)) {
            SetBlack(pixel.X, pixel.Y);
        }
    });
}

void TBitmap::DrawLine(TPixel a, TPixel b, TLineStyle style) {
    lines_.push_back(Line(a, b, kBlack, style));
    Paint(lines_.back(), 1.0);
}

void TBitmap::Overlay(const TBitmap& other, int left, int top) {
    for (int y = 0; y < other.Height(); ++y) {
        for (int x = 0; x < other.Width(); ++x) {
            if (other.IsBlack(x, y) && Contains(left + x, top + y)) {
                SetBlack(left + x, top + y);
            }
        }
    }
    for (TShape line : other.lines_) {
        for (TPixel& end : line.Points) {
            end = {end.X + left, end.Y + top};
        }
        lines_.push_back(std::move(line));
    }
}

TBitmap TBitmap::AtScale(double scale) const {
    // The result gets no lines of its own, so scaling it again gives a white picture.
    TBitmap out(ScaledSize(width_, scale), ScaledSize(height_, scale));
    for (const TShape& line : lines_) {
        out.Paint(line, scale);
    }
    return out;
}

} // namespace kubrix::drawing
