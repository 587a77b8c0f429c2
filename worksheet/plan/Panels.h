#pragma once

#include "drawing/geometry/Body.h"
#include "engine/rules/ViewKind.h"
#include "worksheet/plan/SheetBodies.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kubrix::worksheet {

// The line types of technical drawing a sheet uses: a body's visible and hidden edges, and the
// frames, axes and grids around them.
enum class TInk { Visible, Hidden, Frame, Axis, Grid };

// A straight line of a panel, in cube edges from the panel's top-left corner, y downwards.
struct TPanelLine {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    TInk Ink = TInk::Visible;
    bool operator==(const TPanelLine&) const = default;
};

// The name of a view, set above (or below) the panel's frame from X on.
struct TPanelLabel {
    std::string Text;
    double X = 0;
    bool Below = false;
    bool operator==(const TPanelLabel&) const = default;
};

// A framed drawing of a sheet, measured in cube edges: the sheet decides how many millimetres a
// cube edge is. The frame runs around (0, 0) to (Width, Height).
struct TPanel {
    double Width = 0;
    double Height = 0;
    std::vector<TPanelLine> Lines;
    std::vector<TPanelLabel> Labels;
    bool operator==(const TPanel&) const = default;
};

// Where the Aufriss, Grundriss and (if among the views) Kreuzriss of a level's bodies stand, in
// the programs' arrangement: the Aufriss above the horizontal axis, the Grundriss below it, the
// Kreuzriss right of the vertical axis that a frame with a Kreuzriss has; each view one cube edge
// clear of the axes and the frame, the Aufriss against the vertical axis or, without one,
// centred. Every size and place is a whole number of cube edges, so the views lie on a grid of
// cubes laid over the frame. The frame holds the level's largest bodies.
struct TViewsFrame {
    std::vector<TViewKind> Views;
    int Width = 0;
    int Height = 0;
    int AxisRow = 0;
    std::optional<int> AxisColumn;
};
TViewsFrame ViewsFrameFor(const TExtents& extents, std::vector<TViewKind> views);

// The frame with its axes and labels; with the body's views drawn in it when there is a body;
// with the grid when asked.
TPanel ViewsPanel(const TViewsFrame& frame, const TLevelBodies& level, const drawing::TBody* body,
                  bool grid);

// A frame that holds the Frontalriss of every body of the level and, centred in it, the
// body's.
TPanel FrontalrissPanel(const TLevelBodies& level, const drawing::TBody& body);

// Where the points of the corner below lie in its panel: At(x, y, z) for a point x cube edges
// right of the corner's left side, y deep behind its front and z above its floor.
struct TCorner {
    double Width = 0;
    double Height = 0;
    double FrontLeftX = 0; // At(0, 0, 0)
    double FrontLeftY = 0;
    double DepthRight = 0; // how far one unit of depth moves a point right and up
    double DepthUp = 0;
    std::pair<double, double> At(double x, double y, double z) const {
        return {FrontLeftX + x + DepthRight * y, FrontLeftY - z - DepthUp * y};
    }
};
TCorner CornerOf(const TLevelBodies& level);

// The grid a Frontalriss is drawn on: the floor, the back wall and the side wall of the corner
// of a room, drawn as the level's Frontalriss draws them (one grid step a cube edge along each
// axis), as large as the largest body of the level needs; the side wall is the one behind the
// body (on the left when depth recedes to the right). With a body, its Frontalriss is drawn
// standing in that corner: on the floor, against the back and the side wall.
TPanel CornerPanel(const TLevelBodies& level, const drawing::TBody* body);

} // namespace kubrix::worksheet
