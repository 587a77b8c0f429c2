#include "drawing/solid/Solid.h"

#include <algorithm>
#include <numeric>

namespace kubrix::drawing {

namespace {

// The corners of the unit cell, as 0/1 offsets, in order around each of its six faces: face
// 2 * axis + side lies at offset `side` along `axis`.
std::array<TPoint3i, 4> FaceCorners(int axis, int side) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    std::array<TPoint3i, 4> corners{};
    const int around[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        corners[static_cast<std::size_t>(i)][static_cast<std::size_t>(axis)] = side;
        corners[static_cast<std::size_t>(i)][static_cast<std::size_t>(u)] = around[i][0];
        corners[static_cast<std::size_t>(i)][static_cast<std::size_t>(v)] = around[i][1];
    }
    return corners;
}

// Twice the signed distance of a corner from the wedge's slope, in units of the normal: a corner
// belongs to the wedge where it is not positive.
int SlopeSide(const TVector3i& normal, const TPoint3i& corner) {
    int side = 0;
    for (std::size_t a = 0; a < 3; ++a) {
        side += normal[a] * (2 * corner[a] - 1);
    }
    return side;
}

bool InCell(TCell cell, const TPoint3i& corner) {
    return cell == TCell::Cube || SlopeSide(SlopeNormal(cell), corner) <= 0;
}

// The part of a cell's face (axis, side) that its solid covers, as 0/1 offsets in order around
// it: 4 corners, 3 for a wedge's triangle, fewer where it covers only an edge.
std::vector<TPoint3i> CoveredFace(TCell cell, int axis, int side) {
    std::vector<TPoint3i> covered;
    for (const TPoint3i& corner : FaceCorners(axis, side)) {
        if (InCell(cell, corner)) {
            covered.push_back(corner);
        }
    }
    return covered;
}

// A wedge's slope: the four corners on it, in order around it.
std::vector<TPoint3i> SlopeFace(TCell cell) {
    const TVector3i normal = SlopeNormal(cell);
    std::vector<TPoint3i> corners;
    for (int i = 0; i < 8; ++i) {
        const TPoint3i corner{i & 1, (i >> 1) & 1, (i >> 2) & 1};
        if (SlopeSide(normal, corner) == 0) {
            corners.push_back(corner);
        }
    }
    // The slope is a rectangle across the cell: opposite corners differ in all three
    // coordinates, neighbours in fewer. Put the corner opposite the first third.
    const auto opposite = [&](const TPoint3i& corner) {
        return corner[0] != corners[0][0] && corner[1] != corners[0][1] &&
               corner[2] != corners[0][2];
    };
    std::iter_swap(corners.begin() + 2, std::find_if(corners.begin(), corners.end(), opposite));
    return corners;
}

TPoint3i Moved(const TPoint3i& corner, int x, int y, int z) {
    return {corner[0] + x, corner[1] + y, corner[2] + z};
}

std::vector<TPoint3i> Translated(const std::vector<TPoint3i>& corners, int x, int y, int z) {
    std::vector<TPoint3i> moved;
    for (const TPoint3i& corner : corners) {
        moved.push_back(Moved(corner, x, y, z));
    }
    return moved;
}

// Whether the neighbour's face covers all of the cell's face on their common plane.
bool Covers(const std::vector<TPoint3i>& neighbour, const std::vector<TPoint3i>& own) {
    return neighbour.size() == 4 ||
           (neighbour.size() == own.size() &&
            std::all_of(own.begin(), own.end(), [&](const TPoint3i& corner) {
                return std::find(neighbour.begin(), neighbour.end(), corner) != neighbour.end();
            }));
}

std::vector<TSegment3> EdgesAlong(const std::vector<TPoint3i>& corners,
                                  const std::vector<TSegment3>& edges) {
    std::vector<TSegment3> along;
    const auto isCorner = [&](const TPoint3i& point) {
        return std::find(corners.begin(), corners.end(), point) != corners.end();
    };
    for (const TSegment3& edge : edges) {
        if (isCorner(edge.A) && isCorner(edge.B)) {
            along.push_back(edge);
        }
    }
    return along;
}

} // namespace

TSolid MakeSolid(const TBody& body) {
    TSolid solid;
    solid.Edges = FeatureEdges(body);
    solid.Box = OccupiedBox(body);
    for (int z = 0; z < body.SizeZ; ++z) {
        for (int y = 0; y < body.SizeY; ++y) {
            for (int x = 0; x < body.SizeX; ++x) {
                const TCell cell = body.At(x, y, z);
                if (cell == TCell::Empty) {
                    continue;
                }
                TSolidCell& solidCell = solid.Cells.emplace_back(TSolidCell{{x, y, z}, {}});
                const auto addFace = [&](const std::vector<TPoint3i>& offsets, TVector3i normal) {
                    const std::vector<TPoint3i> corners = Translated(offsets, x, y, z);
                    solidCell.Faces.push_back({corners, normal, EdgesAlong(corners, solid.Edges)});
                };
                for (int axis = 0; axis < 3; ++axis) {
                    for (int side = 0; side < 2; ++side) {
                        const std::vector<TPoint3i> own = CoveredFace(cell, axis, side);
                        if (own.size() < 3) {
                            continue;
                        }
                        TPoint3i step{};
                        step[static_cast<std::size_t>(axis)] = side == 0 ? -1 : 1;
                        const TCell next = body.At(x + step[0], y + step[1], z + step[2]);
                        // The neighbour's face on the common plane, in the cell's offsets.
                        std::vector<TPoint3i> theirs;
                        if (next != TCell::Empty) {
                            theirs = Translated(CoveredFace(next, axis, 1 - side), step[0], step[1],
                                                step[2]);
                        }
                        if (!Covers(theirs, own)) {
                            addFace(own, step);
                        }
                    }
                }
                if (IsWedge(cell)) {
                    addFace(SlopeFace(cell), SlopeNormal(cell));
                }
            }
        }
    }
    return solid;
}

std::vector<std::size_t> PaintingOrder(const TSolid& solid,
                                       const std::array<double, 3>& direction) {
    std::vector<std::size_t> order(solid.Cells.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Nearness along each axis: a cell further toward the viewer than another on every axis
    // where they differ may hide it, never the reverse.
    const auto nearness = [&](std::size_t cell) {
        std::array<int, 3> key{};
        for (std::size_t a = 0; a < 3; ++a) {
            const int at = solid.Cells[cell].At[a];
            key[a] = direction[a] >= 0 ? -at : at;
        }
        return key;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return nearness(a) < nearness(b); });
    return order;
}

bool FacesViewer(const TSolidFace& face, const std::array<double, 3>& direction) {
    double dot = 0;
    for (std::size_t a = 0; a < 3; ++a) {
        dot += face.Normal[a] * direction[a];
    }
    return dot < -1e-9;
}

} // namespace kubrix::drawing
