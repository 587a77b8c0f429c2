#pragma once

#include <Body.h>
#include <StartPicture.h>
#include <View.h>

namespace kubrix::drawing {

// The view drawn from the top-left corner of a viewSpec.width x viewSpec.height picture (the
// viewSpec's origin is ignored). A body of e cells spans e * unitPx + 1 pixels; the picture may add
// one pixel of margin at the right and at the bottom, no more, so its size pins the body's extent.
// Throws ViewError naming the body and both sizes otherwise.
Bitmap FittedView(const Body& body, ViewSpec viewSpec);

// The view centred in a viewSpec.width x viewSpec.height picture, at least `inset` pixels away from
// every side (to keep clear of a frame). Throws ViewError when it does not fit.
Bitmap CenteredView(const Body& body, ViewSpec viewSpec, int inset);

// The body's occupied cells, for drawing it on a start picture.
CellBody OccupiedCells(const Body& body);

} // namespace kubrix::drawing
