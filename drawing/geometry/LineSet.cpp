#include "drawing/geometry/LineSet.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace kubrix::drawing {

namespace {

// A line in the plane by its primitive integer direction (a, b), pointing toward increasing x
// (or y when vertical), and c = a * y - b * x. Points on it are placed by tau = a * x + b * y.
struct LineKey {
    std::int64_t a;
    std::int64_t b;
    Rational c;
    bool operator<(const LineKey& o) const {
        if (a != o.a) {
            return a < o.a;
        }
        return b != o.b ? b < o.b : c < o.c;
    }
};

struct Interval {
    Rational from;
    Rational to;
};

struct Runs {
    std::vector<Interval> visible;
    std::vector<Interval> hidden;
};

LineKey KeyOf(const Point2& p, const Point2& q) {
    const Rational dx = q.x - p.x;
    const Rational dy = q.y - p.y;
    std::int64_t a = dx.Num() * dy.Den();
    std::int64_t b = dy.Num() * dx.Den();
    const std::int64_t g = std::gcd(a, b);
    a /= g;
    b /= g;
    if (a < 0 || (a == 0 && b < 0)) {
        a = -a;
        b = -b;
    }
    return {a, b, Rational(a) * p.y - Rational(b) * p.x};
}

Rational Tau(const LineKey& key, const Point2& p) {
    return Rational(key.a) * p.x + Rational(key.b) * p.y;
}

Point2 PointAt(const LineKey& key, const Rational& tau) {
    const Rational norm(key.a * key.a + key.b * key.b);
    return {(Rational(key.a) * tau - Rational(key.b) * key.c) / norm,
            (Rational(key.b) * tau + Rational(key.a) * key.c) / norm};
}

// Union of intervals; touching intervals join into one run.
std::vector<Interval> Union(std::vector<Interval> intervals) {
    std::sort(intervals.begin(), intervals.end(),
              [](const Interval& l, const Interval& r) { return l.from < r.from; });
    std::vector<Interval> merged;
    for (const auto& i : intervals) {
        if (!merged.empty() && i.from <= merged.back().to) {
            merged.back().to = std::max(merged.back().to, i.to);
        } else {
            merged.push_back(i);
        }
    }
    return merged;
}

// Parts of the (disjoint, sorted) hidden runs that no visible run covers.
std::vector<Interval> Subtract(const std::vector<Interval>& hidden,
                               const std::vector<Interval>& visible) {
    std::vector<Interval> rest;
    for (const auto& h : hidden) {
        Rational start = h.from;
        for (const auto& v : visible) {
            if (v.to <= start || v.from >= h.to) {
                continue;
            }
            if (v.from > start) {
                rest.push_back({start, v.from});
            }
            start = std::max(start, v.to);
        }
        if (start < h.to) {
            rest.push_back({start, h.to});
        }
    }
    return rest;
}

} // namespace

std::string ToString(const Line2& line) {
    return std::string(line.style == LineStyle::Visible ? "visible " : "hidden ") + "(" +
           line.from.x.ToString() + ", " + line.from.y.ToString() + ")-(" + line.to.x.ToString() +
           ", " + line.to.y.ToString() + ")";
}

std::vector<Line2> MergeLines(const std::vector<Line2>& pieces) {
    std::map<LineKey, Runs> lines;
    for (const auto& piece : pieces) {
        if (piece.from == piece.to) {
            continue;
        }
        const LineKey key = KeyOf(piece.from, piece.to);
        const Rational t0 = Tau(key, piece.from);
        const Rational t1 = Tau(key, piece.to);
        auto& runs = piece.style == LineStyle::Visible ? lines[key].visible : lines[key].hidden;
        runs.push_back({std::min(t0, t1), std::max(t0, t1)});
    }
    std::vector<Line2> result;
    for (auto& [key, runs] : lines) {
        const auto visible = Union(runs.visible);
        for (const auto& i : visible) {
            result.push_back({PointAt(key, i.from), PointAt(key, i.to), LineStyle::Visible});
        }
        for (const auto& i : Subtract(Union(runs.hidden), visible)) {
            result.push_back({PointAt(key, i.from), PointAt(key, i.to), LineStyle::Hidden});
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace kubrix::drawing
