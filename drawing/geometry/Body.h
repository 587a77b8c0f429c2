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
enum class TCell : std::uint8_t {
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
std::string_view CellCode(TCell cell);
std::optional<TCell> CellFromCode(std::string_view code);

bool IsWedge(TCell cell);
// Outward normal of a wedge's sloped face, e.g. UF -> (0, -1, 1); zero for Empty and Cube.
std::array<int, 3> SlopeNormal(TCell cell);
// The same wedge seen in a mirror x -> -x (L and R swapped).
TCell MirroredCell(TCell cell);

struct TBody {
    std::string Name;
    int SizeX = 0;
    int SizeY = 0;
    int SizeZ = 0;
    std::vector<TCell> Cells; // x fastest, then y, then z

    // Cells outside the grid are empty.
    TCell At(int x, int y, int z) const;
    bool Contains(int x, int y, int z) const;
    void Set(int x, int y, int z, TCell cell); // throws std::out_of_range outside the grid

    bool operator==(const TBody&) const = default;
};

// An all-empty body of the given grid size.
TBody MakeBody(std::string name, int sizeX, int sizeY, int sizeZ);

// Mirror image in x; the name is kept.
TBody Mirrored(const TBody& body);
// A copy with one cell replaced (for near-miss variants); throws std::out_of_range outside.
TBody WithCell(const TBody& body, int x, int y, int z, TCell cell);
// A copy under another name.
TBody Renamed(const TBody& body, std::string name);

// Box of the non-empty cells, in cell units: [MinX, MaxX) x [MinY, MaxY) x [MinZ, MaxZ).
struct TCellBox {
    int MinX = 0, MinY = 0, MinZ = 0;
    int MaxX = 0, MaxY = 0, MaxZ = 0;
    bool IsEmpty() const { return MaxX <= MinX; }
    bool operator==(const TCellBox&) const = default;
};
TCellBox OccupiedBox(const TBody& body);

// What keeps a body from being a valid catalogue body: empty, not resting on the ground
// (no cell in z = 0), or not connected (cells connect only through a shared face area > 0).
// Empty string when the body is fine.
std::string BodyDefect(const TBody& body);

} // namespace kubrix::drawing
