/*
 * Reduces line pieces to one canonical list. MergeLines files each piece of nonzero length under
 * the infinite line it lies on, as an interval of the position tau, so that merging happens in one
 * dimension. Per line the visible intervals are joined first, because the joined hidden ones are
 * then cut against them. What remains is mapped back to points and sorted.
 */
#include "drawing/geometry/LineSet.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace kubrix::drawing {

namespace {

// A line in the plane by its primitive integer direction (a, b), pointing toward increasing x
// (or y when vertical), and c = a * y - b * x. Points on it are placed by tau = a * x + b * y.
struct TLineKey {
    std::int64_t A;
    std::int64_t B;
    TRational C;
    bool operator<(const TLineKey& o) const {
        if (A != o.A) {
            return A < o.A;
        }
        return B != o.B ? B < o.B : C < o.C;
    }
};

struct TInterval {
    TRational From;
    TRational To;
};

struct TRuns {
    std::vector<TInterval> Visible;
    std::vector<TInterval> Hidden;
};

// Needs p != q, otherwise g is zero. Multiplying (dx, dy) by both denominators makes it integer
// without turning it, and the sign rule gives both drawing directions one key: (0, 1)-(4, 3) and
// its reverse both yield a = 2, b = 1, c = 2.
TLineKey KeyOf(const TPoint2& p, const TPoint2& q) {
    const TRational dx = q.X - p.X;
    const TRational dy = q.Y - p.Y;
    std::int64_t a = dx.Num() * dy.Den();
    std::int64_t b = dy.Num() * dx.Den();
    const std::int64_t g = std::gcd(a, b);
    a /= g;
    b /= g;
    if (a < 0 || (a == 0 && b < 0)) {
        a = -a;
        b = -b;
    }
    return {a, b, TRational(a) * p.Y - TRational(b) * p.X};
}

TRational Tau(const TLineKey& key, const TPoint2& p) {
    return TRational(key.A) * p.X + TRational(key.B) * p.Y;
}

// Inverse of Tau: solves a * x + b * y = tau together with a * y - b * x = c. The key (2, 1, 2)
// with tau = 11 gives ((22 - 2) / 5, (11 + 4) / 5) = (4, 3).
TPoint2 PointAt(const TLineKey& key, const TRational& tau) {
    const TRational norm(key.A * key.A + key.B * key.B);
    return {(TRational(key.A) * tau - TRational(key.B) * key.C) / norm,
            (TRational(key.B) * tau + TRational(key.A) * key.C) / norm};
}

// Union of intervals; touching intervals join into one run.
std::vector<TInterval> Union(std::vector<TInterval> intervals) {
    std::sort(intervals.begin(), intervals.end(),
              [](const TInterval& l, const TInterval& r) { return l.From < r.From; });
    std::vector<TInterval> merged;
    for (const auto& i : intervals) {
        // With sorted starts only the last run can still grow. The max keeps its end when a
        // shorter interval lies inside it: [0, 4], [1, 2], [4, 6] give [0, 6].
        if (!merged.empty() && i.From <= merged.back().To) {
            merged.back().To = std::max(merged.back().To, i.To);
        } else {
            merged.push_back(i);
        }
    }
    return merged;
}

// Parts of the (disjoint, sorted) hidden runs that no visible run covers.
std::vector<TInterval> Subtract(const std::vector<TInterval>& hidden,
                                const std::vector<TInterval>& visible) {
    std::vector<TInterval> rest;
    for (const auto& h : hidden) {
        // The left end of what is still uncovered; it only moves right, which relies on visible
        // being sorted too. Hidden [0, 10] with visible [2, 3] and [5, 12] leaves [0, 2] and [3,
        // 5]; start is then 12, so no tail follows.
        TRational start = h.From;
        for (const auto& v : visible) {
            if (v.To <= start || v.From >= h.To) {
                continue;
            }
            if (v.From > start) {
                rest.push_back({start, v.From});
            }
            start = std::max(start, v.To);
        }
        if (start < h.To) {
            rest.push_back({start, h.To});
        }
    }
    return rest;
}

} // namespace

std::string ToString(const TLine2& line) {
    return std::string(line.Style == TLineStyle::Visible ? "visible " : "hidden ") + "(" +
           line.From.X.ToString() + ", " + line.From.Y.ToString() + ")-(" + line.To.X.ToString() +
           ", " + line.To.Y.ToString() + ")";
}

std::vector<TLine2> MergeLines(const std::vector<TLine2>& pieces) {
    std::map<TLineKey, TRuns> lines;
    for (const auto& piece : pieces) {
        if (piece.From == piece.To) {
            continue;
        }
        const TLineKey key = KeyOf(piece.From, piece.To);
        const TRational t0 = Tau(key, piece.From);
        const TRational t1 = Tau(key, piece.To);
        auto& runs = piece.Style == TLineStyle::Visible ? lines[key].Visible : lines[key].Hidden;
        runs.push_back({std::min(t0, t1), std::max(t0, t1)});
    }
    std::vector<TLine2> result;
    for (auto& [key, runs] : lines) {
        const auto visible = Union(runs.Visible);
        for (const auto& i : visible) {
            result.push_back({PointAt(key, i.From), PointAt(key, i.To), TLineStyle::Visible});
        }
        for (const auto& i : Subtract(Union(runs.Hidden), visible)) {
            result.push_back({PointAt(key, i.From), PointAt(key, i.To), TLineStyle::Hidden});
        }
    }
    // The map yields lines in key order, which is not the order of their points.
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace kubrix::drawing
