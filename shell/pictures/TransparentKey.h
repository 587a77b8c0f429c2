#pragma once

#include <QImage>

namespace kubrix {

// The picture as ARGB32 with every pixel of its bottom-left pixel's colour fully transparent:
// how glyphs and start pictures are drawn over the window's face colour. A null image stays null.
QImage WithTransparentKey(const QImage& image);

} // namespace kubrix
