#pragma once

#include "drawing/bitmap/Bitmap.h"
#include "drawing/geometry/Rational.h"

#include <string>
#include <vector>

namespace kubrix::drawing {

// A point of the picture plane in pixel units, x to the right, y downwards.
struct TPoint2 {
    TRational X;
    TRational Y;
    bool operator==(const TPoint2&) const = default;
    bool operator<(const TPoint2& o) const { return X != o.X ? X < o.X : Y < o.Y; }
};

// A straight line piece with from < to (lexicographically by x, then y).
struct TLine2 {
    TPoint2 From;
    TPoint2 To;
    TLineStyle Style = TLineStyle::Visible;
    bool operator==(const TLine2&) const = default;
    bool operator<(const TLine2& o) const {
        if (From != o.From) {
            return From < o.From;
        }
        return To != o.To ? To < o.To : Style < o.Style;
    }
};

std::string ToString(const TLine2& line);

// Canonical form of a set of pieces: collinear overlapping or touching pieces of one style
// merged into maximal runs, zero-length pieces dropped, hidden pieces cut where a visible piece
// covers them, sorted. Equal sets of drawn points give equal results whatever the order and
// direction of the input pieces.
std::vector<TLine2> MergeLines(const std::vector<TLine2>& pieces);

} // namespace kubrix::drawing
