#include "drawing/geometry/Visibility.h"

#include <algorithm>
#include <stdexcept>

namespace kubrix::drawing {

namespace {

// Normals of every plane family on which the solid's structure can change: cell faces and the
// face-diagonal planes of wedge slopes.
constexpr std::array<TVector3i, 9> kPlaneNormals{{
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
std::vector<TVector3i> ChamberDirections() {
    std::vector<TVector3i> directions;
    std::array<int, 3> p{1, 2, 3};
    do {
        for (int signs = 0; signs < 8; ++signs) {
            directions.push_back({(signs & 1) ? -p[0] : p[0], (signs & 2) ? -p[1] : p[1],
                                  (signs & 4) ? -p[2] : p[2]});
        }
    } while (std::next_permutation(p.begin(), p.end()));
    return directions;
}

const std::vector<TVector3i> kChamberDirections = ChamberDirections();

TRational Dot(const TVector3i& n, const TPoint3& p) {
    return TRational(n[0]) * p[0] + TRational(n[1]) * p[1] + TRational(n[2]) * p[2];
}

int Dot(const TVector3i& a, const TVector3i& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Parameter at which the open ray point - t * direction leaves the grid box (0 if it starts on
// the box's border going out).
TRational ExitTime(const TBody& body, const TPoint3& point, const TVector3i& direction) {
    const std::array<int, 3> size{body.SizeX, body.SizeY, body.SizeZ};
    std::optional<TRational> exit;
    for (int i = 0; i < 3; ++i) {
        if (direction[i] == 0) {
            continue;
        }
        const TRational t = direction[i] < 0
                                ? (TRational(size[i]) - point[i]) / TRational(-direction[i])
                                : point[i] / TRational(direction[i]);
        if (!exit || t < *exit) {
            exit = t;
        }
    }
    return exit ? std::max(*exit, TRational(0)) : TRational(0);
}

bool RayMeetsInterior(const TBody& body, const TPoint3& point, const TVector3i& direction) {
    const TRational exit = ExitTime(body, point, direction);
    if (exit.Sign() == 0) {
        return false;
    }
    // Between consecutive plane crossings the ray stays inside one face of the plane
    // arrangement, where being interior does not change; one point per stretch decides.
    std::vector<TRational> stops{TRational(0), exit};
    for (const auto& n : kPlaneNormals) {
        const int slope = Dot(n, direction);
        if (slope == 0) {
            continue;
        }
        const TRational start = Dot(n, point);
        const TRational end = start - exit * TRational(slope);
        const TRational low = std::min(start, end);
        const TRational high = std::max(start, end);
        for (std::int64_t k = low.Floor() + 1; TRational(k) < high; ++k) {
            stops.push_back((start - TRational(k)) / TRational(slope));
        }
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        const TRational t = SimplestBetween(stops[i], stops[i + 1]);
        const TPoint3 q{point[0] - t * TRational(direction[0]),
                        point[1] - t * TRational(direction[1]),
                        point[2] - t * TRational(direction[2])};
        if (IsInterior(body, q)) {
            return true;
        }
    }
    return false;
}

struct TPoint2i {
    std::int64_t X;
    std::int64_t Y;
};

std::int64_t Cross(const TPoint2i& a, const TPoint2i& b) {
    return a.X * b.Y - a.Y * b.X;
}
TPoint2i Minus(const TPoint2i& a, const TPoint2i& b) {
    return {a.X - b.X, a.Y - b.Y};
}

// Integer projection along `direction`: two independent rows orthogonal to it, as small as the
// direction itself.
std::array<TVector3i, 2> ProjectionRows(const TVector3i& direction) {
    int k = 0;
    for (int i = 1; i < 3; ++i) {
        if (std::abs(direction[i]) > std::abs(direction[k])) {
            k = i;
        }
    }
    std::array<TVector3i, 2> rows{};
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

struct TProjectedEdge {
    TSegment3 Edge;
    TPoint2i A;
    TPoint2i B;
};

// Projected at twice the scale, so that face centres land on whole numbers too.
TPoint2i Project(const std::array<TVector3i, 2>& rows, const TPoint3i& p) {
    return {2 * Dot(rows[0], p), 2 * Dot(rows[1], p)};
}

bool IsDiagonal(const TSegment3& edge) {
    int changed = 0;
    for (int i = 0; i < 3; ++i) {
        changed += edge.A[i] != edge.B[i];
    }
    return changed > 1;
}

// What the ray from a point can pass through where visibility may change: every edge, and the
// crossing of two diagonals of one face (a vertex of the surface that is no edge's end).
std::vector<TProjectedEdge> Outlines(const std::vector<TProjectedEdge>& edges) {
    std::vector<TProjectedEdge> outlines = edges;
    for (const auto& e : edges) {
        if (IsDiagonal(e.Edge)) {
            const TPoint2i centre{(e.A.X + e.B.X) / 2, (e.A.Y + e.B.Y) / 2};
            outlines.push_back({e.Edge, centre, centre});
        }
    }
    return outlines;
}

// Parameter of point p on segment a-b, known to be collinear with it.
TRational ParameterOn(const TPoint2i& a, const TPoint2i& b, const TPoint2i& p) {
    const TPoint2i ab = Minus(b, a);
    const TPoint2i ap = Minus(p, a);
    return TRational(ap.X * ab.X + ap.Y * ab.Y, ab.X * ab.X + ab.Y * ab.Y);
}

// Parameters in (0, 1) where the projection of `other` meets the projection of `edge`.
void AddCrossings(const TProjectedEdge& edge, const TProjectedEdge& other,
                  std::vector<TRational>& params) {
    const auto inside = [&](const TRational& t) {
        if (t.Sign() > 0 && t < TRational(1)) {
            params.push_back(t);
        }
    };
    const TPoint2i ab = Minus(edge.B, edge.A);
    const TPoint2i cd = Minus(other.B, other.A);
    const TPoint2i ac = Minus(other.A, edge.A);
    const std::int64_t denom = Cross(ab, cd);
    if (denom != 0) {
        const TRational s(Cross(ac, cd), denom);
        const TRational r(Cross(ac, ab), denom);
        if (r.Sign() >= 0 && r <= TRational(1)) {
            inside(s);
        }
        return;
    }
    // Parallel (or a point): only collinear endpoints can split.
    for (const TPoint2i& p : {other.A, other.B}) {
        if (Cross(ab, Minus(p, edge.A)) == 0) {
            inside(ParameterOn(edge.A, edge.B, p));
        }
    }
}

bool BoxesOverlap(const TProjectedEdge& e, const TProjectedEdge& f) {
    return std::max(e.A.X, e.B.X) >= std::min(f.A.X, f.B.X) &&
           std::max(f.A.X, f.B.X) >= std::min(e.A.X, e.B.X) &&
           std::max(e.A.Y, e.B.Y) >= std::min(f.A.Y, f.B.Y) &&
           std::max(f.A.Y, f.B.Y) >= std::min(e.A.Y, e.B.Y);
}

TPoint3 PointOn(const TSegment3& edge, const TRational& t) {
    TPoint3 p;
    for (int i = 0; i < 3; ++i) {
        p[i] = TRational(edge.A[i]) + t * TRational(edge.B[i] - edge.A[i]);
    }
    return p;
}

} // namespace

bool IsSolidNear(const TBody& body, const TPoint3& point, const TVector3i& step) {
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
    const TCell c = body.At(cell[0], cell[1], cell[2]);
    if (!IsWedge(c)) {
        return c == TCell::Cube;
    }
    // The slope plane passes through the cell's centre: n . (2 * local - 1) = 0.
    const TVector3i n = SlopeNormal(c);
    TRational side;
    for (int i = 0; i < 3; ++i) {
        side += TRational(n[i]) * (TRational(2) * (point[i] - TRational(cell[i])) - TRational(1));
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

bool IsInterior(const TBody& body, const TPoint3& point) {
    return std::all_of(kChamberDirections.begin(), kChamberDirections.end(),
                       [&](const TVector3i& v) { return IsSolidNear(body, point, v); });
}

std::vector<TEdgePiece> SplitByVisibility(const TBody& body, const std::vector<TSegment3>& edges,
                                          const TVector3i& direction) {
    const auto rows = ProjectionRows(direction);
    std::vector<TProjectedEdge> projected;
    projected.reserve(edges.size());
    for (const auto& edge : edges) {
        projected.push_back({edge, Project(rows, edge.A), Project(rows, edge.B)});
    }
    const auto outlines = Outlines(projected);
    std::vector<TEdgePiece> pieces;
    std::vector<TRational> params;
    for (const auto& e : projected) {
        if (e.A.X == e.B.X && e.A.Y == e.B.Y) {
            continue;
        }
        params.assign({TRational(0), TRational(1)});
        for (const auto& f : outlines) {
            if (BoxesOverlap(e, f)) {
                AddCrossings(e, f, params);
            }
        }
        std::sort(params.begin(), params.end());
        params.erase(std::unique(params.begin(), params.end()), params.end());
        for (std::size_t i = 0; i + 1 < params.size(); ++i) {
            const TPoint3 probe = PointOn(e.Edge, SimplestBetween(params[i], params[i + 1]));
            const bool visible = !RayMeetsInterior(body, probe, direction);
            if (!pieces.empty() && pieces.back().Edge == e.Edge &&
                pieces.back().Visible == visible) {
                pieces.back().T1 = params[i + 1];
            } else {
                pieces.push_back({e.Edge, params[i], params[i + 1], visible});
            }
        }
    }
    return pieces;
}

} // namespace kubrix::drawing
