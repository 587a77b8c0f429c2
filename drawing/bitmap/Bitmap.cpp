#include "drawing/bitmap/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace kubrix::drawing {

namespace {

// Where the pixels of a picture land when it is drawn at a scale: pixel x of the picture
// becomes the band of Width device pixels from At(x), centred in the x-th cell of the scale.
struct TScale {
    explicit TScale(double scale)
        : Factor(scale), Width(std::max(1, static_cast<int>(std::lround(scale)))) {}

    int At(int x) const {
        return static_cast<int>(std::floor(x * Factor + (Factor - Width) / 2.0 + 0.5));
    }
    int Size(int pixels) const { return static_cast<int>(std::ceil(pixels * Factor - 1e-9)); }
    // A hidden line's device step is drawn when the picture's step it falls in is.
    bool DashOn(int step) const {
        return static_cast<int>(std::floor(step / Factor)) % (kDashOn + kDashOff) < kDashOn;
    }

    double Factor;
    int Width;
};

// The line's centre walked from the centre of its first pixel's band to that of its last, each
// step painted Width pixels across the line; the ends are capped flat, so a line's ends cover
// the bands of its end pixels as their blocks would.
void DrawBand(TBitmap& out, const TPixelLine& line, const TScale& scale) {
    TPixel a = line.From;
    TPixel b = line.To;
    if (b < a) {
        std::swap(a, b);
    }
    const bool xMajor = std::abs(b.X - a.X) >= std::abs(b.Y - a.Y);
    const int centre = (scale.Width - 1) / 2;
    const auto paint = [&](TPixel pixel) {
        for (int across = -centre; across < scale.Width - centre; ++across) {
            const int x = pixel.X + (xMajor ? 0 : across);
            const int y = pixel.Y + (xMajor ? across : 0);
            if (out.Contains(x, y)) {
                out.SetBlack(x, y);
            }
        }
    };
    const TPixel first{scale.At(a.X) + centre, scale.At(a.Y) + centre};
    const TPixel last{scale.At(b.X) + centre, scale.At(b.Y) + centre};
    const int lastStep = std::max(std::abs(last.X - first.X), std::abs(last.Y - first.Y));
    WalkLine(first, last, [&](TPixel pixel, int step) {
        const int capBefore = step == 0 ? centre : 0;
        const int capAfter = step == lastStep ? scale.Width - 1 - centre : 0;
        for (int along = -capBefore; along <= capAfter; ++along) {
            // Dashes count from the band's first device pixel, as they do from a line's first.
            if (line.Style == TLineStyle::Visible || scale.DashOn(centre + step + along)) {
                paint({pixel.X + (xMajor ? along : 0), pixel.Y + (xMajor ? 0 : along)});
            }
        }
    });
}

} // namespace

void WalkLine(TPixel a, TPixel b, const std::function<void(TPixel pixel, int step)>& plot) {
    if (b < a) {
        std::swap(a, b);
    }
    const int dx = std::abs(b.X - a.X);
    const int dy = std::abs(b.Y - a.Y);
    const int sx = b.X > a.X ? 1 : -1;
    const int sy = b.Y > a.Y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int major = xMajor ? dx : dy;
    const int minor = xMajor ? dy : dx;
    int error = 2 * minor - major;
    TPixel pixel = a;
    for (int i = 0; i <= major; ++i) {
        plot(pixel, i);
        if (error > 0) {
            (xMajor ? pixel.Y : pixel.X) += xMajor ? sy : sx;
            error -= 2 * major;
        }
        error += 2 * minor;
        (xMajor ? pixel.X : pixel.Y) += xMajor ? sx : sy;
    }
}

void TBitmap::DrawLine(TPixel a, TPixel b, TLineStyle style) {
    lines_.push_back({a, b, style});
    DrawBand(*this, lines_.back(), TScale(1.0));
}

void TBitmap::Overlay(const TBitmap& other, int left, int top) {
    for (int y = 0; y < other.Height(); ++y) {
        for (int x = 0; x < other.Width(); ++x) {
            if (other.IsBlack(x, y) && Contains(left + x, top + y)) {
                SetBlack(left + x, top + y);
            }
        }
    }
    for (const TPixelLine& line : other.lines_) {
        lines_.push_back({{line.From.X + left, line.From.Y + top},
                          {line.To.X + left, line.To.Y + top},
                          line.Style});
    }
}

TBitmap TBitmap::AtScale(double scale) const {
    const TScale device(scale);
    TBitmap out(device.Size(width_), device.Size(height_));
    for (const TPixelLine& line : lines_) {
        DrawBand(out, line, device);
    }
    return out;
}

} // namespace kubrix::drawing
