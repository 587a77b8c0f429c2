#pragma once

#include "drawing/geometry/Rational.h"

#include <string>
#include <vector>

namespace kubrix::drawing {

enum class LineStyle { Visible, Hidden };

// A point of the picture plane in pixel units, x to the right, y downwards.
struct Point2 {
    Rational x;
    Rational y;
    bool operator==(const Point2&) const = default;
    bool operator<(const Point2& o) const { return x != o.x ? x < o.x : y < o.y; }
};

// A straight line piece with from < to (lexicographically by x, then y).
struct Line2 {
    Point2 from;
    Point2 to;
    LineStyle style = LineStyle::Visible;
    bool operator==(const Line2&) const = default;
    bool operator<(const Line2& o) const {
        if (from != o.from) {
            return from < o.from;
        }
        return to != o.to ? to < o.to : style < o.style;
    }
};

std::string ToString(const Line2& line);

// Canonical form of a set of pieces: collinear overlapping or touching pieces of one style
// merged into maximal runs, zero-length pieces dropped, hidden pieces cut where a visible piece
// covers them, sorted. Equal sets of drawn points give equal results whatever the order and
// direction of the input pieces.
std::vector<Line2> MergeLines(const std::vector<Line2>& pieces);

} // namespace kubrix::drawing
