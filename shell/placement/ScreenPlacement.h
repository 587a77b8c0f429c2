#pragma once

#include <optional>
#include <variant>

namespace kubrix {

// Where a window's frame goes on the screen, plain C++: the window toolkit asks, this answers in
// the same coordinates (the screen's logical pixels).

struct TScreenPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TScreenPoint&) const = default;
};

struct TScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// What the window manager's frame adds around the window's own area: title bar, borders.
struct TFrameMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The frame centred over a rectangle: the screen's area, or the frame of the window it opens over.
struct TCentredOver {
    TScreenRect Over;
};

// The frame's top-left where the pupil left it.
struct TFrameAt {
    TScreenPoint TopLeft;
};

using TPlaceWish = std::variant<TCentredOver, TFrameAt>;

struct TPlacement {
    TScreenPoint FrameTopLeft;
    // Placed without the frame's margins, which the window manager has not yet told: to be placed
    // again once it has.
    bool Provisional = false;
};

// The frame where the wish puts it, moved just far enough to lie on the area; a frame wider or
// higher than the area starts at the area's left or top edge, so that its title bar and menu bar
// stay on the screen. Margins not yet known count as none.
TPlacement PlaceFrame(const TScreenRect& area, int clientWidth, int clientHeight,
                      const std::optional<TFrameMargins>& margins, const TPlaceWish& wish);

} // namespace kubrix
