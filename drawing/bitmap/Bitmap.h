#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace kubrix::drawing {

enum class TLineStyle { Visible, Hidden };

// Hidden lines: kDashOn pixels drawn, kDashOff pixels left white, starting with a dash at the
// canonical start of each hidden run.
inline constexpr int kDashOn = 4;
inline constexpr int kDashOff = 3;

struct TPixel {
    int X = 0;
    int Y = 0;
    bool operator==(const TPixel&) const = default;
    bool operator<(const TPixel& o) const { return X != o.X ? X < o.X : Y < o.Y; }
};

// A line from pixel to pixel, one pixel wide in its picture.
struct TPixelLine {
    TPixel From;
    TPixel To;
    TLineStyle Style = TLineStyle::Visible;
    bool operator==(const TPixelLine&) const = default;
};

// The pixels of a one-pixel line by integer Bresenham, always stepped from the smaller endpoint,
// so a line gives the same pixels whichever way round it is passed. `plot` gets each pixel and
// its step from that endpoint (0 there), in order.
void WalkLine(TPixel a, TPixel b, const std::function<void(TPixel pixel, int step)>& plot);

// A 1-bit picture: black lines on white. Pixel (0, 0) is the top-left corner. Every picture is
// drawn of lines, and keeps them: drawn again at another scale, it shows the same lines, each
// as wide as the scale, never a smoothed copy of its pixels.
class TBitmap {
public:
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

    const std::vector<TPixelLine>& Lines() const { return lines_; }

    // The lines drawn `scale` times as large (scale > 0): each line is round(scale) pixels
    // wide (at least one), dashes keep their proportions. Scale 1 gives the picture's pixels
    // when they all are of its lines.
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

    int width_;
    int height_;
    std::vector<std::uint8_t> black_;
    std::vector<TPixelLine> lines_;
};

} // namespace kubrix::drawing
