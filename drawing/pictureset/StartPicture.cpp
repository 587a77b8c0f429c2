#include "drawing/pictureset/StartPicture.h"

#include "drawing/bitmap/Bmp.h"
#include "drawing/geometry/FeatureEdges.h"
#include "drawing/geometry/View.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kubrix::drawing {

namespace {

constexpr int kMargin = 12;
constexpr int kTitleGap = 20; // between the title and the bodies
constexpr int kLetterRows = 5;
constexpr int kLargestTitleCube = 16;
constexpr int kLargestBodyCube = 44;
const std::uint8_t kWhite = CubeIndex(5, 5, 5);

// None of the shades is white, the transparent key.
const TCubeShades kHues[] = {
    {CubeIndex(5, 2, 2), CubeIndex(5, 0, 0), CubeIndex(3, 0, 0)}, // red
    {CubeIndex(5, 4, 2), CubeIndex(5, 3, 0), CubeIndex(3, 2, 0)}, // orange
    {CubeIndex(5, 5, 3), CubeIndex(5, 5, 0), CubeIndex(3, 3, 0)}, // yellow
    {CubeIndex(3, 5, 3), CubeIndex(0, 4, 0), CubeIndex(0, 2, 0)}, // green
    {CubeIndex(3, 4, 5), CubeIndex(0, 2, 5), CubeIndex(0, 1, 3)}, // blue
    {CubeIndex(4, 3, 5), CubeIndex(3, 0, 4), CubeIndex(2, 0, 2)}, // purple
};
constexpr int kHueCount = static_cast<int>(std::size(kHues));

// Each program's icon: its mark in a hue of its own, apart in a menu (red, green, blue, purple).
struct TIcon {
    char Mark;
    int Hue;
};
constexpr TIcon kIcons[] = {{'1', 0}, {'2', 3}, {'3', 4}, {'A', 5}};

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
    {'A', {".XX.", "X..X", "XXXX", "X..X", "X..X"}},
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

// The start picture's oblique view at `unitPx` pixels per cell edge.
TProjection Oblique(int unitPx) {
    TViewSpec viewSpec;
    viewSpec.Kind = TViewKind::vkFrontalriss;
    viewSpec.UnitPx = unitPx;
    viewSpec.ObliqueDx = unitPx / 2;
    viewSpec.ObliqueDy = unitPx / 2;
    return ProjectionFor(viewSpec);
}

TPixel Project(const TProjection& projection, const TPoint3i& p) {
    const auto dot = [&](const std::array<int, 3>& row) {
        return row[0] * p[0] + row[1] * p[1] + row[2] * p[2];
    };
    return {dot(projection.Row0), dot(projection.Row1)};
}

// Pixel extent of a block of cells in the oblique view, outlines included: its back top right
// corner seen from its front bottom left one.
TPixel Extent(int unitPx, const TPoint3i& cells) {
    const TPixel corner = Project(Oblique(unitPx), cells);
    return {corner.X + 1, -corner.Y + 1};
}

TPoint3i CellsOf(const TCellBox& box) {
    return {box.MaxX - box.MinX, box.MaxY - box.MinY, box.MaxZ - box.MinZ};
}

void PaintFace(TIndexedImage& image, const std::array<TPixel, 4>& corners, std::uint8_t colour,
               std::uint8_t edge) {
    image.Draw(Polygon({corners.begin(), corners.end()}, colour));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        image.Draw(Line(corners[i], corners[(i + 1) % corners.size()], edge));
    }
}

// A title letter as a body one cell deep, its bottom row on the ground.
TBody LetterBody(const TLetter& letter) {
    const int width = static_cast<int>(std::string_view(letter.Rows[0]).size());
    TBody body = MakeBody(std::string(1, letter.Character), width, 1, kLetterRows);
    for (int row = 0; row < kLetterRows; ++row) {
        for (int x = 0; x < width; ++x) {
            if (letter.Rows[row][x] == 'X') {
                body.Set(x, 0, kLetterRows - 1 - row, TCell::Cube);
            }
        }
    }
    return body;
}

// The title's width in cells, one empty column between letters.
int TitleCells(std::string_view title) {
    int cells = -1;
    for (const char c : title) {
        cells += LetterBody(FindLetter(c)).SizeX + 1;
    }
    return std::max(cells, 0);
}

// The title's letters left to right, one hue per letter; `origin` is the pixel of the title's
// front bottom left corner.
void PaintTitle(TIndexedImage& image, std::string_view title, int unitPx, TPixel origin) {
    int hue = 0;
    for (const char c : title) {
        const TBody letter = LetterBody(FindLetter(c));
        PaintCubes(image, letter, unitPx, origin, kHues[hue]);
        if (c != ' ') {
            hue = (hue + 1) % kHueCount;
        }
        origin.X += (letter.SizeX + 1) * unitPx;
    }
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

} // namespace

void PaintCubes(TIndexedImage& image, const TBody& body, int unitPx, TPixel origin,
                const TCubeShades& shades) {
    const TProjection oblique = Oblique(unitPx);
    const auto at = [&](int x, int y, int z) {
        const TPixel p = Project(oblique, {x, y, z});
        return TPixel{origin.X + p.X, origin.Y + p.Y};
    };
    // Back to front: every ray runs to larger y, smaller z and smaller x, so a grid plane between
    // two cubes orders them; y down, then z and x up respects every plane.
    for (int y = body.SizeY - 1; y >= 0; --y) {
        for (int z = 0; z < body.SizeZ; ++z) {
            for (int x = 0; x < body.SizeX; ++x) {
                if (body.At(x, y, z) == TCell::Empty) {
                    continue;
                }
                PaintFace(image,
                          {at(x, y, z), at(x + 1, y, z), at(x + 1, y, z + 1), at(x, y, z + 1)},
                          shades.Front, shades.Edge);
                PaintFace(image,
                          {at(x, y, z + 1), at(x + 1, y, z + 1), at(x + 1, y + 1, z + 1),
                           at(x, y + 1, z + 1)},
                          shades.Top, shades.Edge);
                PaintFace(image,
                          {at(x + 1, y, z), at(x + 1, y + 1, z), at(x + 1, y + 1, z + 1),
                           at(x + 1, y, z + 1)},
                          shades.Side, shades.Edge);
            }
        }
    }
}

TIndexedImage StartPicture(int width, int height, std::string_view title,
                           std::span<const TBody> bodies) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a start picture needs a positive width and height");
    }
    TIndexedImage image(width, height, kWhite);
    const int innerWidth = width - 2 * kMargin;

    const int titleCells = TitleCells(title);
    const int titleSize = LargestSize(kLargestTitleCube, [&](int size) {
        return Extent(size, {titleCells, 1, kLetterRows}).X <= innerWidth;
    });
    if (titleSize == 0) {
        throw std::invalid_argument("the title does not fit the start picture");
    }
    const TPixel titleExtent = Extent(titleSize, {titleCells, 1, kLetterRows});
    PaintTitle(image, title, titleSize, {(width - titleExtent.X) / 2, kMargin + titleExtent.Y - 1});

    std::vector<TCellBox> boxes;
    for (const TBody& body : bodies) {
        boxes.push_back(OccupiedBox(body));
        if (boxes.back().IsEmpty()) {
            throw std::invalid_argument("a start picture body needs at least one cell");
        }
    }
    if (boxes.empty()) {
        return image;
    }
    const int top = kMargin + titleExtent.Y + kTitleGap;
    const int innerHeight = height - kMargin - top;
    const auto rowWidth = [&](int size) {
        int total = size * static_cast<int>(boxes.size() - 1); // one cube between bodies
        for (const TCellBox& box : boxes) {
            total += Extent(size, CellsOf(box)).X;
        }
        return total;
    };
    const int size = LargestSize(kLargestBodyCube, [&](int size) {
        return rowWidth(size) <= innerWidth &&
               std::all_of(boxes.begin(), boxes.end(), [&](const TCellBox& box) {
                   return Extent(size, CellsOf(box)).Y <= innerHeight;
               });
    });
    if (size == 0) {
        throw std::invalid_argument("the bodies do not fit the start picture");
    }
    // All bodies stand on one ground line, the row centred in the space below the title.
    int tallest = 0;
    for (const TCellBox& box : boxes) {
        tallest = std::max(tallest, Extent(size, CellsOf(box)).Y);
    }
    const int ground = top + (innerHeight - tallest) / 2 + tallest - 1;
    int left = (width - rowWidth(size)) / 2;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The front bottom left corner of the body's box stands at (left, ground).
        const TPixel corner = Project(Oblique(size), {boxes[i].MinX, boxes[i].MinY, boxes[i].MinZ});
        PaintCubes(image, bodies[i], size, {left - corner.X, ground - corner.Y},
                   kHues[(i * 2 + 4) % kHueCount]);
        left += Extent(size, CellsOf(boxes[i])).X + size;
    }
    return image;
}

TIndexedImage ProgramIcon(int size, char mark) {
    const auto icon = std::find_if(std::begin(kIcons), std::end(kIcons),
                                   [&](const TIcon& icon) { return icon.Mark == mark; });
    if (icon == std::end(kIcons)) {
        throw std::invalid_argument(std::string("no program icon '") + mark + "'");
    }
    const TBody markBody = LetterBody(FindLetter(mark));
    const TPoint3i cells{markBody.SizeX, markBody.SizeY, markBody.SizeZ};
    // Any cube size, odd ones too: at 16 to 32 pixels every pixel of cube counts.
    int unit = size;
    while (unit >= 2 && (Extent(unit, cells).X > size || Extent(unit, cells).Y > size)) {
        --unit;
    }
    if (unit < 2) {
        throw std::invalid_argument("an icon of " + std::to_string(size) +
                                    " pixels has no room for cubes");
    }
    TIndexedImage image(size, size, kWhite);
    const TPixel extent = Extent(unit, cells);
    TCubeShades shades = kHues[icon->Hue];
    // Below four pixels a cube is mostly outline: black outlines would leave a black blot with
    // coloured dots, the side's shade leaves the mark its colour.
    if (unit < 4) {
        shades.Edge = shades.Side;
    }
    PaintCubes(image, markBody, unit, {(size - extent.X) / 2, (size - extent.Y) / 2 + extent.Y - 1},
               shades);
    return image;
}

} // namespace kubrix::drawing
