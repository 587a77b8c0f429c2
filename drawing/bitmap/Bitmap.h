#pragma once

#include "drawing/bitmap/Shapes.h"

#include <cstdint>
#include <vector>

namespace kubrix::drawing {

// A 1-bit picture: black lines on white. Pixel (0, 0) is the top-left corner. Every picture is
// drawn of lines, and keeps them: drawn again at another scale, it shows the same lines, each
// as wide as the scale, never a smoothed copy of its pixels.
class TBitmap {
public:
    // Colours in the palette of its BMP file.
    static constexpr std::uint8_t kBlack = 0;
    static constexpr std::uint8_t kWhite = 1;

    TBitmap(int width, int height)
        : width_(width), height_(height),
          black_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsBlack(int x, int y) const { return black_[Index(x, y)] != 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // A pixel not of a line: the picture then no longer equals its lines drawn again.
    void SetBlack(int x, int y) { black_[Index(x, y)] = 1; }

    // The line of WalkLine in black, dashed from the smaller endpoint when hidden; pixels
    // outside the picture are skipped.
    void DrawLine(TPixel a, TPixel b, TLineStyle style);

    // Draws `other` with its top-left corner at (left, top); black wins.
    void Overlay(const TBitmap& other, int left, int top);

    // Its lines, in kBlack.
    const std::vector<TShape>& Lines() const { return lines_; }
    // Its lines on white.
    TDrawing Drawing() const { return {kWhite, lines_}; }

    // The lines drawn `scale` times as large (see PaintShape); the pixels only. Scale 1 gives
    // the picture's pixels when they all are of its lines.
    TBitmap AtScale(double scale) const;

    // Equal pixels; how they were drawn does not matter.
    bool operator==(const TBitmap& other) const {
        return width_ == other.width_ && height_ == other.height_ && black_ == other.black_;
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    void Paint(const TShape& line, double scale);

    int width_;
    int height_;
    std::vector<std::uint8_t> black_;
    std::vector<TShape> lines_;
};

} // namespace kubrix::drawing
