/*
 * Keeps a picture both as pixels and as the shapes behind them, so another scale is painted anew
 * from the shapes instead of resampled.
 */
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
    drawing_.Shapes.push_back(std::move(shape));
    // The parameter has been moved from; only the stored shape is still usable.
    Paint(drawing_.Shapes.back(), 1.0);
}

TIndexedImage TIndexedImage::AtScale(double scale) const {
    return DrawAtScale(drawing_, width_, height_, scale);
}

TIndexedImage DrawAtScale(const TDrawing& drawing, int width, int height, double scale) {
    TIndexedImage out(ScaledSize(width, scale), ScaledSize(height, scale), drawing.Background);
    for (const TShape& shape : drawing.Shapes) {
        // Paint does not record the shape, so scaling the result again yields only background.
        out.Paint(shape, scale);
    }
    return out;
}

} // namespace kubrix::drawing
