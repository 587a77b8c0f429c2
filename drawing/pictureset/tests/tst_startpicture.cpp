/*
 * Checks the images that StartPicture, PaintCubes and ProgramIcon draw by reading their pixels
 * back, with no stored pictures to compare against. AllWhite and PaintedBox condense an image to a
 * yes or no and to a rectangle; both take kWhite as the background. Program pictures run once per
 * row of ProgramRows and icons once per size, while the other tests use fixed scenes. The last
 * test passes arguments that must end in std::invalid_argument.
 */
#include "drawing/bitmap/Bmp.h"
#include "drawing/pictureset/StartPicture.h"
#include "drawing/pictureset/tests/StartPictureBodies.h"
#include "engine/rules/tests/CaseName.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

using namespace kubrix::drawing;
using kubrix::drawing::testing::Cubes;
using kubrix::test::TRowName;

namespace {

const std::uint8_t kWhite = CubeIndex(5, 5, 5);
const std::uint8_t kBlack = CubeIndex(0, 0, 0);

// Built before main starts, so an exception from StartPictureBodies would end the program before
// gtest could report it.
const std::vector<TBody> kBodies = kubrix::drawing::testing::StartPictureBodies();

// Row `bottom` itself is not looked at, and an empty range gives true. The caller keeps both
// bounds within the image.
bool AllWhite(const TIndexedImage& image, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y) != kWhite) {
                return false;
            }
        }
    }
    return true;
}

struct TPaintedBox {
    int Left;
    int Top;
    int Right;  // exclusive
    int Bottom; // exclusive
};

// The smallest rectangle holding every pixel that is not white.
TPaintedBox PaintedBox(const TIndexedImage& image) {
    // Starts inside out, so that the first painted pixel sets all four sides. An all-white image
    // returns it unchanged: at size 16 its height is 0 - 16 = -16, which fails the icon test's
    // height check.
    TPaintedBox box{image.Width(), image.Height(), 0, 0};
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y) != kWhite) {
                // The + 1 makes the far sides exclusive: a lone pixel at (3, 5) gives {3, 5, 4,
                // 6}.
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
            }
        }
    }
    return box;
}

struct TProgramRow {
    std::string_view Name;
    std::string Title;
    int Width;

    // gtest finds this by argument-dependent lookup and prints the row's name in its messages.
    friend void PrintTo(const TProgramRow& row, std::ostream* os) { *os << row.Name; }
};

// Qt's decoder reads these pictures in test_pictureset_decoding.
const TProgramRow ProgramRows[] = {
    {"Kubrix1", "KUBRIX 1", 456},
    {"Kubrix2", "KUBRIX 2", 459},
    {"Kubrix3", "KUBRIX 3", 459},
};

class ProgramPictureTest : public ::testing::TestWithParam<TProgramRow> {};

TEST_P(ProgramPictureTest, SizeBackgroundAndShades) {
    const TProgramRow& row = GetParam();
    const TIndexedImage picture = StartPicture(row.Width, 345, row.Title, kBodies);
    EXPECT_EQ(picture.Width(), row.Width);
    EXPECT_EQ(picture.Height(), 345);
    EXPECT_EQ(picture.At(0, 344), kWhite);

    std::set<std::uint8_t> colours;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            colours.insert(picture.At(x, y));
        }
    }
    EXPECT_TRUE(colours.contains(kBlack));
    // At least 11 indices: white, black, and three shades for each of three cube colours.
    EXPECT_GE(colours.size(), std::size_t{3 * 3 + 2}) << "shaded cubes in several colours expected";
}

INSTANTIATE_TEST_SUITE_P(Rows, ProgramPictureTest, ::testing::ValuesIn(ProgramRows), TRowName{});

TEST(StartPictureTest, TitlesDiffer) {
    // Size and bodies are equal, so only the title can make the pictures differ.
    EXPECT_TRUE(StartPicture(459, 345, "KUBRIX 2", kBodies) !=
                StartPicture(459, 345, "KUBRIX 3", kBodies));
}

// The title sits above the bodies: without bodies the lower part stays empty.
TEST(StartPictureTest, BodiesBelowTheTitle) {
    const TIndexedImage titleOnly = StartPicture(456, 345, "KUBRIX 1", {});
    const TIndexedImage withBodies = StartPicture(456, 345, "KUBRIX 1", kBodies);
    EXPECT_FALSE(AllWhite(titleOnly, 0, 100));
    // Rows 100 to 119 are checked by neither line, which leaves the title some room in where it
    // ends.
    EXPECT_TRUE(AllWhite(titleOnly, 120, 345));
    EXPECT_FALSE(AllWhite(withBodies, 120, 345));
}

// Painter's order must come from the cells' places: painted in another order, a farther cube's
// outline or face would show through a nearer one.
TEST(StartPictureTest, NearerCubesCoverFartherOnes) {
    const TCubeShades shades{1, 2, 3};
    const int unit = 8; // one unit of depth: 4 pixels to the right and up
    const TPixel origin{2, 30};
    TIndexedImage image(40, 40, kWhite);
    // A cube with one behind it, one at its right and one on top.
    PaintCubes(image, Cubes({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}}), unit, origin, shades);
    // The front faces of the three cubes at depth 0. The cube behind them projects to x 6..14, y
    // 18..26 and so overlaps all three; painted too late, it would spoil each of them.
    for (const auto& [cellX, cellZ] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}}) {
        const int left = origin.X + cellX * unit;
        const int bottom = origin.Y - cellZ * unit;
        // Only the inside of the face, 7 by 7 pixels, since the outline runs along its border.
        for (int y = bottom - unit + 1; y < bottom; ++y) {
            for (int x = left + 1; x < left + unit; ++x) {
                ASSERT_EQ(image.At(x, y), shades.Front) << "x " << x << ", y " << y;
            }
        }
    }
    // Both points are centres of slanted faces. The upper cube's top lies between y 14 and y 10;
    // halfway, at y 12, it spans x 4..12, hence (8, 12).
    EXPECT_EQ(image.At(origin.X + 6, origin.Y - 18), shades.Top);  // the upper cube's top
    EXPECT_EQ(image.At(origin.X + 18, origin.Y - 6), shades.Side); // the right cube's side
}

// Each size of an icon is drawn for itself: a fixed cube size would leave the large icons nearly
// empty or not fit the small ones.
class ProgramIconTest : public ::testing::TestWithParam<int> {};

TEST_P(ProgramIconTest, MarkFillsTheIconInShadesOfItsOwn) {
    const int size = GetParam();
    std::vector<TIndexedImage> icons;
    for (const char mark : {'1', '2', '3', 'A'}) {
        SCOPED_TRACE(std::string("mark ") + mark);
        const TIndexedImage icon = ProgramIcon(size, mark);
        ASSERT_EQ(icon.Width(), size);
        ASSERT_EQ(icon.Height(), size);
        const TPaintedBox box = PaintedBox(icon);
        // Three quarters without a division that would round: at size 16 the mark needs 12 rows,
        // as 12 * 4 = 16 * 3.
        EXPECT_GE((box.Bottom - box.Top) * 4, size * 3)
            << "the mark fills at least three quarters of the icon's height";
        // Opposite margins may differ by one pixel because an odd remainder cannot be halved: a
        // mark 9 wide in 16 leaves 3 and 4.
        EXPECT_TRUE(std::abs(box.Left - (size - box.Right)) <= 1 &&
                    std::abs(box.Top - (size - box.Bottom)) <= 1)
            << "the mark is centred";

        std::set<std::uint8_t> colours;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                colours.insert(icon.At(x, y));
            }
        }
        // The background must not count toward the shades expected of the mark.
        colours.erase(kWhite);
        if (size >= 24) {
            EXPECT_TRUE(colours.contains(kBlack) && colours.size() >= 4)
                << "outlined cubes in three shades expected";
        } else {
            EXPECT_GE(colours.size(), std::size_t{2}) << "a flat silhouette shows no cubes";
        }
        for (const TIndexedImage& other : icons) {
            EXPECT_TRUE(icon != other) << "every program has an icon of its own";
        }
        // Added only after the comparison, or the icon would be compared with itself and fail.
        // Each pair of marks is thus compared once.
        icons.push_back(icon);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProgramIconTest, ::testing::Values(16, 24, 32, 48, 64, 128, 256),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "px";
                         });

TEST(StartPictureTest, RejectsWhatCannotBeDrawn) {
    const std::vector<TBody> emptyBody = {MakeBody("empty", 2, 2, 2)};
    // BodiesBelowTheTitle draws the same call with "KUBRIX 1", so the title alone must cause the
    // exception. The next three calls likewise change one argument.
    EXPECT_THROW(StartPicture(456, 345, "KUBRIQ", {}), std::invalid_argument);
    EXPECT_THROW(StartPicture(456, 345, "KUBRIX 1", emptyBody), std::invalid_argument);
    EXPECT_THROW(StartPicture(60, 345, "KUBRIX 1", {}), std::invalid_argument);
    EXPECT_THROW(StartPicture(-1, 345, "KUBRIX 1", {}), std::invalid_argument);
    // Cells at heights 0 and 200 span 201 layers, which leaves less than two pixels a layer in 345
    // rows.
    const std::vector<TBody> tower = {Cubes({{0, 0, 0}, {0, 0, 200}})};
    EXPECT_THROW(StartPicture(456, 345, "KUBRIX 1", tower), std::invalid_argument);
    // '0' and '4' are the neighbours of the valid digits '1' to '3'.
    EXPECT_THROW(ProgramIcon(32, '0'), std::invalid_argument);
    EXPECT_THROW(ProgramIcon(32, '4'), std::invalid_argument);
    EXPECT_THROW(ProgramIcon(32, 'K'), std::invalid_argument); // a letter, no icon
    EXPECT_THROW(ProgramIcon(8, '2'), std::invalid_argument);
}

} // namespace
