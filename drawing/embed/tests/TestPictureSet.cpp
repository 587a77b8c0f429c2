/*
 * Builds the one picture list that both the generator program and the tests read, so generated
 * arrays can be compared with their source.
 */
#include "drawing/embed/tests/TestPictureSet.h"

#include "drawing/bitmap/ArrowGlyphs.h"
#include "drawing/bitmap/Bmp.h"
#include "drawing/bitmap/Frames.h"

using namespace kubrix::drawing;

// Order matters to the tests: entries 0 and 2 must share the axis frame, and the last entry must
// be the one whose names are no file names.
std::vector<TEmbeddedPicture> TestPictureSet() {
    const auto axis = WriteBmp1(Frame(TFrameKind::Axis));
    const auto axisLines = EncodeDrawing(Frame(TFrameKind::Axis).Drawing());
    const auto left = WriteBmp4(LeftArrowGlyph());
    return {
        {{"TfrmKX1Fr", "Rahmen1"}, axis, axisLines},
        {{"TfrmKX1Fr", "Rahmen2"},
         WriteBmp1(Frame(TFrameKind::Plain)),
         EncodeDrawing(Frame(TFrameKind::Plain).Drawing())},
        {{"TfrmKX1Gr", "Rahmen2"}, axis, axisLines},
        {{"TKX2GL", "Leer"},
         WriteBmp1(Frame(TFrameKind::Cross)),
         EncodeDrawing(Frame(TFrameKind::Cross).Drawing())},
        {{"TKX2GL", "btnLinks1"}, left, {}},
        {{"TKX2GL", "btnRechts1"}, WriteBmp4(RightArrowGlyph()), {}},
        {{"TKX2GL", "btnLinks2"}, left, {}},
        {{"Fenster \"ß\"\\?\?=", "Bild\n1"}, WriteBmp1(TBitmap(3, 1)), {}},
    };
}
