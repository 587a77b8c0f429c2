// A picture drawn again at another display scale: the same lines, each as wide as the scale.
#include "drawing/bitmap/Bitmap.h"
#include "drawing/bitmap/IndexedImage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace kubrix::drawing;

namespace {

// The picture as rows of '#' and '.', for readable failures.
std::vector<std::string> Rows(const TBitmap& bitmap) {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.Width(); ++x) {
            row += bitmap.IsBlack(x, y) ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// The lengths of the runs of black pixels along row y.
std::vector<int> RunsInRow(const TBitmap& bitmap, int y) {
    std::vector<int> runs;
    int run = 0;
    for (int x = 0; x <= bitmap.Width(); ++x) {
        if (x < bitmap.Width() && bitmap.IsBlack(x, y)) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

TBitmap Square() {
    TBitmap square(6, 6);
    square.DrawLine({0, 0}, {5, 0}, TLineStyle::Visible);
    square.DrawLine({5, 0}, {5, 5}, TLineStyle::Visible);
    square.DrawLine({5, 5}, {0, 5}, TLineStyle::Visible);
    square.DrawLine({0, 5}, {0, 0}, TLineStyle::Visible);
    return square;
}

} // namespace

TEST(AtScale, OneGivesThePixelsOfTheLines) {
    TBitmap picture(20, 12);
    picture.DrawLine({1, 1}, {18, 1}, TLineStyle::Hidden);
    picture.DrawLine({2, 3}, {9, 10}, TLineStyle::Visible);
    picture.DrawLine({17, 2}, {12, 11}, TLineStyle::Hidden);
    EXPECT_EQ(Rows(picture.AtScale(1.0)), Rows(picture));
}

TEST(AtScale, WholeScalesMakeEveryPixelOfALineABlock) {
    const TBitmap doubled = Square().AtScale(2.0);
    ASSERT_EQ(doubled.Width(), 12);
    ASSERT_EQ(doubled.Height(), 12);
    const TBitmap square = Square();
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            EXPECT_EQ(doubled.IsBlack(x, y), square.IsBlack(x / 2, y / 2)) << x << "," << y;
        }
    }
}

// At 1.5 a line is 2 pixels wide, every line alike, wherever it lies.
TEST(AtScale, FractionalScalesGiveEveryLineOneWidth) {
    TBitmap picture(9, 9);
    for (int x = 0; x < 9; x += 2) {
        picture.DrawLine({x, 0}, {x, 8}, TLineStyle::Visible);
    }
    const TBitmap scaled = picture.AtScale(1.5);
    ASSERT_EQ(scaled.Width(), 14);
    for (int y = 0; y < scaled.Height(); ++y) {
        EXPECT_EQ(RunsInRow(scaled, y), (std::vector<int>{2, 2, 2, 2, 2})) << "row " << y;
    }
}

// How many black pixels column x has.
int BlackInColumn(const TBitmap& bitmap, int x) {
    int black = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        black += bitmap.IsBlack(x, y) ? 1 : 0;
    }
    return black;
}

TBitmap OneLine(TPixel from, TPixel to) {
    TBitmap picture(12, 12);
    picture.DrawLine(from, to, TLineStyle::Visible);
    return picture;
}

// A line one pixel wide has one pixel in each column (each row, when steep); scaled by 3, three
// together. A diagonal's rows show it too, but for the three at each end, where its flat caps
// lie.
TEST(AtScale, SlopedLinesKeepTheWidthAcross) {
    const TBitmap shallow = OneLine({0, 11}, {11, 5}).AtScale(3.0);
    for (int x = 0; x < shallow.Width(); ++x) {
        EXPECT_EQ(BlackInColumn(shallow, x), 3) << "column " << x;
    }
    const TBitmap steep = OneLine({10, 0}, {11, 9}).AtScale(3.0);
    for (int y = 0; y < 30; ++y) {
        EXPECT_EQ(RunsInRow(steep, y), std::vector<int>{3}) << "row " << y;
    }
    const TBitmap diagonal = OneLine({0, 0}, {7, 7}).AtScale(3.0);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(BlackInColumn(diagonal, i), 3) << "column " << i;
        if (i >= 3 && i < 21) {
            EXPECT_EQ(RunsInRow(diagonal, i), std::vector<int>{3}) << "row " << i;
        }
    }
}

// Hidden lines keep their pattern of 4 drawn and 3 left out, scaled.
TEST(AtScale, DashesKeepTheirProportions) {
    TBitmap picture(21, 1);
    picture.DrawLine({0, 0}, {20, 0}, TLineStyle::Hidden);
    EXPECT_EQ(RunsInRow(picture, 0), (std::vector<int>{4, 4, 4}));
    EXPECT_EQ(RunsInRow(picture.AtScale(2.0), 0), (std::vector<int>{8, 8, 8}));
    EXPECT_EQ(RunsInRow(picture.AtScale(3.0), 1), (std::vector<int>{12, 12, 12}));
    // 1.5: the drawn steps alternate between 6 of every 10.5 device pixels.
    const std::vector<int> runs = RunsInRow(picture.AtScale(1.5), 0);
    ASSERT_EQ(runs.size(), 3u);
    for (const int run : runs) {
        EXPECT_TRUE(run == 6 || run == 7) << run;
    }
}

// At 2.5 this diagonal's ends land 12 device pixels apart across and 13 down: it is drawn as a
// steep line there, each row three pixels wide between its caps.
TEST(AtScale, ADiagonalSteepOnTheDeviceKeepsTheWidthAcross) {
    const TBitmap diagonal = OneLine({0, 1}, {5, 6}).AtScale(2.5);
    for (int y = 5; y < 13; ++y) {
        EXPECT_EQ(RunsInRow(diagonal, y), std::vector<int>{3}) << "row " << y;
    }
}

// The end cap of a hidden line ending in a gap may reach past the line's last step on the
// device; it stays a gap there.
TEST(AtScale, ADashedLineEndingInAGapEndsInOne) {
    TBitmap picture(15, 1);
    picture.DrawLine({1, 0}, {14, 0}, TLineStyle::Hidden);
    EXPECT_EQ(RunsInRow(picture, 0).size(), 2u);
    EXPECT_EQ(RunsInRow(picture.AtScale(2.5), 1).size(), 2u);
}

// The runs a line draws as vectors cover exactly the pixels the 1-bit drawer sets, whichever
// way round the line is given: steep, flat, sloped, a dash cut short at the end, one pixel.
TEST(DrawnRuns, CoverThePixelsOfTheLine) {
    struct TCase {
        TPixel A;
        TPixel B;
    };
    for (const TCase& line :
         {TCase{{0, 0}, {20, 0}}, TCase{{3, 17}, {3, 0}}, TCase{{12, 9}, {0, 2}},
          TCase{{0, 0}, {9, 9}}, TCase{{5, 5}, {5, 5}}}) {
        for (const TLineStyle style : {TLineStyle::Visible, TLineStyle::Hidden}) {
            TBitmap drawn(21, 21);
            drawn.DrawLine(line.A, line.B, style);
            TBitmap fromRuns(21, 21);
            for (const TStepRun& run : DrawnRuns(line.A, line.B, style)) {
                WalkLine(line.A, line.B, [&](TPixel pixel, int step) {
                    if (step >= run.First && step <= run.Last) {
                        fromRuns.SetBlack(pixel.X, pixel.Y);
                    }
                });
            }
            EXPECT_EQ(Rows(fromRuns), Rows(drawn))
                << line.A.X << "," << line.A.Y << " - " << line.B.X << "," << line.B.Y;
        }
    }
    EXPECT_EQ(DrawnRuns({0, 0}, {8, 0}, TLineStyle::Hidden),
              (std::vector<TStepRun>{{0, 3}, {7, 8}}));
}

TEST(AtScale, AOnePixelLineIsASquareBlock) {
    TBitmap dot(3, 3);
    dot.DrawLine({1, 1}, {1, 1}, TLineStyle::Visible);
    EXPECT_EQ(
        Rows(dot.AtScale(3.0)),
        (std::vector<std::string>{".........", ".........", ".........", "...###...", "...###...",
                                  "...###...", ".........", ".........", "........."}));
}

// A picture laid over another brings its lines along, moved with it.
TEST(Overlay, KeepsTheLinesOfThePictureLaidOver) {
    TBitmap sheet = Square();
    TBitmap mark(2, 2);
    mark.DrawLine({0, 1}, {1, 1}, TLineStyle::Visible);
    sheet.Overlay(mark, 2, 1);
    EXPECT_EQ(Rows(sheet.AtScale(1.0)), Rows(sheet));
    EXPECT_EQ(sheet.Lines().back(), Line({2, 2}, {3, 2}, TBitmap::kBlack));
}

// Equal pixels are equal pictures, however they were drawn.
TEST(Equality, ComparesPixelsOnly) {
    TBitmap forward(4, 1);
    forward.DrawLine({0, 0}, {3, 0}, TLineStyle::Visible);
    TBitmap inTwo(4, 1);
    inTwo.DrawLine({0, 0}, {1, 0}, TLineStyle::Visible);
    inTwo.DrawLine({2, 0}, {3, 0}, TLineStyle::Visible);
    EXPECT_EQ(forward, inTwo);
}

// A face of the start picture: filled, outlined over the fill.
TIndexedImage Face(int fill) {
    TIndexedImage face(10, 8, 9);
    const std::vector<TPixel> corners{{1, 1}, {8, 1}, {8, 6}, {4, 6}};
    face.Draw(Polygon(corners, static_cast<std::uint8_t>(fill)));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        face.Draw(Line(corners[i], corners[(i + 1) % corners.size()], 0));
    }
    return face;
}

// The outline over the fill leaves no gap and the fill no pixel outside it, at every scale:
// each row of the picture reads background, outline, fill, outline, background.
TEST(AtScale, FilledShapesStayInsideTheirOutlines) {
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        const TIndexedImage face = Face(5).AtScale(scale);
        for (int y = 0; y < face.Height(); ++y) {
            std::string row;
            for (int x = 0; x < face.Width(); ++x) {
                const char colour = static_cast<char>('0' + face.At(x, y));
                if (row.empty() || row.back() != colour) {
                    row += colour;
                }
            }
            EXPECT_TRUE(row == "9" || row == "909" || row == "90509")
                << "scale " << scale << " row " << y << ": " << row;
        }
    }
}

TEST(Drawing, EncodeAndDecodeAreInverse) {
    TDrawing drawing = Face(5).Drawing();
    drawing.Shapes.push_back(Line({-3, 30000}, {7, 7}, 255, TLineStyle::Hidden));
    EXPECT_EQ(DecodeDrawing(EncodeDrawing(drawing)), drawing);
    EXPECT_EQ(DecodeDrawing(EncodeDrawing(TDrawing{7, {}})), (TDrawing{7, {}}));
}

TEST(Drawing, NumbersThatAreNoDrawingAreRejected) {
    const std::vector<std::vector<std::int16_t>> broken{
        {},                                // no background
        {256},                             // a background outside the palette
        {1, 0},                            // a head without a count
        {1, 0, 2, 1, 1, 2},                // a line short of its last number
        {1, 0, 3, 1, 1, 2, 2, 3, 3},       // a line of three points
        {1, 1 << 9, 0},                    // a polygon without corners
        {1, (1 << 9) | (1 << 8), 1, 0, 0}, // a hidden polygon
        {1, 1 << 10, 2, 0, 0, 1, 1},       // an unknown kind
    };
    for (const auto& numbers : broken) {
        EXPECT_THROW(DecodeDrawing(numbers), std::invalid_argument)
            << ::testing::PrintToString(numbers);
    }
    EXPECT_THROW(EncodeDrawing({0, {Line({0, 40000}, {0, 0}, 0)}}), std::invalid_argument);
}
