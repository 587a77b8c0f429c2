#pragma once

#include <QImage>

namespace kubrix {

// The picture with every pixel of its bottom-left pixel's colour fully transparent: how glyphs
// and start pictures are drawn over the window's face colour. A palette picture stays one, its
// palette keyed; any other becomes ARGB32. A null image stays null.
QImage WithTransparentKey(const QImage& image);

} // namespace kubrix
