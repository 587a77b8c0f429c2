/*
 * Subtracts one set of lines from another by turning each line into an interval on the endless
 * line it lies on. CompareLines does this both ways: it gathers one list's intervals per carrier,
 * cuts them out of the other list's lines and turns what is left back into pixel lines. Carriers
 * include their position, so pictures placed differently must first be aligned with
 * MovedToBottomLeft.
 */
#include "drawing/bitmap/LineDifference.h"

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>
#include <tuple>
#include <utility>

namespace kubrix::drawing {

namespace {

// The straight line a piece lies on, in one style: its primitive direction (pointing right, or
// down when vertical) and its offset across that direction.
struct TCarrier {
    int Dx = 0;
    int Dy = 0;
    long long Offset = 0;
    TLineStyle Style = TLineStyle::Visible;
    // Style is part of the map key, so a hidden line never covers a visible one; colour is not, so
    // it plays no part in the comparison.
    bool operator<(const TCarrier& o) const {
        return std::tie(Dx, Dy, Offset, Style) < std::tie(o.Dx, o.Dy, o.Offset, o.Style);
    }
};

struct TPlaced {
    TCarrier Carrier;
    long long From = 0; // positions along the carrier, From < To
    long long To = 0;
};

long long Along(const TCarrier& carrier, TPixel p) {
    return static_cast<long long>(carrier.Dx) * p.X + static_cast<long long>(carrier.Dy) * p.Y;
}

// A point-sized line has no carrier; it is left out.
bool Place(const TShape& shape, TPlaced& placed) {
    // Equal ends must be turned away here: their gcd is 0, and the divisions below would divide by
    // it.
    if (shape.Kind != TShape::TKind::Line || shape.Points.size() != 2 ||
        shape.Points[0] == shape.Points[1]) {
        return false;
    }
    const TPixel a = shape.Points[0];
    const TPixel b = shape.Points[1];
    int dx = b.X - a.X;
    int dy = b.Y - a.Y;
    const int divisor = std::gcd(dx, dy);
    dx /= divisor;
    dy /= divisor;
    // One sign per direction gives a line and its reverse the same carrier.
    if (dx < 0 || (dx == 0 && dy < 0)) {
        dx = -dx;
        dy = -dy;
    }
    // The offset is the same for every point of the line. From (1, 1) to (7, 4) the direction is
    // (2, 1), the offset 1 from either end, and the interval 3 to 18.
    placed.Carrier = {dx, dy, static_cast<long long>(dx) * a.Y - static_cast<long long>(dy) * a.X,
                      shape.Style};
    placed.From = std::min(Along(placed.Carrier, a), Along(placed.Carrier, b));
    placed.To = std::max(Along(placed.Carrier, a), Along(placed.Carrier, b));
    return true;
}

// The pixel at a position along a carrier: the positions of its pixels are |d|^2 apart.
TPixel PixelAt(const TCarrier& carrier, long long position) {
    // Both divisions are exact because positions come from line ends on this same carrier:
    // position 18 with direction (2, 1) and offset 1 gives (35 / 5, 20 / 5) = (7, 4).
    const long long norm = static_cast<long long>(carrier.Dx) * carrier.Dx +
                           static_cast<long long>(carrier.Dy) * carrier.Dy;
    // p = position * d / |d|^2 + offset * n / |d|^2 with n = (-Dy, Dx) across the carrier.
    const long long x = (position * carrier.Dx - carrier.Offset * carrier.Dy) / norm;
    const long long y = (position * carrier.Dy + carrier.Offset * carrier.Dx) / norm;
    return {static_cast<int>(x), static_cast<int>(y)};
}

using TCover = std::map<TCarrier, std::vector<std::pair<long long, long long>>>;

TCover CoverOf(const std::vector<TShape>& shapes) {
    TCover cover;
    TPlaced placed;
    for (const TShape& shape : shapes) {
        if (Place(shape, placed)) {
            cover[placed.Carrier].emplace_back(placed.From, placed.To);
        }
    }
    for (auto& [carrier, runs] : cover) {
        // Uncovered sweeps each list once from low to high and relies on this order. Overlapping
        // runs stay unmerged.
        std::sort(runs.begin(), runs.end());
    }
    return cover;
}

// The pieces of `shapes` outside `cover`.
std::vector<TShape> Uncovered(const std::vector<TShape>& shapes, const TCover& cover) {
    std::vector<TShape> pieces;
    TPlaced placed;
    for (const TShape& shape : shapes) {
        if (!Place(shape, placed)) {
            continue;
        }
        // Start of the part not yet known to be covered. A line over 0 to 10 with runs 2 to 4 and
        // 3 to 6 leaves 0 to 2 and 6 to 10, so pieces share their end pixels with the runs.
        long long from = placed.From;
        const auto add = [&](long long to) {
            if (to > from) {
                pieces.push_back(Line(PixelAt(placed.Carrier, from), PixelAt(placed.Carrier, to),
                                      shape.Colour, shape.Style));
            }
        };
        const auto runs = cover.find(placed.Carrier);
        if (runs != cover.end()) {
            for (const auto& [runFrom, runTo] : runs->second) {
                if (runTo <= from || runFrom >= placed.To) {
                    continue;
                }
                add(std::min(runFrom, placed.To));
                // A run nested in an earlier one must not pull the start back.
                from = std::max(from, runTo);
            }
        }
        // Adds the tail after the last run, or the whole line if its carrier has no runs.
        add(placed.To);
    }
    return pieces;
}

} // namespace

TLineDifference CompareLines(const std::vector<TShape>& first, const std::vector<TShape>& second) {
    return {Uncovered(first, CoverOf(second)), Uncovered(second, CoverOf(first))};
}

std::vector<TShape> MovedToBottomLeft(const std::vector<TShape>& shapes, TPixel corner) {
    int left = INT_MAX;
    int bottom = INT_MIN;
    for (const TShape& shape : shapes) {
        for (const TPixel& point : shape.Points) {
            left = std::min(left, point.X);
            // Y grows downwards, so the bottom is the largest Y. It may come from a different
            // point than the left edge.
            bottom = std::max(bottom, point.Y);
        }
    }
    std::vector<TShape> moved = shapes;
    for (TShape& shape : moved) {
        for (TPixel& point : shape.Points) {
            // With left 5, bottom 20 and corner (0, 100), the point (7, 20) moves to (2, 100).
            point = {point.X - left + corner.X, point.Y - bottom + corner.Y};
        }
    }
    return moved;
}

} // namespace kubrix::drawing
