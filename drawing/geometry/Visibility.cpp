#include "drawing/geometry/Visibility.h"

#include <algorithm>
#include <stdexcept>

namespace kubrix::drawing {

namespace {

// Normals of every plane family on which the solid's structure can change: cell faces and the
// face-diagonal planes of wedge slopes.
constexpr std::array<Vector3i, 9> kPlaneNormals{{
    {1, 0, 0},
    {0, 1, 0},
    {0, 0, 1},
    {1, 1, 0},
    {1, -1, 0},
    {1, 0, 1},
    {1, 0, -1},
    {0, 1, 1},
    {0, 1, -1},
}};

// (+-a, +-b, +-c) for every permutation (a, b, c) of (1, 2, 3): one direction inside each of the
// 48 chambers that these planes cut around any point.
std::vector<Vector3i> ChamberDirections() {
    std::vector<Vector3i> directions;
    std::array<int, 3> p{1, 2, 3};
    do {
        for (int signs = 0; signs < 8; ++signs) {
            directions.push_back({(signs & 1) ? -p[0] : p[0], (signs & 2) ? -p[1] : p[1],
                                  (signs & 4) ? -p[2] : p[2]});
        }
    } while (std::next_permutation(p.begin(), p.end()));
    return directions;
}

const std::vector<Vector3i> kChamberDirections = ChamberDirections();

Rational Dot(const Vector3i& n, const Point3& p) {
    return Rational(n[0]) * p[0] + Rational(n[1]) * p[1] + Rational(n[2]) * p[2];
}

int Dot(const Vector3i& a, const Vector3i& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Parameter at which the open ray point - t * direction leaves the grid box (0 if it starts on
// the box's border going out).
Rational ExitTime(const Body& body, const Point3& point, const Vector3i& direction) {
    const std::array<int, 3> size{body.sizeX, body.sizeY, body.sizeZ};
    std::optional<Rational> exit;
    for (int i = 0; i < 3; ++i) {
        if (direction[i] == 0) {
            continue;
        }
        const Rational t = direction[i] < 0
                               ? (Rational(size[i]) - point[i]) / Rational(-direction[i])
                               : point[i] / Rational(direction[i]);
        if (!exit || t < *exit) {
            exit = t;
        }
    }
    return exit ? std::max(*exit, Rational(0)) : Rational(0);
}

bool RayMeetsInterior(const Body& body, const Point3& point, const Vector3i& direction) {
    const Rational exit = ExitTime(body, point, direction);
    if (exit.Sign() == 0) {
        return false;
    }
    // Between consecutive plane crossings the ray stays inside one face of the plane
    // arrangement, where being interior does not change; one point per stretch decides.
    std::vector<Rational> stops{Rational(0), exit};
    for (const auto& n : kPlaneNormals) {
        const int slope = Dot(n, direction);
        if (slope == 0) {
            continue;
        }
        const Rational start = Dot(n, point);
        const Rational end = start - exit * Rational(slope);
        const Rational low = std::min(start, end);
        const Rational high = std::max(start, end);
        for (std::int64_t k = low.Floor() + 1; Rational(k) < high; ++k) {
            stops.push_back((start - Rational(k)) / Rational(slope));
        }
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        const Rational t = SimplestBetween(stops[i], stops[i + 1]);
        const Point3 q{point[0] - t * Rational(direction[0]), point[1] - t * Rational(direction[1]),
                       point[2] - t * Rational(direction[2])};
        if (IsInterior(body, q)) {
            return true;
        }
    }
    return false;
}

struct Point2i {
    std::int64_t x;
    std::int64_t y;
};

std::int64_t Cross(const Point2i& a, const Point2i& b) {
    return a.x * b.y - a.y * b.x;
}
Point2i Minus(const Point2i& a, const Point2i& b) {
    return {a.x - b.x, a.y - b.y};
}

// Integer projection along `direction`: two independent rows orthogonal to it, as small as the
// direction itself.
std::array<Vector3i, 2> ProjectionRows(const Vector3i& direction) {
    int k = 0;
    for (int i = 1; i < 3; ++i) {
        if (std::abs(direction[i]) > std::abs(direction[k])) {
            k = i;
        }
    }
    std::array<Vector3i, 2> rows{};
    int row = 0;
    for (int i = 0; i < 3; ++i) {
        if (i != k) {
            rows[row][i] = direction[k];
            rows[row][k] = -direction[i];
            ++row;
        }
    }
    return rows;
}

struct ProjectedEdge {
    Segment3 edge;
    Point2i a;
    Point2i b;
};

// Projected at twice the scale, so that face centres land on whole numbers too.
Point2i Project(const std::array<Vector3i, 2>& rows, const Point3i& p) {
    return {2 * Dot(rows[0], p), 2 * Dot(rows[1], p)};
}

bool IsDiagonal(const Segment3& edge) {
    int changed = 0;
    for (int i = 0; i < 3; ++i) {
        changed += edge.a[i] != edge.b[i];
    }
    return changed > 1;
}

// What the ray from a point can pass through where visibility may change: every edge, and the
// crossing of two diagonals of one face (a vertex of the surface that is no edge's end).
std::vector<ProjectedEdge> Outlines(const std::vector<ProjectedEdge>& edges) {
    std::vector<ProjectedEdge> outlines = edges;
    for (const auto& e : edges) {
        if (IsDiagonal(e.edge)) {
            const Point2i centre{(e.a.x + e.b.x) / 2, (e.a.y + e.b.y) / 2};
            outlines.push_back({e.edge, centre, centre});
        }
    }
    return outlines;
}

// Parameter of point p on segment a-b, known to be collinear with it.
Rational ParameterOn(const Point2i& a, const Point2i& b, const Point2i& p) {
    const Point2i ab = Minus(b, a);
    const Point2i ap = Minus(p, a);
    return Rational(ap.x * ab.x + ap.y * ab.y, ab.x * ab.x + ab.y * ab.y);
}

// Parameters in (0, 1) where the projection of `other` meets the projection of `edge`.
void AddCrossings(const ProjectedEdge& edge, const ProjectedEdge& other,
                  std::vector<Rational>& params) {
    const auto inside = [&](const Rational& t) {
        if (t.Sign() > 0 && t < Rational(1)) {
            params.push_back(t);
        }
    };
    const Point2i ab = Minus(edge.b, edge.a);
    const Point2i cd = Minus(other.b, other.a);
    const Point2i ac = Minus(other.a, edge.a);
    const std::int64_t denom = Cross(ab, cd);
    if (denom != 0) {
        const Rational s(Cross(ac, cd), denom);
        const Rational r(Cross(ac, ab), denom);
        if (r.Sign() >= 0 && r <= Rational(1)) {
            inside(s);
        }
        return;
    }
    // Parallel (or a point): only collinear endpoints can split.
    for (const Point2i& p : {other.a, other.b}) {
        if (Cross(ab, Minus(p, edge.a)) == 0) {
            inside(ParameterOn(edge.a, edge.b, p));
        }
    }
}

bool BoxesOverlap(const ProjectedEdge& e, const ProjectedEdge& f) {
    return std::max(e.a.x, e.b.x) >= std::min(f.a.x, f.b.x) &&
           std::max(f.a.x, f.b.x) >= std::min(e.a.x, e.b.x) &&
           std::max(e.a.y, e.b.y) >= std::min(f.a.y, f.b.y) &&
           std::max(f.a.y, f.b.y) >= std::min(e.a.y, e.b.y);
}

Point3 PointOn(const Segment3& edge, const Rational& t) {
    Point3 p;
    for (int i = 0; i < 3; ++i) {
        p[i] = Rational(edge.a[i]) + t * Rational(edge.b[i] - edge.a[i]);
    }
    return p;
}

} // namespace

bool IsSolidNear(const Body& body, const Point3& point, const Vector3i& step) {
    std::array<int, 3> cell{};
    for (int i = 0; i < 3; ++i) {
        if (!point[i].IsInteger()) {
            cell[i] = static_cast<int>(point[i].Floor());
        } else if (step[i] != 0) {
            cell[i] = static_cast<int>(point[i].Num()) - (step[i] < 0 ? 1 : 0);
        } else {
            throw std::logic_error("step runs along a cell face");
        }
    }
    const Cell c = body.At(cell[0], cell[1], cell[2]);
    if (!IsWedge(c)) {
        return c == Cell::Cube;
    }
    // The slope plane passes through the cell's centre: n . (2 * local - 1) = 0.
    const Vector3i n = SlopeNormal(c);
    Rational side;
    for (int i = 0; i < 3; ++i) {
        side += Rational(n[i]) * (Rational(2) * (point[i] - Rational(cell[i])) - Rational(1));
    }
    if (side.Sign() != 0) {
        return side.Sign() < 0;
    }
    const int along = Dot(n, step);
    if (along == 0) {
        throw std::logic_error("step runs along a wedge slope");
    }
    return along < 0;
}

bool IsInterior(const Body& body, const Point3& point) {
    return std::all_of(kChamberDirections.begin(), kChamberDirections.end(),
                       [&](const Vector3i& v) { return IsSolidNear(body, point, v); });
}

std::vector<EdgePiece> SplitByVisibility(const Body& body, const std::vector<Segment3>& edges,
                                         const Vector3i& direction) {
    const auto rows = ProjectionRows(direction);
    std::vector<ProjectedEdge> projected;
    projected.reserve(edges.size());
    for (const auto& edge : edges) {
        projected.push_back({edge, Project(rows, edge.a), Project(rows, edge.b)});
    }
    const auto outlines = Outlines(projected);
    std::vector<EdgePiece> pieces;
    std::vector<Rational> params;
    for (const auto& e : projected) {
        if (e.a.x == e.b.x && e.a.y == e.b.y) {
            continue;
        }
        params.assign({Rational(0), Rational(1)});
        for (const auto& f : outlines) {
            if (BoxesOverlap(e, f)) {
                AddCrossings(e, f, params);
            }
        }
        std::sort(params.begin(), params.end());
        params.erase(std::unique(params.begin(), params.end()), params.end());
        for (std::size_t i = 0; i + 1 < params.size(); ++i) {
            const Point3 probe = PointOn(e.edge, SimplestBetween(params[i], params[i + 1]));
            const bool visible = !RayMeetsInterior(body, probe, direction);
            if (!pieces.empty() && pieces.back().edge == e.edge &&
                pieces.back().visible == visible) {
                pieces.back().t1 = params[i + 1];
            } else {
                pieces.push_back({e.edge, params[i], params[i + 1], visible});
            }
        }
    }
    return pieces;
}

} // namespace kubrix::drawing
