#include "drawing/bitmap/IndexedImage.h"

#include <utility>

namespace kubrix::drawing {

void TIndexedImage::Paint(const TShape& shape, double scale) {
    PaintShape(shape, scale, [&](TPixel pixel) {
        if (Contains(pixel.X, pixel.Y)) {
            Set(pixel.X, pixel.Y, shape.Colour);
        }
    });
}

void TIndexedImage::Draw(TShape shape) {
    shapes_.push_back(std::move(shape));
    Paint(shapes_.back(), 1.0);
}

TIndexedImage TIndexedImage::AtScale(double scale) const {
    TIndexedImage out(ScaledSize(width_, scale), ScaledSize(height_, scale), fill_);
    for (const TShape& shape : shapes_) {
        out.Paint(shape, scale);
    }
    return out;
}

} // namespace kubrix::drawing
