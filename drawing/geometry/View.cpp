/*
 * Turns a body and its view settings into exact picture lines or a finished bitmap. An integer
 * projection is chosen by view kind, and the projected box of the body fixes both the drawing's
 * size and the shift to the requested origin. Feature edges are split by visibility along the
 * projection's own direction, mapped to picture points and merged, since different edges can fall
 * on the same picture line. RenderView checks that the box fits before it creates the bitmap.
 */
#include "drawing/geometry/View.h"

#include "drawing/geometry/Raster.h"
#include "drawing/geometry/Visibility.h"

#include <algorithm>
#include <numeric>

namespace kubrix::drawing {

namespace {

struct TRect {
    int Left;
    int Top;
    int Right;  // inclusive
    int Bottom; // inclusive
};

int Apply(const std::array<int, 3>& row, const TPoint3i& p) {
    return row[0] * p[0] + row[1] * p[1] + row[2] * p[2];
}

// The projected OccupiedBox, before the origin shift.
TRect BoxRect(const TBody& body, const TProjection& projection) {
    const TCellBox box = OccupiedBox(body);
    TRect rect{0, 0, 0, 0};
    bool first = true;
    // A linear map takes its extremes over a box at the corners, so these eight are enough. The
    // rows may have negative entries, so either end of an axis can give the minimum.
    for (int x : {box.MinX, box.MaxX}) {
        for (int y : {box.MinY, box.MaxY}) {
            for (int z : {box.MinZ, box.MaxZ}) {
                const int px = Apply(projection.Row0, {x, y, z});
                const int py = Apply(projection.Row1, {x, y, z});
                // The first corner replaces the zero rectangle, which would otherwise pull (0, 0)
                // into the bounds of a box lying elsewhere.
                if (first) {
                    rect = {px, py, px, py};
                    first = false;
                }
                rect = {std::min(rect.Left, px), std::min(rect.Top, py), std::max(rect.Right, px),
                        std::max(rect.Bottom, py)};
            }
        }
    }
    return rect;
}

// Runs before any projection is computed; a positive UnitPx also keeps the gcd in ProjectionFor
// from being zero. RenderView gets this check through DrawingSize.
void CheckSpec(const TBody& body, const TViewSpec& viewSpec) {
    if (viewSpec.UnitPx <= 0) {
        throw TViewError("body " + body.Name + ": UnitPx must be positive");
    }
    if (OccupiedBox(body).IsEmpty()) {
        throw TViewError("body " + body.Name + ": nothing to draw");
    }
}

} // namespace

TProjection ProjectionFor(const TViewSpec& viewSpec) {
    const int u = viewSpec.UnitPx;
    switch (viewSpec.Kind) {
    case TViewKind::vkAufriss:
        return {{u, 0, 0}, {0, 0, -u}, {0, 1, 0}};
    case TViewKind::vkGrundriss:
        return {{u, 0, 0}, {0, -u, 0}, {0, 0, -1}};
    case TViewKind::vkKreuzriss:
        return {{0, -u, 0}, {0, 0, -u}, {1, 0, 0}};
    case TViewKind::vkFrontalriss:
        break;
    }
    const int dx = viewSpec.ObliqueDx;
    const int dy = viewSpec.ObliqueDy;
    // The direction has to be one that both rows map to 0. With u = 10, dx = 4, dy = 6, g is 2 and
    // the direction (-2, 5, -3): 10 * -2 + 4 * 5 = 0 and -6 * 5 + 10 * 3 = 0. Dividing by g is
    // exact and keeps the numbers small.
    const int g = std::gcd(std::gcd(u, dx), dy);
    return {{u, dx, 0}, {0, -dy, -u}, {-dx / g, u / g, -dy / g}};
}

TSize DrawingSize(const TBody& body, const TViewSpec& viewSpec) {
    CheckSpec(body, viewSpec);
    const TRect rect = BoxRect(body, ProjectionFor(viewSpec));
    return {rect.Right - rect.Left + 1, rect.Bottom - rect.Top + 1};
}

std::vector<TLine2> ViewLines(const TBody& body, const TViewSpec& viewSpec) {
    CheckSpec(body, viewSpec);
    const TProjection projection = ProjectionFor(viewSpec);
    const TRect rect = BoxRect(body, projection);
    // Moves the rectangle's left top corner onto the origin. In a Kreuzriss with UnitPx 10 and y
    // from 0 to 3, Left is -30; OriginX 5 gives a shift of 35, so y = 3 lands on 5 and y = 0 on
    // 35.
    const TRational shiftX(viewSpec.OriginX - rect.Left);
    const TRational shiftY(viewSpec.OriginY - rect.Top);
    // Interpolating between the projected ends is exact, because the projection is linear and t is
    // rational.
    const auto toPicture = [&](const TSegment3& edge, const TRational& t) {
        const TRational x0 = Apply(projection.Row0, edge.A);
        const TRational y0 = Apply(projection.Row1, edge.A);
        const TRational x1 = Apply(projection.Row0, edge.B);
        const TRational y1 = Apply(projection.Row1, edge.B);
        return TPoint2{x0 + t * (x1 - x0) + shiftX, y0 + t * (y1 - y0) + shiftY};
    };
    std::vector<TLine2> pieces;
    for (const auto& piece : SplitByVisibility(body, FeatureEdges(body), projection.Direction)) {
        pieces.push_back({toPicture(piece.Edge, piece.T0), toPicture(piece.Edge, piece.T1),
                          piece.Visible ? TLineStyle::Visible : TLineStyle::Hidden});
    }
    return MergeLines(pieces);
}

TBitmap RenderView(const TBody& body, const TViewSpec& viewSpec) {
    const TSize size = DrawingSize(body, viewSpec);
    // The size counts pixels, so equality still fits: 31 pixels from origin 5 end on pixel 35 and
    // need a width of 36.
    if (viewSpec.OriginX < 0 || viewSpec.OriginY < 0 ||
        viewSpec.OriginX + size.Width > viewSpec.Width ||
        viewSpec.OriginY + size.Height > viewSpec.Height) {
        throw TViewError("body " + body.Name + ": the drawing of " + std::to_string(size.Width) +
                         " x " + std::to_string(size.Height) + " pixels at (" +
                         std::to_string(viewSpec.OriginX) + ", " +
                         std::to_string(viewSpec.OriginY) + ") does not fit the picture of " +
                         std::to_string(viewSpec.Width) + " x " + std::to_string(viewSpec.Height));
    }
    TBitmap bitmap(viewSpec.Width, viewSpec.Height);
    DrawLines(bitmap, ViewLines(body, viewSpec));
    return bitmap;
}

} // namespace kubrix::drawing
