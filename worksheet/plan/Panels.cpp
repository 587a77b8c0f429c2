/*
 * Turns bodies into panels: straight lines and labels measured in cube edges from the top-left
 * corner, with y downwards. Panel sizes come from the level's extents and not from the single
 * body, so they do not change from body to body. A views panel takes two steps: ViewsFrameFor
 * fixes the axes and the size in whole cube edges, and ViewsPanel then places each view relative
 * to those axes. A corner panel places both its grid and its body through CornerOf, so that the
 * two agree. DrawView supplies the views in pixels, and AddView scales them to cube edges.
 */
#include "worksheet/plan/Panels.h"

#include "worksheet/plan/BodyViews.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace kubrix::worksheet {

namespace {

// Cube edges between a view and the frame or an axis.
constexpr int kClear = 1;

double ToDouble(const drawing::TRational& value) {
    // Converting before dividing keeps the fraction: 1/2 gives 0.5.
    return static_cast<double>(value.Num()) / static_cast<double>(value.Den());
}

// The view's lines in the panel: a view pixel is 1 / Unit cube edges, the box's top-left corner
// at (left, top).
void AddView(TPanel& panel, const TBodyView& view, double left, double top) {
    const double unit = view.Unit;
    for (const drawing::TLine2& line : view.Lines) {
        // Dividing by the unit turns pixels into cube edges: at 20 pixels per cube edge, a point
        // at pixel 30 lands 1.5 right of `left`.
        panel.Lines.push_back(
            {left + ToDouble(line.From.X) / unit, top + ToDouble(line.From.Y) / unit,
             left + ToDouble(line.To.X) / unit, top + ToDouble(line.To.Y) / unit,
             line.Style == drawing::TLineStyle::Hidden ? TInk::Hidden : TInk::Visible});
    }
}

void AddFrame(TPanel& panel) {
    const double w = panel.Width;
    const double h = panel.Height;
    for (const TPanelLine& side :
         {TPanelLine{0, 0, w, 0, TInk::Frame}, TPanelLine{w, 0, w, h, TInk::Frame},
          TPanelLine{0, h, w, h, TInk::Frame}, TPanelLine{0, 0, 0, h, TInk::Frame}}) {
        panel.Lines.push_back(side);
    }
}

// Squares of one cube edge over the whole frame.
void AddGrid(TPanel& panel) {
    // Leaves out 0 and the full width, where the frame's own lines run: a width of 5 gives lines
    // at 1 to 4.
    for (int x = 1; x < panel.Width; ++x) {
        panel.Lines.push_back({double(x), 0, double(x), panel.Height, TInk::Grid});
    }
    for (int y = 1; y < panel.Height; ++y) {
        panel.Lines.push_back({0, double(y), panel.Width, double(y), TInk::Grid});
    }
}

bool Has(const std::vector<TViewKind>& views, TViewKind kind) {
    return std::find(views.begin(), views.end(), kind) != views.end();
}

// How far one unit of depth moves the Frontalriss, in cube edges: right and up.
struct TDepthStep {
    double Right;
    double Up;
};

TDepthStep DepthStep(const TLevelDrawing& drawing) {
    // Both offsets are pixels, so dividing by the pixels of a cube edge gives a step that fits
    // panel coordinates. A negative Right means that depth recedes to the left.
    return {double(drawing.ObliqueDx) / drawing.FrontalUnitPx,
            double(drawing.ObliqueDy) / drawing.FrontalUnitPx};
}

} // namespace

// Adds up clearances and extents from the top left. For extents X 3, Y 2, Z 3 the axis row is 1 +
// 3 + 1 = 5 and the height 5 + 1 + 2 + 1 = 9. With a Kreuzriss the axis column is 5 and the width
// 9, as that view shows the depth across; without one the width is 5.
TViewsFrame ViewsFrameFor(const TExtents& extents, std::vector<TViewKind> views) {
    TViewsFrame frame;
    frame.AxisRow = kClear + extents.Z + kClear;
    frame.Height = frame.AxisRow + kClear + extents.Y + kClear;
    if (Has(views, TViewKind::vkKreuzriss)) {
        frame.AxisColumn = kClear + extents.X + kClear;
        frame.Width = *frame.AxisColumn + kClear + extents.Y + kClear;
    } else {
        frame.Width = kClear + extents.X + kClear;
    }
    // Moved only here, because the test for a Kreuzriss above still reads the list.
    frame.Views = std::move(views);
    return frame;
}

TPanel ViewsPanel(const TViewsFrame& frame, const TLevelBodies& level, const drawing::TBody* body,
                  bool grid) {
    TPanel panel{double(frame.Width), double(frame.Height), {}, {}};
    if (grid) {
        AddGrid(panel);
    }
    AddFrame(panel);
    panel.Lines.push_back(
        {0, double(frame.AxisRow), panel.Width, double(frame.AxisRow), TInk::Axis});
    if (frame.AxisColumn) {
        panel.Lines.push_back(
            {double(*frame.AxisColumn), 0, double(*frame.AxisColumn), panel.Height, TInk::Axis});
    }
    for (const TViewKind kind : frame.Views) {
        // The axis column is read without a test: a frame that lists a Kreuzriss must have one, as
        // ViewsFrameFor guarantees.
        const double x = kind == TViewKind::vkKreuzriss ? *frame.AxisColumn : 0;
        panel.Labels.push_back(
            {std::string(ViewKindLabel(kind)), x, kind == TViewKind::vkGrundriss});
    }
    if (body == nullptr) {
        return panel;
    }
    const drawing::TCellBox box = drawing::OccupiedBox(*body);
    const int width = box.MaxX - box.MinX;
    // With a vertical axis the body's right side stays one cube edge clear of it. Without one the
    // integer division keeps the view on whole cube edges: a body 2 wide in a frame of 5 starts at
    // 1, not at 1.5.
    const int left =
        frame.AxisColumn ? *frame.AxisColumn - kClear - width : (frame.Width - width) / 2;
    // Measured up from the axis, so that a low body stands just above it and not at the top of the
    // frame. The Kreuzriss uses the same top, which keeps the heights of both views in line.
    const int top = frame.AxisRow - kClear - (box.MaxZ - box.MinZ);
    for (const TViewKind kind : frame.Views) {
        const TBodyView view = DrawView(*body, kind, level.Drawing);
        switch (kind) {
        case TViewKind::vkGrundriss:
            AddView(panel, view, left, frame.AxisRow + kClear);
            break;
        case TViewKind::vkKreuzriss:
            AddView(panel, view, *frame.AxisColumn + kClear, top);
            break;
        default:
            AddView(panel, view, left, top);
            break;
        }
    }
    return panel;
}

TPanel FrontalrissPanel(const TLevelBodies& level, const drawing::TBody& body) {
    const TDepthStep step = DepthStep(level.Drawing);
    // With extents 3, 2, 3 and a depth step of 0.5 each way, the width is 3 + 1 + 1 = 5. The
    // sideways step counts by its size, since depth widens the drawing whether it goes left or
    // right.
    const TExtents& e = level.Extents;
    // Half a cube edge around the largest Frontalriss at least: without a grid a frame needs no
    // whole cube edges.
    TPanel panel{std::ceil(e.X + std::abs(step.Right) * e.Y + kClear),
                 std::ceil(e.Z + step.Up * e.Y + kClear),
                 {},
                 {}};
    AddFrame(panel);
    const TBodyView view = DrawView(body, TViewKind::vkFrontalriss, level.Drawing);
    // Centres the view by its own size, so a small body gets wider margins than the largest one.
    AddView(panel, view, (panel.Width - double(view.Width) / view.Unit) / 2,
            (panel.Height - double(view.Height) / view.Unit) / 2);
    return panel;
}

TCorner CornerOf(const TLevelBodies& level) {
    const TDepthStep step = DepthStep(level.Drawing);
    const TExtents& e = level.Extents;
    const double depthX = step.Right * e.Y;
    const double height = e.Z + step.Up * e.Y;
    const double width = e.X + std::abs(depthX);
    TCorner corner;
    corner.Width = std::ceil(width) + 2 * kClear;
    corner.Height = std::ceil(height) + 2 * kClear;
    // When depth recedes to the left, the front corner moves right by the whole depth. For X 3, Y
    // 2 and a step of -0.5, the drawing is 4 wide in a panel of 6, so the front corner lies at 1 +
    // 1 = 2 and the back one at 1.
    corner.FrontLeftX = (corner.Width - width) / 2 - std::min(0.0, depthX);
    // The front left point of the floor is the lowest of the drawing, so the full height is added
    // to the top margin.
    corner.FrontLeftY = (corner.Height - height) / 2 + height;
    corner.DepthRight = step.Right;
    corner.DepthUp = step.Up;
    return corner;
}

TPanel CornerPanel(const TLevelBodies& level, const drawing::TBody* body) {
    const TCorner corner = CornerOf(level);
    const TExtents& e = level.Extents;
    TPanel panel{corner.Width, corner.Height, {}, {}};
    const auto line = [&](std::array<double, 3> a, std::array<double, 3> b) {
        const auto [x1, y1] = corner.At(a[0], a[1], a[2]);
        const auto [x2, y2] = corner.At(b[0], b[1], b[2]);
        panel.Lines.push_back({x1, y1, x2, y2, TInk::Grid});
    };
    const double X = e.X;
    const double Y = e.Y;
    const double Z = e.Z;
    // The side wall stands at x = 0 when depth recedes to the right and at x = X otherwise; the
    // body is moved against the same side below.
    const double wall = corner.DepthRight >= 0 ? 0 : X;
    for (int y = 0; y <= e.Y; ++y) { // the floor, and the side wall's verticals
        line({0, double(y), 0}, {X, double(y), 0});
        line({wall, double(y), 0}, {wall, double(y), Z});
    }
    for (int x = 0; x <= e.X; ++x) { // the floor, and the back wall's verticals
        line({double(x), 0, 0}, {double(x), Y, 0});
        line({double(x), Y, 0}, {double(x), Y, Z});
    }
    // Starts at 1, because the lines at z = 0 belong to the floor and are drawn already.
    for (int z = 1; z <= e.Z; ++z) { // the back and the side wall across
        line({0, Y, double(z)}, {X, Y, double(z)});
        line({wall, 0, double(z)}, {wall, Y, double(z)});
    }
    AddFrame(panel);
    if (body == nullptr) {
        return panel;
    }
    // The body moved into the corner: on the floor, against the back and the side wall.
    const drawing::TCellBox box = drawing::OccupiedBox(*body);
    // Shifts the occupied box, not the body's grid, so empty border cells do not count. With
    // extents X 3 and a box from 1 to 3, the shift is -1 against the left wall and 0 against the
    // right one.
    const int moveX = corner.DepthRight >= 0 ? -box.MinX : e.X - box.MaxX;
    const int moveY = e.Y - box.MaxY;
    const int moveZ = -box.MinZ;
    const TBodyView view = DrawView(*body, TViewKind::vkFrontalriss, level.Drawing);
    const double unit = view.Unit;
    // The point where the origin of the body's grid lands after the shift. The view's Left and Top
    // are added to it as offsets in cube edges, which puts the body's edges on the corner's grid
    // lines.
    const auto [originX, originY] = corner.At(moveX, moveY, moveZ);
    AddView(panel, view, originX + view.Left / unit, originY + view.Top / unit);
    return panel;
}

} // namespace kubrix::worksheet
