/*
 * Checks where PlaceFrame puts a window frame, given an area, a client size, margins that may be
 * unknown, and a wish. The table pairs each input with an exact corner, and the loop then tests
 * each result against a general rule computed apart from that corner. A second test places one
 * window twice, before and after its margins are known.
 */
#include "shell/placement/ScreenPlacement.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace kubrix;

namespace {

// Starts at (0, 0), so a result that forgets to add the area's origin would still pass here; the
// rows on the right screen catch that.
constexpr TScreenRect kScreen{0, 0, 1600, 1200};
// A second screen right of the first, its top 30 pixels kept by a panel.
constexpr TScreenRect kRightScreen{1600, 30, 1024, 738};
// Left, top, right, bottom. The four differ enough to show a swapped side: a frame is 2 pixels
// wider and 25 higher than its client.
constexpr TFrameMargins kFrame{1, 20, 1, 5};

// Width and Height are the client's, without the frame, while Expected is the corner of the frame.
struct TCase {
    std::string Name;
    TScreenRect Area;
    int Width;
    int Height;
    std::optional<TFrameMargins> Margins;
    TPlaceWish Wish;
    TScreenPoint Expected;
};

// Most client sizes give round frames: 798 x 575 becomes 800 x 600, so centring on 1600 x 1200
// leaves 400 and 300. An odd remainder is cut: a client height of 100 makes a frame of 125, and
// (600 - 125) / 2 gives 237. Off the right screen's far corner, a 400 x 300 frame is pulled back
// to 1600 + 1024 - 400 = 2224 and 30 + 738 - 300 = 468.
const std::vector<TCase> kCases = {
    {"fits, centred on the screen", kScreen, 798, 575, kFrame, TCentredOver{kScreen}, {400, 300}},
    {"fits, centred over another window",
     kScreen,
     198,
     75,
     kFrame,
     TCentredOver{{100, 100, 800, 600}},
     {400, 350}},
    {"fits where the pupil left it", kScreen, 798, 575, kFrame, TFrameAt{{30, 40}}, {30, 40}},
    {"larger than the screen: at its top left",
     {0, 0, 533, 400},
     2376,
     1716,
     kFrame,
     TCentredOver{{0, 0, 533, 400}},
     {0, 0}},
    {"as wide as the screen with its frame: at its left edge",
     {0, 0, 800, 600},
     798,
     100,
     kFrame,
     TCentredOver{{0, 0, 800, 600}},
     {0, 237}},
    {"only higher than the screen: at its top, centred across",
     {0, 0, 1024, 400},
     498,
     600,
     kFrame,
     TCentredOver{{0, 0, 1024, 400}},
     {262, 0}},
    {"partly off the left edge", kScreen, 398, 275, kFrame, TFrameAt{{-120, 300}}, {0, 300}},
    {"partly off the right edge", kScreen, 398, 275, kFrame, TFrameAt{{1500, 300}}, {1200, 300}},
    {"partly off the top edge", kScreen, 398, 275, kFrame, TFrameAt{{300, -15}}, {300, 0}},
    {"partly off the bottom edge", kScreen, 398, 275, kFrame, TFrameAt{{300, 1100}}, {300, 900}},
    {"off a corner", kScreen, 398, 275, kFrame, TFrameAt{{-50, 1190}}, {0, 900}},
    {"centred over a window whose middle is off the screen",
     kScreen,
     198,
     75,
     kFrame,
     TCentredOver{{-1000, -800, 1200, 1000}},
     {0, 0}},
    {"second screen: centred over a window on it",
     kRightScreen,
     198,
     75,
     kFrame,
     TCentredOver{{1700, 100, 800, 600}},
     {2000, 350}},
    {"second screen: partly over on the first",
     kRightScreen,
     398,
     275,
     kFrame,
     TFrameAt{{1500, 10}},
     {1600, 30}},
    {"second screen: larger than it",
     kRightScreen,
     2376,
     1716,
     kFrame,
     TCentredOver{kRightScreen},
     {1600, 30}},
    {"second screen: partly off its right and bottom edges",
     kRightScreen,
     398,
     275,
     kFrame,
     TFrameAt{{2500, 700}},
     {2224, 468}},
    // Before the window manager has framed the window: the window's own area alone.
    {"margins unknown: the client alone is centred",
     kScreen,
     800,
     600,
     std::nullopt,
     TCentredOver{kScreen},
     {400, 300}},
    {"margins unknown: the client alone is kept on the screen",
     kScreen,
     400,
     300,
     std::nullopt,
     TFrameAt{{1500, 1100}},
     {1200, 900}},
};

// Every placement lies on its area, or starts at the area's edge where it does not fit.
TEST(PlaceFrame, KeepsTheFrameOnTheAreaWhereTheWishAllows) {
    for (const TCase& row : kCases) {
        SCOPED_TRACE(row.Name);
        const TPlacement placed =
            PlaceFrame(row.Area, row.Width, row.Height, row.Margins, row.Wish);
        EXPECT_EQ(placed.FrameTopLeft, row.Expected);
        // A placement is provisional exactly when it was worked out without margins.
        EXPECT_EQ(placed.Provisional, !row.Margins.has_value());

        // Unknown margins count as zero, so the rule below is then checked for the client alone.
        const TFrameMargins frame = row.Margins.value_or(TFrameMargins{});
        const int width = row.Width + frame.Left + frame.Right;
        const int height = row.Height + frame.Top + frame.Bottom;
        const auto onArea = [](int start, int extent, int areaStart, int room) {
            // An extent equal to the room still fits and takes the second branch, where only the
            // area's start satisfies both bounds.
            return extent > room ? start == areaStart
                                 : start >= areaStart && start + extent <= areaStart + room;
        };
        EXPECT_TRUE(onArea(placed.FrameTopLeft.X, width, row.Area.Left, row.Area.Width));
        EXPECT_TRUE(onArea(placed.FrameTopLeft.Y, height, row.Area.Top, row.Area.Height));
    }
}

// Once the frame is known, the same wish places the larger frame anew, still on the area.
TEST(PlaceFrame, PlacesAgainWithTheFrameOnceKnown) {
    const TScreenRect area{0, 0, 1024, 768};
    // A 400 x 300 client at this corner ends exactly at 1024 and 768, so any margin pushes it over
    // the edge.
    const TPlaceWish bottomRight = TFrameAt{{624, 468}};
    const TPlacement before = PlaceFrame(area, 400, 300, std::nullopt, bottomRight);
    EXPECT_EQ(before.FrameTopLeft, (TScreenPoint{624, 468}));
    const TPlacement after = PlaceFrame(area, 400, 300, kFrame, bottomRight);
    EXPECT_FALSE(after.Provisional);
    // The frame measures 402 x 325, hence 1024 - 402 = 622 and 768 - 325 = 443.
    EXPECT_EQ(after.FrameTopLeft, (TScreenPoint{622, 443}));
}

} // namespace
