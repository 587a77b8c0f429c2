#include "drawing/bitmap/ArrowGlyphs.h"

#include "drawing/bitmap/Bmp.h"

namespace kubrix::drawing {

namespace {

constexpr int kCell = 16;

// A left-pointing arrow head: its tip covers the two middle rows at `Tip` and it widens by one
// row up and down per column until `Base`.
struct TArrowHead {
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

constexpr TArrowHead kArrow{4, 10, 8};

auto Index(TStandardColour colour) {
    return static_cast<std::uint8_t>(colour);
}

TStandardColour EnabledLook(int x, int y) {
    if (!kArrow.Contains(x, y)) {
        return TStandardColour::Olive;
    }
    if (!kArrow.Contains(x, y + 1)) {
        return TStandardColour::Grey;
    }
    return y < kArrow.Middle ? TStandardColour::Blue : TStandardColour::Navy;
}

// Embossed: the outline in grey over its white copy shifted one pixel down and right.
TStandardColour DisabledLook(int x, int y) {
    if (kArrow.OnOutline(x, y)) {
        return TStandardColour::Grey;
    }
    return kArrow.OnOutline(x - 1, y - 1) ? TStandardColour::White : TStandardColour::Olive;
}

template <typename Look> void PaintCell(TIndexedImage& glyph, int left, bool mirrored, Look look) {
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            glyph.Set(left + x, y, Index(look(mirrored ? kCell - 1 - x : x, y)));
        }
    }
}

TIndexedImage Glyph(bool mirrored) {
    TIndexedImage glyph(2 * kCell, kCell);
    PaintCell(glyph, 0, mirrored, EnabledLook);
    PaintCell(glyph, kCell, mirrored, DisabledLook);
    return glyph;
}

} // namespace

TIndexedImage LeftArrowGlyph() {
    return Glyph(false);
}

TIndexedImage RightArrowGlyph() {
    return Glyph(true);
}

} // namespace kubrix::drawing
