/*
 * Paints a percentage bar from one stored value. SetValue clamps and stores it, renews the
 * accessible name and repaints; paintEvent derives both the bar and the two-coloured text from it.
 */
#include "shell/windows/Gauge.h"

#include "shell/windows/AccessibleNames.h"
#include "shell/windows/DesignLook.h"

#include <QPainter>
#include <algorithm>

namespace kubrix {

TGauge::TGauge(const QColor& barColor, const QString& caption, QWidget* parent)
    : QWidget(parent), barColor_(barColor), caption_(caption) {
    setFont(DesignFont(16, true));
    setAccessibleName(PercentName(caption_, value_));
    // Qt then skips erasing the background, so paintEvent must cover every pixel itself: the
    // border plus the white inner area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGauge::SetValue(int value) {
    value = std::clamp(value, 0, 100);
    if (value == value_) {
        return;
    }
    value_ = value;
    setAccessibleName(PercentName(caption_, value_));
    repaint();
}

void TGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    // Integer division rounds down: 98 rows at 42 percent give 41. At 0 the bar is empty.
    const int barHeight = inner.height() * value_ / 100;
    const QRect bar(inner.left(), inner.bottom() + 1 - barHeight, inner.width(), barHeight);

    painter.setPen(Qt::black);
    // A one-pixel outline extends one pixel past the rectangle's size, hence the -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.fillRect(inner, Qt::white);
    painter.fillRect(bar, barColor_);

    // The text in the colour it does not stand on: bar colour on white, white on the bar.
    const QString text = QStringLiteral("%1%").arg(value_);
    QRegion background(inner);
    background -= bar;
    painter.setClipRegion(background);
    painter.setPen(barColor_);
    painter.drawText(inner, Qt::AlignCenter, text);
    painter.setClipRect(bar);
    painter.setPen(Qt::white);
    painter.drawText(inner, Qt::AlignCenter, text);
}

} // namespace kubrix
