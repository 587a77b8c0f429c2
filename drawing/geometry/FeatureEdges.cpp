#include "drawing/geometry/FeatureEdges.h"

#include "drawing/geometry/Visibility.h"

#include <algorithm>

namespace kubrix::drawing {

namespace {

// Which of the directions around a segment (in cyclic order) lead into the solid.
std::vector<bool> SolidAround(const TBody& body, const TPoint3& point,
                              const std::vector<TVector3i>& directions) {
    std::vector<bool> solid;
    for (const auto& v : directions) {
        solid.push_back(IsSolidNear(body, point, v));
    }
    return solid;
}

// The surface is flat along a segment iff the solid around it is exactly a half-plane: half of
// the equal sectors, all consecutive. Empty or full means no surface at all.
bool IsFeature(const std::vector<bool>& solid) {
    const auto n = static_cast<int>(solid.size());
    const auto count = static_cast<int>(std::count(solid.begin(), solid.end(), true));
    if (count == 0 || count == n) {
        return false;
    }
    if (count != n / 2) {
        return true;
    }
    int changes = 0;
    for (int i = 0; i < n; ++i) {
        changes +=
            solid[static_cast<std::size_t>(i)] != solid[static_cast<std::size_t>((i + 1) % n)];
    }
    return changes != 2;
}

TVector3i Combine(int a, const TVector3i& u, int b, const TVector3i& v) {
    return {a * u[0] + b * v[0], a * u[1] + b * v[1], a * u[2] + b * v[2]};
}

TVector3i Unit(int axis) {
    TVector3i e{};
    e[axis] = 1;
    return e;
}

TSegment3 Canonical(TPoint3i a, TPoint3i b) {
    return a < b ? TSegment3{a, b} : TSegment3{b, a};
}

bool AnyWedgeOrSolid(const TBody& body, const TPoint3i& corner,
                     const std::vector<TPoint3i>& offsets, bool wedgesOnly) {
    return std::any_of(offsets.begin(), offsets.end(), [&](const TPoint3i& o) {
        const TCell c = body.At(corner[0] + o[0], corner[1] + o[1], corner[2] + o[2]);
        return wedgesOnly ? IsWedge(c) : c != TCell::Empty;
    });
}

// Unit cell edges along `axis`, tested at their midpoints, where only the planes containing the
// edge pass: eight 45-degree sectors around it.
void AddGridEdges(const TBody& body, int axis, std::vector<TSegment3>& out) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    const TVector3i eu = Unit(u);
    const TVector3i ev = Unit(v);
    std::vector<TVector3i> around;
    for (const auto& [a, b] :
         {std::pair{2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}}) {
        around.push_back(Combine(a, eu, b, ev));
    }
    std::vector<TPoint3i> cellsAround;
    for (int du : {-1, 0}) {
        for (int dv : {-1, 0}) {
            TPoint3i o{};
            o[u] = du;
            o[v] = dv;
            cellsAround.push_back(o);
        }
    }
    const std::array<int, 3> size{body.SizeX, body.SizeY, body.SizeZ};
    TPoint3i p{};
    for (p[axis] = 0; p[axis] < size[axis]; ++p[axis]) {
        for (p[u] = 0; p[u] <= size[u]; ++p[u]) {
            for (p[v] = 0; p[v] <= size[v]; ++p[v]) {
                if (!AnyWedgeOrSolid(body, p, cellsAround, false)) {
                    continue;
                }
                TPoint3 mid{TRational(p[0]), TRational(p[1]), TRational(p[2])};
                mid[axis] += TRational(1, 2);
                if (IsFeature(SolidAround(body, mid, around))) {
                    TPoint3i q = p;
                    ++q[axis];
                    out.push_back(Canonical(p, q));
                }
            }
        }
    }
}

// Diagonals of the unit faces normal to `axis`, tested a quarter along, clear of the crossing
// diagonal: only the face plane and the diagonal's own plane pass there, four quadrants.
void AddFaceDiagonals(const TBody& body, int axis, std::vector<TSegment3>& out) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    const TVector3i normal = Unit(axis);
    std::vector<TPoint3i> cellsBeside(2);
    cellsBeside[0][axis] = -1;
    const std::array<int, 3> size{body.SizeX, body.SizeY, body.SizeZ};
    TPoint3i p{};
    for (p[axis] = 0; p[axis] <= size[axis]; ++p[axis]) {
        for (p[u] = 0; p[u] < size[u]; ++p[u]) {
            for (p[v] = 0; p[v] < size[v]; ++p[v]) {
                if (!AnyWedgeOrSolid(body, p, cellsBeside, true)) {
                    continue;
                }
                for (int sign : {1, -1}) {
                    TPoint3i a = p;
                    TPoint3i b = p;
                    ++b[u];
                    (sign > 0 ? b : a)[v] += 1;
                    // Along the diagonal: eu + sign * ev; across it inside the face: eu - sign *
                    // ev.
                    const TVector3i across = Combine(1, Unit(u), -sign, Unit(v));
                    std::vector<TVector3i> around;
                    for (const auto& [s, t] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
                        around.push_back(Combine(s, normal, t, across));
                    }
                    TPoint3 quarter;
                    for (int i = 0; i < 3; ++i) {
                        quarter[i] = TRational(a[i]) + TRational(b[i] - a[i], 4);
                    }
                    if (IsFeature(SolidAround(body, quarter, around))) {
                        out.push_back(Canonical(a, b));
                    }
                }
            }
        }
    }
}

} // namespace

std::vector<TSegment3> FeatureEdges(const TBody& body) {
    std::vector<TSegment3> edges;
    for (int axis = 0; axis < 3; ++axis) {
        AddGridEdges(body, axis, edges);
        AddFaceDiagonals(body, axis, edges);
    }
    std::sort(edges.begin(), edges.end());
    return edges;
}

} // namespace kubrix::drawing
