#include "drawing/geometry/Body.h"

#include <algorithm>
#include <queue>
#include <stdexcept>

namespace kubrix::drawing {

namespace {

struct CellInfo {
    Cell cell;
    std::string_view code;
    std::array<int, 3> slopeNormal;
};

constexpr std::array<CellInfo, kCellKinds> kCells{{
    {Cell::Empty, "..", {0, 0, 0}},
    {Cell::Cube, "##", {0, 0, 0}},
    {Cell::UF, "UF", {0, -1, 1}},
    {Cell::UB, "UB", {0, 1, 1}},
    {Cell::UL, "UL", {-1, 0, 1}},
    {Cell::UR, "UR", {1, 0, 1}},
    {Cell::DF, "DF", {0, -1, -1}},
    {Cell::DB, "DB", {0, 1, -1}},
    {Cell::DL, "DL", {-1, 0, -1}},
    {Cell::DR, "DR", {1, 0, -1}},
    {Cell::FL, "FL", {-1, -1, 0}},
    {Cell::FR, "FR", {1, -1, 0}},
    {Cell::BL, "BL", {-1, 1, 0}},
    {Cell::BR, "BR", {1, 1, 0}},
}};

const CellInfo& Info(Cell cell) {
    return kCells[static_cast<std::size_t>(cell)];
}

// Which of the four quarter triangles of a cell face (cut by both face diagonals) the cell's
// solid covers, as a bit mask; `axis` is the face normal's axis, `side` 0 or 1. Points are in
// tenths of a cell so that no quarter's test point lies on a slope.
int FaceQuarters(Cell cell, int axis, int side) {
    if (cell == Cell::Empty) {
        return 0;
    }
    if (cell == Cell::Cube) {
        return 0xF;
    }
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    constexpr std::array<std::array<int, 2>, 4> kQuarterPoints{{{5, 2}, {8, 5}, {5, 8}, {2, 5}}};
    const auto& n = Info(cell).slopeNormal;
    int mask = 0;
    for (int q = 0; q < 4; ++q) {
        std::array<int, 3> p{};
        p[axis] = side * 10;
        p[u] = kQuarterPoints[q][0];
        p[v] = kQuarterPoints[q][1];
        const int s = n[0] * (p[0] - 5) + n[1] * (p[1] - 5) + n[2] * (p[2] - 5);
        if (s < 0) {
            mask |= 1 << q;
        }
    }
    return mask;
}

bool ConnectedThroughFace(const Body& body, std::array<int, 3> lower, int axis) {
    std::array<int, 3> upper = lower;
    ++upper[axis];
    const Cell a = body.At(lower[0], lower[1], lower[2]);
    const Cell b = body.At(upper[0], upper[1], upper[2]);
    return (FaceQuarters(a, axis, 1) & FaceQuarters(b, axis, 0)) != 0;
}

bool IsConnected(const Body& body) {
    std::vector<char> seen(body.cells.size(), 0);
    const auto index = [&](const std::array<int, 3>& p) {
        return static_cast<std::size_t>((p[2] * body.sizeY + p[1]) * body.sizeX + p[0]);
    };
    const auto first =
        std::find_if(body.cells.begin(), body.cells.end(), [](Cell c) { return c != Cell::Empty; });
    const auto firstIndex = static_cast<int>(first - body.cells.begin());
    std::queue<std::array<int, 3>> todo;
    todo.push({firstIndex % body.sizeX, firstIndex / body.sizeX % body.sizeY,
               firstIndex / (body.sizeX * body.sizeY)});
    seen[index(todo.front())] = 1;
    std::size_t reached = 1;
    while (!todo.empty()) {
        const auto p = todo.front();
        todo.pop();
        for (int axis = 0; axis < 3; ++axis) {
            for (int step : {-1, 1}) {
                auto q = p;
                q[axis] += step;
                if (!body.Contains(q[0], q[1], q[2]) || seen[index(q)]) {
                    continue;
                }
                if (ConnectedThroughFace(body, step > 0 ? p : q, axis)) {
                    seen[index(q)] = 1;
                    ++reached;
                    todo.push(q);
                }
            }
        }
    }
    const auto solid = static_cast<std::size_t>(std::count_if(
        body.cells.begin(), body.cells.end(), [](Cell c) { return c != Cell::Empty; }));
    return reached == solid;
}

} // namespace

std::string_view CellCode(Cell cell) {
    return Info(cell).code;
}

std::optional<Cell> CellFromCode(std::string_view code) {
    for (const auto& info : kCells) {
        if (info.code == code) {
            return info.cell;
        }
    }
    return std::nullopt;
}

bool IsWedge(Cell cell) {
    return cell != Cell::Empty && cell != Cell::Cube;
}

std::array<int, 3> SlopeNormal(Cell cell) {
    return Info(cell).slopeNormal;
}

Cell MirroredCell(Cell cell) {
    auto normal = SlopeNormal(cell);
    normal[0] = -normal[0];
    for (const auto& info : kCells) {
        if (IsWedge(info.cell) && info.slopeNormal == normal) {
            return info.cell;
        }
    }
    return cell;
}

bool Body::Contains(int x, int y, int z) const {
    return x >= 0 && y >= 0 && z >= 0 && x < sizeX && y < sizeY && z < sizeZ;
}

Cell Body::At(int x, int y, int z) const {
    if (!Contains(x, y, z)) {
        return Cell::Empty;
    }
    return cells[static_cast<std::size_t>((z * sizeY + y) * sizeX + x)];
}

void Body::Set(int x, int y, int z, Cell cell) {
    if (!Contains(x, y, z)) {
        throw std::out_of_range("cell (" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                                std::to_string(z) + ") lies outside body " + name);
    }
    cells[static_cast<std::size_t>((z * sizeY + y) * sizeX + x)] = cell;
}

Body MakeBody(std::string name, int sizeX, int sizeY, int sizeZ) {
    if (sizeX < 0 || sizeY < 0 || sizeZ < 0) {
        throw std::invalid_argument("negative body size");
    }
    Body body{std::move(name), sizeX, sizeY, sizeZ, {}};
    body.cells.assign(static_cast<std::size_t>(sizeX) * static_cast<std::size_t>(sizeY) *
                          static_cast<std::size_t>(sizeZ),
                      Cell::Empty);
    return body;
}

Body Mirrored(const Body& body) {
    Body mirrored = MakeBody(body.name, body.sizeX, body.sizeY, body.sizeZ);
    for (int z = 0; z < body.sizeZ; ++z) {
        for (int y = 0; y < body.sizeY; ++y) {
            for (int x = 0; x < body.sizeX; ++x) {
                mirrored.Set(body.sizeX - 1 - x, y, z, MirroredCell(body.At(x, y, z)));
            }
        }
    }
    return mirrored;
}

Body WithCell(const Body& body, int x, int y, int z, Cell cell) {
    Body changed = body;
    changed.Set(x, y, z, cell);
    return changed;
}

Body Renamed(const Body& body, std::string name) {
    Body renamed = body;
    renamed.name = std::move(name);
    return renamed;
}

CellBox OccupiedBox(const Body& body) {
    CellBox box{body.sizeX, body.sizeY, body.sizeZ, 0, 0, 0};
    for (int z = 0; z < body.sizeZ; ++z) {
        for (int y = 0; y < body.sizeY; ++y) {
            for (int x = 0; x < body.sizeX; ++x) {
                if (body.At(x, y, z) != Cell::Empty) {
                    box.minX = std::min(box.minX, x);
                    box.minY = std::min(box.minY, y);
                    box.minZ = std::min(box.minZ, z);
                    box.maxX = std::max(box.maxX, x + 1);
                    box.maxY = std::max(box.maxY, y + 1);
                    box.maxZ = std::max(box.maxZ, z + 1);
                }
            }
        }
    }
    return box.maxX == 0 ? CellBox{} : box;
}

std::string BodyDefect(const Body& body) {
    const CellBox box = OccupiedBox(body);
    if (box.IsEmpty()) {
        return "the body has no cells";
    }
    if (box.minZ != 0) {
        return "layer 1 has no cell (the body does not rest on the ground)";
    }
    if (!IsConnected(body)) {
        return "the cells are not connected through shared faces";
    }
    return {};
}

} // namespace kubrix::drawing
