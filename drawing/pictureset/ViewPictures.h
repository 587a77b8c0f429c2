#pragma once

#include "drawing/bitmap/ArrowGlyphs.h"
#include "drawing/geometry/Body.h"
#include "drawing/geometry/View.h"
#include "drawing/pictureset/PictureSet.h"
#include "engine/rules/ExerciseState.h"

#include <span>
#include <string>
#include <vector>

namespace kubrix::drawing {

// The view drawn from the top-left corner of a viewSpec.Width x viewSpec.Height picture (the
// viewSpec's origin is ignored). A body of e cells spans e * UnitPx + 1 pixels; the picture may add
// one pixel of margin at the right and at the bottom, no more, so its size pins the body's extent.
// Throws TViewError naming the body and both sizes otherwise.
TBitmap FittedView(const TBody& body, TViewSpec viewSpec);

// The view centred in a viewSpec.Width x viewSpec.Height picture, at least `inset` pixels away from
// every side (to keep clear of a frame). Throws TViewError when it does not fit.
TBitmap CenteredView(const TBody& body, TViewSpec viewSpec, int inset);

// The view placed by the catalogue's grid rather than by the body's own extent, so that the
// views of bodies on one grid line up: `grid` is the pixel of the grid's left edge (Kreuzriss:
// its back edge) and of its ground line (Grundriss: its back line). Throws TViewError when the
// view does not fit.
TBitmap GridView(const TBody& body, TViewSpec viewSpec, TPixel grid);

// The arrow glyphs of a program's buttons: for each glyph (anything with a Picture and a
// Direction) the left or right 32 x 16 glyph under that picture's name.
template <class TGlyphs> void AddArrowGlyphs(TPictureSet& set, const TGlyphs& glyphs) {
    for (const auto& glyph : glyphs) {
        set.Add({glyph.Picture, TPictureFormat::Glyph, 32, 16, ""},
                glyph.Direction == TDirection::Left ? LeftArrowGlyph() : RightArrowGlyph());
    }
}

// The start picture under `ref`: the title spelled in cubes above the named bodies of the
// catalogue. A name the catalogue lacks is a failure of the set.
void AddStartPicture(TPictureSet& set, const TPictureRef& ref, const std::vector<TBody>& catalogue,
                     std::span<const std::string> bodyNames, TSize size, const std::string& title);

} // namespace kubrix::drawing
