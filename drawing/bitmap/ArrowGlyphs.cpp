#include "drawing/bitmap/ArrowGlyphs.h"

#include "drawing/bitmap/BmpWriter.h"

namespace kubrix::drawing {

namespace {

constexpr int kCell = 16;

// A left-pointing arrow head: its tip covers the two middle rows at `Tip` and it widens by one
// row up and down per column until `Base`.
struct ArrowHead {
    int Tip;
    int Base;
    int Middle; // first row of the lower half

    bool Contains(int x, int y) const {
        if (x < Tip || x > Base) {
            return false;
        }
        const int half = x - Tip + 1;
        return y >= Middle - half && y < Middle + half;
    }

    bool OnOutline(int x, int y) const {
        return Contains(x, y) && !(Contains(x - 1, y) && Contains(x + 1, y) && Contains(x, y - 1) &&
                                   Contains(x, y + 1));
    }
};

constexpr ArrowHead kArrow{4, 10, 8};

auto Index(StandardColour colour) {
    return static_cast<std::uint8_t>(colour);
}

StandardColour EnabledLook(int x, int y) {
    if (!kArrow.Contains(x, y)) {
        return StandardColour::Olive;
    }
    if (!kArrow.Contains(x, y + 1)) {
        return StandardColour::Grey;
    }
    return y < kArrow.Middle ? StandardColour::Blue : StandardColour::Navy;
}

// Embossed: the outline in grey over its white copy shifted one pixel down and right.
StandardColour DisabledLook(int x, int y) {
    if (kArrow.OnOutline(x, y)) {
        return StandardColour::Grey;
    }
    return kArrow.OnOutline(x - 1, y - 1) ? StandardColour::White : StandardColour::Olive;
}

template <typename Look> void PaintCell(IndexedImage& glyph, int left, bool mirrored, Look look) {
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            glyph.Set(left + x, y, Index(look(mirrored ? kCell - 1 - x : x, y)));
        }
    }
}

IndexedImage Glyph(bool mirrored) {
    IndexedImage glyph(2 * kCell, kCell);
    PaintCell(glyph, 0, mirrored, EnabledLook);
    PaintCell(glyph, kCell, mirrored, DisabledLook);
    return glyph;
}

} // namespace

IndexedImage LeftArrowGlyph() {
    return Glyph(false);
}

IndexedImage RightArrowGlyph() {
    return Glyph(true);
}

} // namespace kubrix::drawing
