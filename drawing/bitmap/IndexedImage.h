#pragma once

#include "drawing/bitmap/Shapes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kubrix::drawing {

class TIndexedImage;

// A picture of width x height pixels drawn of `drawing`, `scale` times as large (see
// PaintShape): its background with its shapes over it in order.
TIndexedImage DrawAtScale(const TDrawing& drawing, int width, int height, double scale);

// A palette picture: one palette index per pixel. Pixel (0, 0) is the top-left corner. What is
// drawn of shapes it keeps, so that it can be drawn again at another scale.
class TIndexedImage {
public:
    TIndexedImage(int width, int height, std::uint8_t fill = 0)
        : width_(width), height_(height),
          pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill),
          drawing_{fill, {}} {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint8_t At(int x, int y) const { return pixels_[Index(x, y)]; }
    // A pixel not of a shape: the picture then no longer equals its shapes drawn again.
    void Set(int x, int y, std::uint8_t index) { pixels_[Index(x, y)] = index; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Paints the shape over what is there, skipping pixels outside the picture, and keeps it.
    void Draw(TShape shape);
    // The fill and the shapes drawn over it.
    const TDrawing& Drawing() const { return drawing_; }

    // The drawing `scale` times as large; the pixels only.
    TIndexedImage AtScale(double scale) const;

    // Equal pixels; how they were drawn does not matter.
    bool operator==(const TIndexedImage& other) const {
        return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    friend TIndexedImage DrawAtScale(const TDrawing&, int, int, double);
    void Paint(const TShape& shape, double scale);

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    TDrawing drawing_;
};

} // namespace kubrix::drawing
