#include "drawing/bitmap/Bitmap.h"

namespace kubrix::drawing {

void TBitmap::Overlay(const TBitmap& other, int left, int top) {
    for (int y = 0; y < other.Height(); ++y) {
        for (int x = 0; x < other.Width(); ++x) {
            if (other.IsBlack(x, y) && Contains(left + x, top + y)) {
                SetBlack(left + x, top + y);
            }
        }
    }
}

} // namespace kubrix::drawing
