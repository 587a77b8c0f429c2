#include "drawing/bitmap/Frames.h"

#include <initializer_list>

namespace kubrix::drawing {

namespace {

struct TLine {
    bool Horizontal;
    int At;    // the row of a horizontal line, the column of a vertical one
    int First; // first and last column (or row), both inclusive
    int Last;
};

void DrawLine(TBitmap& bitmap, const TLine& line) {
    bitmap.DrawLine(line.Horizontal ? TPixel{line.First, line.At} : TPixel{line.At, line.First},
                    line.Horizontal ? TPixel{line.Last, line.At} : TPixel{line.At, line.Last},
                    TLineStyle::Visible);
}

// A square border around the inner lines.
TBitmap Frame(int size, std::initializer_list<TLine> inner) {
    TBitmap bitmap(size, size);
    const int last = size - 1;
    for (const TLine& line : {TLine{true, 0, 0, last}, TLine{true, last, 0, last},
                              TLine{false, 0, 0, last}, TLine{false, last, 0, last}}) {
        DrawLine(bitmap, line);
    }
    for (const TLine& line : inner) {
        DrawLine(bitmap, line);
    }
    return bitmap;
}

} // namespace

TBitmap PlainFrame() {
    return Frame(230, {});
}

TBitmap AxisFrame() {
    return Frame(290, {{true, 143, 10, 279}});
}

TBitmap CrossFrame() {
    return Frame(290, {{true, 174, 6, 283}, {false, 145, 6, 283}});
}

} // namespace kubrix::drawing
