#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace kubrix {

// The windows were designed for Arial; Liberation Sans has its metrics and is named outright
// so that no font substitution can change a layout.
QFont DesignFont(int pixelSize, bool bold);

inline const QColor Maroon{128, 0, 0};
inline const QColor Navy{0, 0, 128};

// An arrow button's icon from its 32 x 16 glyph: the left cell is the enabled look, the right
// cell the disabled look; the colour of the bottom-left pixel is transparent.
QIcon ArrowIcon(const QImage& glyph);

// The green check mark of the "OK" button.
QIcon CheckMarkIcon();

// A picture drawn transparently: pixels of its bottom-left pixel's colour are left out.
QPixmap KeyedPixmap(const QImage& image);

} // namespace kubrix
