#include "shell/placement/ScreenPlacement.h"

#include <algorithm>

namespace kubrix {

namespace {

// One axis: the frame's start within [start, start + room).
int Within(int wanted, int extent, int start, int room) {
    if (extent >= room) {
        return start;
    }
    return std::clamp(wanted, start, start + room - extent);
}

// Halves rounded down, also below zero, so that a centre one pixel off never flips sides.
int HalfOf(int value) {
    return value >= 0 ? value / 2 : -((1 - value) / 2);
}

} // namespace

TPlacement PlaceFrame(const TScreenRect& area, int clientWidth, int clientHeight,
                      const std::optional<TFrameMargins>& margins, const TPlaceWish& wish) {
    const TFrameMargins frame = margins.value_or(TFrameMargins{});
    const int width = clientWidth + frame.Left + frame.Right;
    const int height = clientHeight + frame.Top + frame.Bottom;
    TScreenPoint wanted;
    if (const auto* centred = std::get_if<TCentredOver>(&wish)) {
        wanted = {centred->Over.Left + HalfOf(centred->Over.Width - width),
                  centred->Over.Top + HalfOf(centred->Over.Height - height)};
    } else {
        wanted = std::get<TFrameAt>(wish).TopLeft;
    }
    return {{Within(wanted.X, width, area.Left, area.Width),
             Within(wanted.Y, height, area.Top, area.Height)},
            !margins.has_value()};
}

} // namespace kubrix
