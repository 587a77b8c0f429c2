#include "drawing/bitmap/StartPicture.h"

#include "drawing/bitmap/BmpWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

namespace kubrix::drawing {

namespace {

constexpr int kMargin = 12;
constexpr int kTitleGap = 20; // between the title and the bodies
constexpr int kLetterRows = 5;
constexpr int kLargestTitleCube = 16;
constexpr int kLargestBodyCube = 44;
const std::uint8_t kWhite = CubeIndex(5, 5, 5);
const std::uint8_t kBlack = CubeIndex(0, 0, 0);

// Three shades of one colour as cube levels; none of them white, the transparent key.
struct TShades {
    std::uint8_t Top;
    std::uint8_t Front;
    std::uint8_t Side;
};

const TShades kHues[] = {
    {CubeIndex(5, 2, 2), CubeIndex(5, 0, 0), CubeIndex(3, 0, 0)}, // red
    {CubeIndex(5, 4, 2), CubeIndex(5, 3, 0), CubeIndex(3, 2, 0)}, // orange
    {CubeIndex(5, 5, 3), CubeIndex(5, 5, 0), CubeIndex(3, 3, 0)}, // yellow
    {CubeIndex(3, 5, 3), CubeIndex(0, 4, 0), CubeIndex(0, 2, 0)}, // green
    {CubeIndex(3, 4, 5), CubeIndex(0, 2, 5), CubeIndex(0, 1, 3)}, // blue
    {CubeIndex(4, 3, 5), CubeIndex(3, 0, 4), CubeIndex(2, 0, 2)}, // purple
};
constexpr int kHueCount = static_cast<int>(std::size(kHues));

struct TLetter {
    char Character;
    const char* Rows[kLetterRows]; // top row first; 'X' marks a cube
};

const TLetter kLetters[] = {
    {'K', {"X..X", "X.X.", "XX..", "X.X.", "X..X"}},
    {'U', {"X..X", "X..X", "X..X", "X..X", ".XX."}},
    {'B', {"XXX.", "X..X", "XXX.", "X..X", "XXX."}},
    {'R', {"XXX.", "X..X", "XXX.", "X.X.", "X..X"}},
    {'I', {"XXX", ".X.", ".X.", ".X.", "XXX"}},
    {'X', {"X...X", ".X.X.", "..X..", ".X.X.", "X...X"}},
    {'1', {".X.", "XX.", ".X.", ".X.", "XXX"}},
    {'2', {"XXX.", "...X", ".XX.", "X...", "XXXX"}},
    {'3', {"XXX.", "...X", ".XX.", "...X", "XXX."}},
    {' ', {"..", "..", "..", "..", ".."}},
};

const TLetter& FindLetter(char c) {
    for (const TLetter& letter : kLetters) {
        if (letter.Character == c) {
            return letter;
        }
    }
    throw std::invalid_argument(std::string("no cube letter for '") + c + "'");
}

struct TPoint {
    int X;
    int Y;
};

int FloorDiv(long long num, long long den) {
    long long q = num / den;
    if ((num % den != 0) && ((num < 0) != (den < 0))) {
        --q;
    }
    return static_cast<int>(q);
}

int CeilDiv(long long num, long long den) {
    return -FloorDiv(-num, den);
}

// Fills every pixel whose centre lies inside or on a convex polygon, exactly. Vertices are pixel
// centres, as for the outlines, so an outline drawn over the fill leaves no gap.
void FillConvexPolygon(TIndexedImage& image, std::span<const TPoint> polygon, std::uint8_t colour) {
    int top = polygon.front().Y;
    int bottom = top;
    for (const TPoint& p : polygon) {
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    for (int row = top; row <= bottom; ++row) {
        int left = image.Width();
        int right = -1;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            TPoint a = polygon[i];
            TPoint b = polygon[(i + 1) % polygon.size()];
            if (a.Y > b.Y) {
                std::swap(a, b);
            }
            if (row < a.Y || row > b.Y) {
                continue;
            }
            if (a.Y == b.Y) {
                left = std::min({left, a.X, b.X});
                right = std::max({right, a.X, b.X});
                continue;
            }
            // the edge crosses the row at num / den
            const long long den = b.Y - a.Y;
            const long long num =
                static_cast<long long>(a.X) * den + static_cast<long long>(row - a.Y) * (b.X - a.X);
            left = std::min(left, CeilDiv(num, den));
            right = std::max(right, FloorDiv(num, den));
        }
        for (int x = std::max(left, 0); x <= right; ++x) {
            if (image.Contains(x, row)) {
                image.Set(x, row, colour);
            }
        }
    }
}

// Bresenham, always from the smaller end so that a line looks the same either way round.
void DrawLine(TIndexedImage& image, TPoint a, TPoint b, std::uint8_t colour) {
    if (std::make_pair(b.X, b.Y) < std::make_pair(a.X, a.Y)) {
        std::swap(a, b);
    }
    const int dx = std::abs(b.X - a.X);
    const int dy = -std::abs(b.Y - a.Y);
    const int stepY = a.Y < b.Y ? 1 : -1;
    int error = dx + dy;
    for (TPoint p = a;;) {
        if (image.Contains(p.X, p.Y)) {
            image.Set(p.X, p.Y, colour);
        }
        if (p.X == b.X && p.Y == b.Y) {
            return;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            ++p.X;
        }
        if (twice <= dx) {
            error += dx;
            p.Y += stepY;
        }
    }
}

struct TCube {
    std::array<int, 3> Cell;
    const TShades* Colour;
};

// Cubes in the oblique view: one unit is `Size` pixels, one unit of depth goes Size/2 up and
// right. `Origin` is where the point (0, 0, 0) lands.
struct TScene {
    int Size;
    TPoint Origin;
    std::vector<TCube> Cubes;

    TPoint Project(int x, int y, int z) const {
        const int depth = Size / 2;
        return {Origin.X + x * Size + y * depth, Origin.Y - z * Size - y * depth};
    }

    void Face(TIndexedImage& image, std::array<TPoint, 4> corners, std::uint8_t colour) const {
        FillConvexPolygon(image, corners, colour);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            DrawLine(image, corners[i], corners[(i + 1) % corners.size()], kBlack);
        }
    }

    // Back to front: every ray runs to larger y, smaller z and smaller x, so a grid plane
    // between two cubes orders them; sorting by y down, then z and x up, respects every plane.
    void Draw(TIndexedImage& image) {
        std::sort(Cubes.begin(), Cubes.end(), [](const TCube& a, const TCube& b) {
            return std::make_tuple(-a.Cell[1], a.Cell[2], a.Cell[0]) <
                   std::make_tuple(-b.Cell[1], b.Cell[2], b.Cell[0]);
        });
        for (const TCube& cube : Cubes) {
            const auto [x, y, z] = cube.Cell;
            Face(image,
                 {Project(x, y, z), Project(x + 1, y, z), Project(x + 1, y, z + 1),
                  Project(x, y, z + 1)},
                 cube.Colour->Front);
            Face(image,
                 {Project(x, y, z + 1), Project(x + 1, y, z + 1), Project(x + 1, y + 1, z + 1),
                  Project(x, y + 1, z + 1)},
                 cube.Colour->Top);
            Face(image,
                 {Project(x + 1, y, z), Project(x + 1, y + 1, z), Project(x + 1, y + 1, z + 1),
                  Project(x + 1, y, z + 1)},
                 cube.Colour->Side);
        }
    }
};

// Pixel extent of a block of cells in the oblique view, outlines included.
TPoint Extent(int size, const std::array<int, 3>& cells) {
    const int depth = size / 2;
    return {cells[0] * size + cells[1] * depth + 1, cells[2] * size + cells[1] * depth + 1};
}

// Letter cubes of the title, left to right, one hue per letter; returns the width in cells.
int SpellTitle(std::string_view title, std::vector<TCube>& cubes) {
    int column = 0;
    int hue = 0;
    for (const char c : title) {
        const TLetter& letter = FindLetter(c);
        const int width = static_cast<int>(std::string_view(letter.Rows[0]).size());
        for (int row = 0; row < kLetterRows; ++row) {
            for (int x = 0; x < width; ++x) {
                if (letter.Rows[row][x] == 'X') {
                    cubes.push_back({{column + x, 0, kLetterRows - 1 - row}, &kHues[hue]});
                }
            }
        }
        if (c != ' ') {
            hue = (hue + 1) % kHueCount;
        }
        column += width + 1;
    }
    return std::max(column - 1, 0);
}

// The largest even cube size up to `largest` that fits, or 0.
template <typename Fits> int LargestSize(int largest, Fits fits) {
    for (int size = largest; size >= 2; size -= 2) {
        if (fits(size)) {
            return size;
        }
    }
    return 0;
}

struct TPlacedBody {
    std::array<int, 3> Cells; // extent in cells
    std::vector<std::array<int, 3>> Normalised;
};

TPlacedBody Normalise(const TCellBody& body) {
    if (body.empty()) {
        throw std::invalid_argument("a start picture body needs at least one cell");
    }
    std::array<int, 3> low = body.front();
    std::array<int, 3> high = body.front();
    for (const auto& cell : body) {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], cell[axis]);
            high[axis] = std::max(high[axis], cell[axis]);
        }
    }
    TPlacedBody placed{{high[0] - low[0] + 1, high[1] - low[1] + 1, high[2] - low[2] + 1}, {}};
    for (const auto& cell : body) {
        placed.Normalised.push_back({cell[0] - low[0], cell[1] - low[1], cell[2] - low[2]});
    }
    return placed;
}

} // namespace

TIndexedImage StartPicture(int width, int height, std::string_view title,
                           std::span<const TCellBody> bodies) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a start picture needs a positive width and height");
    }
    TIndexedImage image(width, height, kWhite);
    const int innerWidth = width - 2 * kMargin;

    TScene letters{0, {}, {}};
    const int titleCells = SpellTitle(title, letters.Cubes);
    letters.Size = LargestSize(kLargestTitleCube, [&](int size) {
        return Extent(size, {titleCells, 1, kLetterRows}).X <= innerWidth;
    });
    if (letters.Size == 0) {
        throw std::invalid_argument("the title does not fit the start picture");
    }
    const TPoint titleExtent = Extent(letters.Size, {titleCells, 1, kLetterRows});
    letters.Origin = {(width - titleExtent.X) / 2, kMargin + titleExtent.Y - 1};
    letters.Draw(image);

    std::vector<TPlacedBody> placed;
    for (const TCellBody& body : bodies) {
        placed.push_back(Normalise(body));
    }
    if (placed.empty()) {
        return image;
    }
    const int top = kMargin + titleExtent.Y + kTitleGap;
    const int innerHeight = height - kMargin - top;
    const auto rowWidth = [&](int size) {
        int total = size * static_cast<int>(placed.size() - 1); // one cube between bodies
        for (const TPlacedBody& body : placed) {
            total += Extent(size, body.Cells).X;
        }
        return total;
    };
    const int size = LargestSize(kLargestBodyCube, [&](int size) {
        return rowWidth(size) <= innerWidth &&
               std::all_of(placed.begin(), placed.end(), [&](const TPlacedBody& body) {
                   return Extent(size, body.Cells).Y <= innerHeight;
               });
    });
    if (size == 0) {
        throw std::invalid_argument("the bodies do not fit the start picture");
    }
    // All bodies stand on one ground line, the row centred in the space below the title.
    int tallest = 0;
    for (const TPlacedBody& body : placed) {
        tallest = std::max(tallest, Extent(size, body.Cells).Y);
    }
    const int ground = top + (innerHeight - tallest) / 2 + tallest - 1;
    int left = (width - rowWidth(size)) / 2;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        TScene scene{size, {left, ground}, {}};
        const TShades& colour = kHues[(i * 2 + 4) % kHueCount];
        for (const auto& cell : placed[i].Normalised) {
            scene.Cubes.push_back({cell, &colour});
        }
        scene.Draw(image);
        left += Extent(size, placed[i].Cells).X + size;
    }
    return image;
}

} // namespace kubrix::drawing
