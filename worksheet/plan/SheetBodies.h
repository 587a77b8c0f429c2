#pragma once

#include "drawing/geometry/Body.h"

#include <span>
#include <string_view>
#include <vector>

namespace kubrix::worksheet {

// How a program draws the Frontalriss of the bodies of one difficulty: a cell edge FrontalUnitPx
// pixels long and one unit of depth ObliqueDx pixels to the right (negative: to the left) and
// ObliqueDy pixels up.
struct TLevelDrawing {
    int FrontalUnitPx = 1;
    int ObliqueDx = 0;
    int ObliqueDy = 0;
};

// The cells the bodies of a level need at most along x, y and z (their occupied boxes).
struct TExtents {
    int X = 0;
    int Y = 0;
    int Z = 0;
};

// The bodies of one program at one difficulty, body k at [k - 1], and how the program draws
// them; the cell kinds they are built of, so that a body changed for a near miss is built of
// nothing new.
struct TLevelBodies {
    std::vector<drawing::TBody> Bodies;
    TLevelDrawing Drawing;
    TExtents Extents;
    std::vector<drawing::TCell> Kinds;
};

// A program at difficulty 1 or 2, its bodies as its description names them, read once from the
// catalogues the worksheet maker carries. Throws std::invalid_argument for a level that does not
// exist and std::logic_error when the catalogue lacks one of its bodies.
const TLevelBodies& LevelBodies(int program, int difficulty);

// A program's bodies.txt as built in.
struct TEmbeddedCatalogue {
    int Program;
    std::string_view Text;
};
std::span<const TEmbeddedCatalogue> EmbeddedCatalogues();

} // namespace kubrix::worksheet
