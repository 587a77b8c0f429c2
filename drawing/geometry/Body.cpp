/*
 * Implements the cell grid that bodies are made of: the table of cell kinds, access to single
 * cells, copies with changes, and the check that a body is valid. The table kCells drives the code
 * lookups, the mirroring and the geometry, since a wedge is fully described by its slope normal.
 * BodyDefect ties the rest together: it takes the occupied box first and then floods through
 * shared faces. That order matters, because the flood needs at least one non-empty cell to start
 * from.
 */
#include "drawing/geometry/Body.h"

#include <algorithm>
#include <queue>
#include <stdexcept>

namespace kubrix::drawing {

namespace {

struct TCellInfo {
    TCell Cell;
    std::string_view Code;
    std::array<int, 3> SlopeNormal;
};

// The rows must stand in the order of the enum, because Info uses the enum value as the index.
constexpr std::array<TCellInfo, kCellKinds> kCells{{
    {TCell::Empty, "..", {0, 0, 0}},
    {TCell::Cube, "##", {0, 0, 0}},
    {TCell::UF, "UF", {0, -1, 1}},
    {TCell::UB, "UB", {0, 1, 1}},
    {TCell::UL, "UL", {-1, 0, 1}},
    {TCell::UR, "UR", {1, 0, 1}},
    {TCell::DF, "DF", {0, -1, -1}},
    {TCell::DB, "DB", {0, 1, -1}},
    {TCell::DL, "DL", {-1, 0, -1}},
    {TCell::DR, "DR", {1, 0, -1}},
    {TCell::FL, "FL", {-1, -1, 0}},
    {TCell::FR, "FR", {1, -1, 0}},
    {TCell::BL, "BL", {-1, 1, 0}},
    {TCell::BR, "BR", {1, 1, 0}},
}};

const TCellInfo& Info(TCell cell) {
    return kCells[static_cast<std::size_t>(cell)];
}

// Which of the four quarter triangles of a cell face (cut by both face diagonals) the cell's
// solid covers, as a bit mask; `axis` is the face normal's axis, `side` 0 or 1. Points are in
// tenths of a cell so that no quarter's test point lies on a slope.
int FaceQuarters(TCell cell, int axis, int side) {
    if (cell == TCell::Empty) {
        return 0;
    }
    if (cell == TCell::Cube) {
        return 0xF;
    }
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    constexpr std::array<std::array<int, 2>, 4> kQuarterPoints{{{5, 2}, {8, 5}, {5, 8}, {2, 5}}};
    const auto& n = Info(cell).SlopeNormal;
    int mask = 0;
    for (int q = 0; q < 4; ++q) {
        std::array<int, 3> p{};
        p[axis] = side * 10;
        p[u] = kQuarterPoints[q][0];
        p[v] = kQuarterPoints[q][1];
        // The slope plane passes through the cell's centre (5, 5, 5) and the normal points out of
        // the solid, so a negative value lies inside.
        const int s = n[0] * (p[0] - 5) + n[1] * (p[1] - 5) + n[2] * (p[2] - 5);
        if (s < 0) {
            mask |= 1 << q;
        }
    }
    return mask;
}

// The cell at `lower` and its neighbour one step up the axis. Both masks use the same u and v, so
// a common bit is a common piece of face. Along x, UF (3) next to UB (9) share bit 0 and connect;
// UF (3) next to DB (12) touch only along a line and do not.
bool ConnectedThroughFace(const TBody& body, std::array<int, 3> lower, int axis) {
    std::array<int, 3> upper = lower;
    ++upper[axis];
    const TCell a = body.At(lower[0], lower[1], lower[2]);
    const TCell b = body.At(upper[0], upper[1], upper[2]);
    return (FaceQuarters(a, axis, 1) & FaceQuarters(b, axis, 0)) != 0;
}

// Flood fill from the first non-empty cell, which must exist. The body is connected when the fill
// reaches as many cells as are non-empty.
bool IsConnected(const TBody& body) {
    std::vector<char> seen(body.Cells.size(), 0);
    const auto index = [&](const std::array<int, 3>& p) {
        return static_cast<std::size_t>((p[2] * body.SizeY + p[1]) * body.SizeX + p[0]);
    };
    const auto first = std::find_if(body.Cells.begin(), body.Cells.end(),
                                    [](TCell c) { return c != TCell::Empty; });
    const auto firstIndex = static_cast<int>(first - body.Cells.begin());
    std::queue<std::array<int, 3>> todo;
    // Undoes the index formula above. In a grid 4 wide and 3 deep, index 17 is x = 17 % 4 = 1, y =
    // 4 % 3 = 1, z = 17 / 12 = 1.
    todo.push({firstIndex % body.SizeX, firstIndex / body.SizeX % body.SizeY,
               firstIndex / (body.SizeX * body.SizeY)});
    seen[index(todo.front())] = 1;
    std::size_t reached = 1;
    while (!todo.empty()) {
        const auto p = todo.front();
        todo.pop();
        for (int axis = 0; axis < 3; ++axis) {
            for (int step : {-1, 1}) {
                auto q = p;
                q[axis] += step;
                // The bounds test has to come first, since index(q) is meaningless outside the
                // grid.
                if (!body.Contains(q[0], q[1], q[2]) || seen[index(q)]) {
                    continue;
                }
                // The lower cell of the pair is p when stepping up and q when stepping down. Empty
                // cells have mask 0 and are therefore not entered, so `reached` counts solid cells
                // only.
                if (ConnectedThroughFace(body, step > 0 ? p : q, axis)) {
                    // Marked when queued, not when taken out, so a cell with several reached
                    // neighbours is counted once.
                    seen[index(q)] = 1;
                    ++reached;
                    todo.push(q);
                }
            }
        }
    }
    const auto solid = static_cast<std::size_t>(std::count_if(
        body.Cells.begin(), body.Cells.end(), [](TCell c) { return c != TCell::Empty; }));
    return reached == solid;
}

} // namespace

std::string_view CellCode(TCell cell) {
    return Info(cell).Code;
}

// The match is exact, including case; an unknown code gives nullopt.
std::optional<TCell> CellFromCode(std::string_view code) {
    for (const auto& info : kCells) {
        if (info.Code == code) {
            return info.Cell;
        }
    }
    return std::nullopt;
}

bool IsWedge(TCell cell) {
    return cell != TCell::Empty && cell != TCell::Cube;
}

std::array<int, 3> SlopeNormal(TCell cell) {
    return Info(cell).SlopeNormal;
}

// Finds the wedge whose normal has x negated: UL (-1, 0, 1) becomes UR (1, 0, 1), while UF with x
// = 0 finds itself. The IsWedge test keeps Cube out of the search; its zero normal would otherwise
// match Empty, the first row.
TCell MirroredCell(TCell cell) {
    auto normal = SlopeNormal(cell);
    normal[0] = -normal[0];
    for (const auto& info : kCells) {
        if (IsWedge(info.Cell) && info.SlopeNormal == normal) {
            return info.Cell;
        }
    }
    return cell;
}

bool TBody::Contains(int x, int y, int z) const {
    return x >= 0 && y >= 0 && z >= 0 && x < SizeX && y < SizeY && z < SizeZ;
}

TCell TBody::At(int x, int y, int z) const {
    if (!Contains(x, y, z)) {
        return TCell::Empty;
    }
    return Cells[static_cast<std::size_t>((z * SizeY + y) * SizeX + x)];
}

void TBody::Set(int x, int y, int z, TCell cell) {
    if (!Contains(x, y, z)) {
        throw std::out_of_range("cell (" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                                std::to_string(z) + ") lies outside body " + Name);
    }
    Cells[static_cast<std::size_t>((z * SizeY + y) * SizeX + x)] = cell;
}

// A size of 0 is allowed and gives a grid without cells. The factors are widened before
// multiplying, so the product is not computed in int.
TBody MakeBody(std::string name, int sizeX, int sizeY, int sizeZ) {
    if (sizeX < 0 || sizeY < 0 || sizeZ < 0) {
        throw std::invalid_argument("negative body size");
    }
    TBody body{std::move(name), sizeX, sizeY, sizeZ, {}};
    body.Cells.assign(static_cast<std::size_t>(sizeX) * static_cast<std::size_t>(sizeY) *
                          static_cast<std::size_t>(sizeZ),
                      TCell::Empty);
    return body;
}

TBody Mirrored(const TBody& body) {
    TBody mirrored = MakeBody(body.Name, body.SizeX, body.SizeY, body.SizeZ);
    for (int z = 0; z < body.SizeZ; ++z) {
        for (int y = 0; y < body.SizeY; ++y) {
            for (int x = 0; x < body.SizeX; ++x) {
                // Position and shape both flip: in a grid 4 wide, a UL at x = 0 becomes a UR at x
                // = 3.
                mirrored.Set(body.SizeX - 1 - x, y, z, MirroredCell(body.At(x, y, z)));
            }
        }
    }
    return mirrored;
}

TBody WithCell(const TBody& body, int x, int y, int z, TCell cell) {
    TBody changed = body;
    changed.Set(x, y, z, cell);
    return changed;
}

TBody Renamed(const TBody& body, std::string name) {
    TBody renamed = body;
    renamed.Name = std::move(name);
    return renamed;
}

TCellBox OccupiedBox(const TBody& body) {
    // Starts inside out, with the minima at the far end and the maxima at 0, so the first cell
    // found sets all six bounds. A single cell at (2, 0, 1) gives [2, 3) x [0, 1) x [1, 2).
    TCellBox box{body.SizeX, body.SizeY, body.SizeZ, 0, 0, 0};
    for (int z = 0; z < body.SizeZ; ++z) {
        for (int y = 0; y < body.SizeY; ++y) {
            for (int x = 0; x < body.SizeX; ++x) {
                if (body.At(x, y, z) != TCell::Empty) {
                    box.MinX = std::min(box.MinX, x);
                    box.MinY = std::min(box.MinY, y);
                    box.MinZ = std::min(box.MinZ, z);
                    box.MaxX = std::max(box.MaxX, x + 1);
                    box.MaxY = std::max(box.MaxY, y + 1);
                    box.MaxZ = std::max(box.MaxZ, z + 1);
                }
            }
        }
    }
    // MaxX is at least 1 once a cell was found, so 0 means there was none.
    return box.MaxX == 0 ? TCellBox{} : box;
}

std::string BodyDefect(const TBody& body) {
    const TCellBox box = OccupiedBox(body);
    if (box.IsEmpty()) {
        return "the body has no cells";
    }
    if (box.MinZ != 0) {
        return "layer 1 has no cell (the body does not rest on the ground)";
    }
    if (!IsConnected(body)) {
        return "the cells are not connected through shared faces";
    }
    return {};
}

} // namespace kubrix::drawing
