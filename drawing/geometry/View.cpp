#include "drawing/geometry/View.h"

#include "drawing/geometry/Raster.h"
#include "drawing/geometry/Visibility.h"

#include <algorithm>
#include <numeric>

namespace kubrix::drawing {

namespace {

struct Rect {
    int left;
    int top;
    int right;  // inclusive
    int bottom; // inclusive
};

int Apply(const std::array<int, 3>& row, const Point3i& p) {
    return row[0] * p[0] + row[1] * p[1] + row[2] * p[2];
}

// The projected OccupiedBox, before the origin shift.
Rect BoxRect(const Body& body, const Projection& projection) {
    const CellBox box = OccupiedBox(body);
    Rect rect{0, 0, 0, 0};
    bool first = true;
    for (int x : {box.minX, box.maxX}) {
        for (int y : {box.minY, box.maxY}) {
            for (int z : {box.minZ, box.maxZ}) {
                const int px = Apply(projection.row0, {x, y, z});
                const int py = Apply(projection.row1, {x, y, z});
                if (first) {
                    rect = {px, py, px, py};
                    first = false;
                }
                rect = {std::min(rect.left, px), std::min(rect.top, py), std::max(rect.right, px),
                        std::max(rect.bottom, py)};
            }
        }
    }
    return rect;
}

void CheckSpec(const Body& body, const ViewSpec& viewSpec) {
    if (viewSpec.unitPx <= 0) {
        throw ViewError("body " + body.name + ": unitPx must be positive");
    }
    if (OccupiedBox(body).IsEmpty()) {
        throw ViewError("body " + body.name + ": nothing to draw");
    }
}

} // namespace

Projection ProjectionFor(const ViewSpec& viewSpec) {
    const int u = viewSpec.unitPx;
    switch (viewSpec.kind) {
    case ViewKind::Aufriss:
        return {{u, 0, 0}, {0, 0, -u}, {0, 1, 0}};
    case ViewKind::Grundriss:
        return {{u, 0, 0}, {0, -u, 0}, {0, 0, -1}};
    case ViewKind::Kreuzriss:
        return {{0, -u, 0}, {0, 0, -u}, {1, 0, 0}};
    case ViewKind::Frontalriss:
        break;
    }
    const int dx = viewSpec.obliqueDx;
    const int dy = viewSpec.obliqueDy;
    const int g = std::gcd(std::gcd(u, dx), dy);
    return {{u, dx, 0}, {0, -dy, -u}, {-dx / g, u / g, -dy / g}};
}

PixelSize DrawingSize(const Body& body, const ViewSpec& viewSpec) {
    CheckSpec(body, viewSpec);
    const Rect rect = BoxRect(body, ProjectionFor(viewSpec));
    return {rect.right - rect.left + 1, rect.bottom - rect.top + 1};
}

std::vector<Line2> ViewLines(const Body& body, const ViewSpec& viewSpec) {
    CheckSpec(body, viewSpec);
    const Projection projection = ProjectionFor(viewSpec);
    const Rect rect = BoxRect(body, projection);
    const Rational shiftX(viewSpec.originX - rect.left);
    const Rational shiftY(viewSpec.originY - rect.top);
    const auto toPicture = [&](const Segment3& edge, const Rational& t) {
        const Rational x0 = Apply(projection.row0, edge.a);
        const Rational y0 = Apply(projection.row1, edge.a);
        const Rational x1 = Apply(projection.row0, edge.b);
        const Rational y1 = Apply(projection.row1, edge.b);
        return Point2{x0 + t * (x1 - x0) + shiftX, y0 + t * (y1 - y0) + shiftY};
    };
    std::vector<Line2> pieces;
    for (const auto& piece : SplitByVisibility(body, FeatureEdges(body), projection.direction)) {
        pieces.push_back({toPicture(piece.edge, piece.t0), toPicture(piece.edge, piece.t1),
                          piece.visible ? LineStyle::Visible : LineStyle::Hidden});
    }
    return MergeLines(pieces);
}

Bitmap RenderView(const Body& body, const ViewSpec& viewSpec) {
    const PixelSize size = DrawingSize(body, viewSpec);
    if (viewSpec.originX < 0 || viewSpec.originY < 0 ||
        viewSpec.originX + size.width > viewSpec.width ||
        viewSpec.originY + size.height > viewSpec.height) {
        throw ViewError("body " + body.name + ": the drawing of " + std::to_string(size.width) +
                        " x " + std::to_string(size.height) + " pixels at (" +
                        std::to_string(viewSpec.originX) + ", " + std::to_string(viewSpec.originY) +
                        ") does not fit the picture of " + std::to_string(viewSpec.width) + " x " +
                        std::to_string(viewSpec.height));
    }
    Bitmap bitmap(viewSpec.width, viewSpec.height);
    DrawLines(bitmap, ViewLines(body, viewSpec));
    return bitmap;
}

} // namespace kubrix::drawing
