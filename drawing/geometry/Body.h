#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kubrix::drawing {

// Axes: x to the right, y into the depth (away from the viewer of the front view), z up.
// A cell is the unit cube [x, x+1] x [y, y+1] x [z, z+1].
//
// A wedge is the half of a cell below a plane through two opposite cell edges. It is named by
// the two directions its sloped face looks toward: U (+z), D (-z), F (-y), B (+y), L (-x),
// R (+x). UF is a ramp rising toward the back.
enum class Cell : std::uint8_t {
    Empty,
    Cube,
    UF,
    UB,
    UL,
    UR,
    DF,
    DB,
    DL,
    DR,
    FL,
    FR,
    BL,
    BR,
};

inline constexpr int kCellKinds = 14;

// Two-character code of the catalogue text: "..", "##", "UF", ...
std::string_view CellCode(Cell cell);
std::optional<Cell> CellFromCode(std::string_view code);

bool IsWedge(Cell cell);
// Outward normal of a wedge's sloped face, e.g. UF -> (0, -1, 1); zero for Empty and Cube.
std::array<int, 3> SlopeNormal(Cell cell);
// The same wedge seen in a mirror x -> -x (L and R swapped).
Cell MirroredCell(Cell cell);

struct Body {
    std::string name;
    int sizeX = 0;
    int sizeY = 0;
    int sizeZ = 0;
    std::vector<Cell> cells; // x fastest, then y, then z

    // Cells outside the grid are empty.
    Cell At(int x, int y, int z) const;
    bool Contains(int x, int y, int z) const;
    void Set(int x, int y, int z, Cell cell); // throws std::out_of_range outside the grid

    bool operator==(const Body&) const = default;
};

// An all-empty body of the given grid size.
Body MakeBody(std::string name, int sizeX, int sizeY, int sizeZ);

// Mirror image in x; the name is kept.
Body Mirrored(const Body& body);
// A copy with one cell replaced (for near-miss variants); throws std::out_of_range outside.
Body WithCell(const Body& body, int x, int y, int z, Cell cell);
// A copy under another name.
Body Renamed(const Body& body, std::string name);

// Box of the non-empty cells, in cell units: [minX, maxX) x [minY, maxY) x [minZ, maxZ).
struct CellBox {
    int minX = 0, minY = 0, minZ = 0;
    int maxX = 0, maxY = 0, maxZ = 0;
    bool IsEmpty() const { return maxX <= minX; }
    bool operator==(const CellBox&) const = default;
};
CellBox OccupiedBox(const Body& body);

// What keeps a body from being a valid catalogue body: empty, not resting on the ground
// (no cell in z = 0), or not connected (cells connect only through a shared face area > 0).
// Empty string when the body is fine.
std::string BodyDefect(const Body& body);

} // namespace kubrix::drawing
