#include "shell/windows/DesignLook.h"

#include "shell/pictures/TransparentKey.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace kubrix {

QFont DesignFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& rect, const QString& text,
                  int pixelSize, Qt::Alignment alignment, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    label->setFont(DesignFont(pixelSize, true));
    label->setAlignment(alignment);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    return label;
}

QIcon ArrowIcon(const QImage& glyph) {
    const QImage keyed = WithTransparentKey(glyph);
    const int cell = keyed.width() / 2;
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(keyed.copy(0, 0, cell, keyed.height())), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(keyed.copy(cell, 0, cell, keyed.height())), QIcon::Disabled);
    return icon;
}

QIcon CheckMarkIcon() {
    QPixmap enabled(16, 16);
    enabled.fill(Qt::transparent);
    QPainterPath tick;
    tick.moveTo(2.5, 8.5);
    tick.lineTo(6.0, 12.5);
    tick.lineTo(13.5, 3.5);
    {
        QPainter painter(&enabled);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    }
    // The style greys the enabled pixmap for the disabled look.
    return QIcon(enabled);
}

QPixmap KeyedPixmap(const QImage& image) {
    return QPixmap::fromImage(WithTransparentKey(image));
}

} // namespace kubrix
