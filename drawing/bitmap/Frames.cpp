#include "drawing/bitmap/Frames.h"

#include <initializer_list>

namespace kubrix::drawing {

namespace {

struct Line {
    bool Horizontal;
    int At;    // the row of a horizontal line, the column of a vertical one
    int First; // first and last column (or row), both inclusive
    int Last;
};

void DrawLine(Bitmap& bitmap, const Line& line) {
    for (int i = line.First; i <= line.Last; ++i) {
        line.Horizontal ? bitmap.SetBlack(i, line.At) : bitmap.SetBlack(line.At, i);
    }
}

// A square border around the inner lines.
Bitmap Frame(int size, std::initializer_list<Line> inner) {
    Bitmap bitmap(size, size);
    const int last = size - 1;
    for (const Line& line : {Line{true, 0, 0, last}, Line{true, last, 0, last},
                             Line{false, 0, 0, last}, Line{false, last, 0, last}}) {
        DrawLine(bitmap, line);
    }
    for (const Line& line : inner) {
        DrawLine(bitmap, line);
    }
    return bitmap;
}

} // namespace

Bitmap PlainFrame() {
    return Frame(230, {});
}

Bitmap AxisFrame() {
    return Frame(290, {{true, 143, 10, 279}});
}

Bitmap CrossFrame() {
    return Frame(290, {{true, 174, 6, 283}, {false, 145, 6, 283}});
}

} // namespace kubrix::drawing
