#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace kubrix::drawing {

enum class TLineStyle { Visible, Hidden };

// Hidden lines: kDashOn pixels drawn, kDashOff pixels left out, starting with a dash at the
// canonical start of each hidden run.
inline constexpr int kDashOn = 4;
inline constexpr int kDashOff = 3;

struct TPixel {
    int X = 0;
    int Y = 0;
    bool operator==(const TPixel&) const = default;
    bool operator<(const TPixel& o) const { return X != o.X ? X < o.X : Y < o.Y; }
};

// How many pixels wide and high a picture, a place or a drawing is.
struct TSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TSize&) const = default;
};

// The pixels of a one-pixel line by integer Bresenham, always stepped from the smaller endpoint,
// so a line gives the same pixels whichever way round it is passed. `plot` gets each pixel and
// its step from that endpoint (0 there), in order.
void WalkLine(TPixel a, TPixel b, const std::function<void(TPixel pixel, int step)>& plot);

// The steps of WalkLine's walk from a to b that a line of this style draws, as runs from First
// to Last: the whole walk for a visible line, each dash for a hidden one. Drawing them as
// vectors keeps the dashes where the pixels have them.
struct TStepRun {
    int First = 0;
    int Last = 0;
    bool operator==(const TStepRun&) const = default;
};
std::vector<TStepRun> DrawnRuns(TPixel a, TPixel b, TLineStyle style);

// One shape of a picture in a palette colour: a line from pixel to pixel, one pixel wide, or a
// convex polygon filled up to the lines between its corners' pixel centres, so that its outline
// drawn over it leaves no gap.
struct TShape {
    enum class TKind : std::uint8_t { Line, Polygon };
    TKind Kind = TKind::Line;
    std::uint8_t Colour = 0;
    TLineStyle Style = TLineStyle::Visible; // of a line
    std::vector<TPixel> Points;             // a line's two ends, or a polygon's corners in order
    bool operator==(const TShape&) const = default;
};
TShape Line(TPixel from, TPixel to, std::uint8_t colour, TLineStyle style = TLineStyle::Visible);
TShape Polygon(std::vector<TPixel> corners, std::uint8_t colour);

// How many device pixels `pixels` picture pixels take at `scale`.
int ScaledSize(int pixels, double scale);

// The device pixels of `shape` in its picture drawn `scale` times as large (scale > 0). Every
// line is round(scale) device pixels wide (at least one) across its run, its ends capped flat
// over its end pixels; dashes keep their proportions. At scale 1 these are the picture's pixels.
void PaintShape(const TShape& shape, double scale, const std::function<void(TPixel)>& plot);

// What a picture is drawn of: its background colour, and shapes painted over it in order.
struct TDrawing {
    std::uint8_t Background = 0;
    std::vector<TShape> Shapes;
    bool operator==(const TDrawing&) const = default;
};

// A drawing as the 16-bit numbers a program embeds, and back. Encoding throws
// std::invalid_argument for a point beyond 16 bits or a line without two ends; decoding for
// numbers that are no drawing.
std::vector<std::int16_t> EncodeDrawing(const TDrawing& drawing);
TDrawing DecodeDrawing(std::span<const std::int16_t> numbers);

} // namespace kubrix::drawing
