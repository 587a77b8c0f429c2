#pragma once

#include "shell/description/ProgramDescription.h"
#include "shell/font/DesignFont.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>

class QLabel;
class QWidget;

namespace kubrix {

inline const QColor kMaroon{128, 0, 0};
inline const QColor kNavy{0, 0, 128};
inline const QColor kGreen{0, 128, 0};

// A bold label of the design font at the given pixel size; colour: its text colour, the
// window text colour when invalid.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& rect, const QString& text,
                  int pixelSize, Qt::Alignment alignment, const QColor& colour = {});

inline QRect ToQt(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}
inline QPoint ToQt(const TPoint& point) {
    return {point.X, point.Y};
}
inline QSize ToQt(const TSize& size) {
    return {size.Width, size.Height};
}

// An arrow button's icon from its 32 x 16 glyph: the left cell is the enabled look, the right
// cell the disabled look; the colour of the bottom-left pixel is transparent.
QIcon ArrowIcon(const QImage& glyph);

// The green check mark of the "OK" button.
QIcon CheckMarkIcon();

// A picture drawn transparently: pixels of its bottom-left pixel's colour are left out.
QPixmap KeyedPixmap(const QImage& image);

} // namespace kubrix
