#include "drawing/bitmap/Shapes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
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
    // A hidden line's device step is drawn when the picture's step it falls in is; a step past
    // the picture's last, which rounding can leave under the end cap, counts as the last.
    bool DashOn(int step, int lastPictureStep) const {
        const int pictureStep =
            std::min(static_cast<int>(std::floor(step / Factor)), lastPictureStep);
        return pictureStep % (kDashOn + kDashOff) < kDashOn;
    }

    double Factor;
    int Width;
};

int FloorDiv(long long num, long long den) {
    long long q = num / den;
    if ((num % den != 0) && ((num < 0) != (den < 0))) {
        --q;
    }
    return static_cast<int>(q);
}

int CeilDiv(long long num, long long den) {
    return -FloorDiv(-num, den);
}

// The line's centre walked from the centre of its first pixel's band to that of its last, each
// step painted Width pixels across the line; the ends are capped flat, so a line's ends cover
// the bands of its end pixels as their blocks would.
void PaintLine(const TShape& line, const TScale& scale, const std::function<void(TPixel)>& plot) {
    TPixel a = line.Points[0];
    TPixel b = line.Points[1];
    if (b < a) {
        std::swap(a, b);
    }
    const int centre = (scale.Width - 1) / 2;
    const TPixel first{scale.At(a.X) + centre, scale.At(a.Y) + centre};
    const TPixel last{scale.At(b.X) + centre, scale.At(b.Y) + centre};
    // Across the walk on the device: a picture's 45-degree line may step in y there.
    const bool xMajor = std::abs(last.X - first.X) >= std::abs(last.Y - first.Y);
    const auto paint = [&](TPixel pixel) {
        for (int across = -centre; across < scale.Width - centre; ++across) {
            plot({pixel.X + (xMajor ? 0 : across), pixel.Y + (xMajor ? across : 0)});
        }
    };
    const int lastStep = std::max(std::abs(last.X - first.X), std::abs(last.Y - first.Y));
    const int lastPictureStep = std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y));
    WalkLine(first, last, [&](TPixel pixel, int step) {
        const int capBefore = step == 0 ? centre : 0;
        const int capAfter = step == lastStep ? scale.Width - 1 - centre : 0;
        for (int along = -capBefore; along <= capAfter; ++along) {
            // Dashes count from the band's first device pixel, as they do from a line's first.
            if (line.Style == TLineStyle::Visible ||
                scale.DashOn(centre + step + along, lastPictureStep)) {
                paint({pixel.X + (xMajor ? along : 0), pixel.Y + (xMajor ? 0 : along)});
            }
        }
    });
}

// Every device pixel whose centre lies inside or on the polygon through the centres of its
// corners' bands, exactly: the coordinates are counted in half device pixels.
void FillPolygon(const TShape& polygon, const TScale& scale,
                 const std::function<void(TPixel)>& plot) {
    std::vector<TPixel> corners;
    for (const TPixel& p : polygon.Points) {
        corners.push_back({2 * scale.At(p.X) + scale.Width, 2 * scale.At(p.Y) + scale.Width});
    }
    const auto [lowest, highest] = std::minmax_element(
        corners.begin(), corners.end(), [](TPixel a, TPixel b) { return a.Y < b.Y; });
    for (int row = CeilDiv(lowest->Y - 1, 2); row <= FloorDiv(highest->Y - 1, 2); ++row) {
        const int y = 2 * row + 1;
        int left = INT_MAX;
        int right = INT_MIN;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            TPixel a = corners[i];
            TPixel b = corners[(i + 1) % corners.size()];
            if (a.Y > b.Y) {
                std::swap(a, b);
            }
            if (y < a.Y || y > b.Y) {
                continue;
            }
            // where the edge meets the row's centre line: from / den to to / den half pixels
            long long den = 1;
            long long from = std::min(a.X, b.X);
            long long to = std::max(a.X, b.X);
            if (a.Y != b.Y) {
                den = b.Y - a.Y;
                from = to = static_cast<long long>(a.X) * den +
                            static_cast<long long>(y - a.Y) * (b.X - a.X);
            }
            left = std::min(left, CeilDiv(from - den, 2 * den));
            right = std::max(right, FloorDiv(to - den, 2 * den));
        }
        for (int x = left; x <= right; ++x) {
            plot({x, row});
        }
    }
}

constexpr int kHiddenBit = 1 << 8;
constexpr int kPolygonBit = 1 << 9;

std::int16_t Number(int value) {
    if (value < INT16_MIN || value > INT16_MAX) {
        throw std::invalid_argument("a shape's point lies beyond 16 bits");
    }
    return static_cast<std::int16_t>(value);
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

std::vector<TStepRun> DrawnRuns(TPixel a, TPixel b, TLineStyle style) {
    const int steps = std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y));
    if (style == TLineStyle::Visible) {
        return {{0, steps}};
    }
    std::vector<TStepRun> runs;
    for (int first = 0; first <= steps; first += kDashOn + kDashOff) {
        runs.push_back({first, std::min(first + kDashOn - 1, steps)});
    }
    return runs;
}

TShape Line(TPixel from, TPixel to, std::uint8_t colour, TLineStyle style) {
    return {TShape::TKind::Line, colour, style, {from, to}};
}

TShape Polygon(std::vector<TPixel> corners, std::uint8_t colour) {
    return {TShape::TKind::Polygon, colour, TLineStyle::Visible, std::move(corners)};
}

int ScaledSize(int pixels, double scale) {
    return static_cast<int>(std::ceil(pixels * scale - 1e-9));
}

void PaintShape(const TShape& shape, double scale, const std::function<void(TPixel)>& plot) {
    const TScale device(scale);
    if (shape.Kind == TShape::TKind::Line) {
        PaintLine(shape, device, plot);
    } else {
        FillPolygon(shape, device, plot);
    }
}

std::vector<std::int16_t> EncodeDrawing(const TDrawing& drawing) {
    std::vector<std::int16_t> numbers{drawing.Background};
    for (const TShape& shape : drawing.Shapes) {
        const bool polygon = shape.Kind == TShape::TKind::Polygon;
        if (polygon ? shape.Points.empty() : shape.Points.size() != 2) {
            throw std::invalid_argument("a line needs two ends, a polygon a corner");
        }
        numbers.push_back(Number(shape.Colour | (polygon ? kPolygonBit : 0) |
                                 (shape.Style == TLineStyle::Hidden ? kHiddenBit : 0)));
        numbers.push_back(Number(static_cast<int>(shape.Points.size())));
        for (const TPixel& point : shape.Points) {
            numbers.push_back(Number(point.X));
            numbers.push_back(Number(point.Y));
        }
    }
    return numbers;
}

TDrawing DecodeDrawing(std::span<const std::int16_t> numbers) {
    if (numbers.empty() || numbers[0] < 0 || numbers[0] > 0xff) {
        throw std::invalid_argument("a drawing starts with its background colour");
    }
    TDrawing drawing{static_cast<std::uint8_t>(numbers[0]), {}};
    for (std::size_t at = 1; at < numbers.size();) {
        if (numbers.size() - at < 2) {
            throw std::invalid_argument("a drawing ends inside a shape");
        }
        const int head = numbers[at];
        const int count = numbers[at + 1];
        const bool polygon = (head & kPolygonBit) != 0;
        const bool hidden = (head & kHiddenBit) != 0;
        if (head < 0 || head >= 2 * kPolygonBit || (polygon && hidden) ||
            (polygon ? count < 1 : count != 2) ||
            numbers.size() - at - 2 < 2 * static_cast<std::size_t>(count)) {
            throw std::invalid_argument("numbers that are no shape");
        }
        TShape shape{polygon ? TShape::TKind::Polygon : TShape::TKind::Line,
                     static_cast<std::uint8_t>(head & 0xff),
                     hidden ? TLineStyle::Hidden : TLineStyle::Visible,
                     {}};
        for (int i = 0; i < count; ++i) {
            shape.Points.push_back({numbers[at + 2 + 2 * i], numbers[at + 3 + 2 * i]});
        }
        drawing.Shapes.push_back(std::move(shape));
        at += 2 + 2 * static_cast<std::size_t>(count);
    }
    return drawing;
}

} // namespace kubrix::drawing
