/*
 * Keeps the measurements of three fixed square drawings and renders a new bitmap from the one
 * asked for. Size queries and rendering read the same table, so they agree on the dimensions.
 */
#include "drawing/bitmap/Frames.h"

#include <vector>

namespace kubrix::drawing {

namespace {

struct TLine {
    bool Horizontal;
    int At;    // the row of a horizontal line, the column of a vertical one
    int First; // first and last column (or row), both inclusive
    int Last;
};

struct TFrameDrawing {
    int Size;
    std::vector<TLine> Inner; // inside the border
};

// The drawings are function-local statics, so the returned reference stays valid after the call.
const TFrameDrawing& DrawingOf(TFrameKind kind) {
    static const TFrameDrawing kPlain{230, {}};
    static const TFrameDrawing kAxis{290, {{true, 143, 10, 279}}};
    static const TFrameDrawing kCross{290, {{true, 174, 6, 283}, {false, 145, 6, 283}}};
    switch (kind) {
    case TFrameKind::Axis:
        return kAxis;
    case TFrameKind::Cross:
        return kCross;
    case TFrameKind::Plain:
        break;
    }
    return kPlain;
}

void DrawLine(TBitmap& bitmap, const TLine& line) {
    // Pixels take the column first: the horizontal line {true, 143, 10, 279} runs from (10, 143)
    // to (279, 143).
    bitmap.DrawLine(line.Horizontal ? TPixel{line.First, line.At} : TPixel{line.At, line.First},
                    line.Horizontal ? TPixel{line.Last, line.At} : TPixel{line.At, line.Last},
                    TLineStyle::Visible);
}

} // namespace

TSize FrameSize(TFrameKind kind) {
    const int size = DrawingOf(kind).Size;
    return {size, size};
}

TBitmap Frame(TFrameKind kind) {
    const TFrameDrawing& frame = DrawingOf(kind);
    TBitmap bitmap(frame.Size, frame.Size);
    // Line ends are inclusive, so a size of 230 puts the far border at 229.
    const int last = frame.Size - 1;
    for (const TLine& line : {TLine{true, 0, 0, last}, TLine{true, last, 0, last},
                              TLine{false, 0, 0, last}, TLine{false, last, 0, last}}) {
        DrawLine(bitmap, line);
    }
    for (const TLine& line : frame.Inner) {
        DrawLine(bitmap, line);
    }
    return bitmap;
}

} // namespace kubrix::drawing
