/*
 * Builds the labels, icons and transparent pictures the windows share. Icons are backed by an
 * engine that holds a drawing function instead of finished pixmaps, so each request is rendered at
 * the size in device pixels it asks for. ArrowIcon and CheckMarkIcon differ only in the function
 * they hand to that engine.
 */
#include "shell/windows/DesignLook.h"

#include "shell/font/DesignFont.h"
#include "shell/pictures/TransparentKey.h"

#include <QApplication>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <functional>

namespace kubrix {

// The parent owns the label, and rect is in the parent's coordinates.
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

namespace {

// Makes an icon's pixmap for the device pixels it is shown on, so that no screen scale blurs
// it: `make` gets the size in device pixels, the mode and the device pixel ratio.
class TDeviceIconEngine : public QIconEngine {
public:
    using TMaker = std::function<QPixmap(QSize deviceSize, QIcon::Mode mode, qreal ratio)>;

    explicit TDeviceIconEngine(TMaker make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // rect is in logical units: 16 x 16 at a ratio of 1.5 asks for a pixmap of 24 x 24 device
        // pixels.
        const qreal ratio = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& deviceSize, QIcon::Mode mode, QIcon::State,
                         qreal ratio) override {
        QPixmap pixmap = make_(deviceSize, mode, ratio);
        // Without the ratio the pixmap would count as larger than the logical area it was made
        // for.
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    }
    // The caller owns the copy, which holds its own copy of the drawing function.
    QIconEngine* clone() const override { return new TDeviceIconEngine(make_); }

private:
    TMaker make_;
};

} // namespace

QIcon ArrowIcon(const QImage& glyph) {
    // Keyed before it is cut, so that both cells lose the colour of the whole glyph's bottom-left
    // pixel, not each its own corner's.
    const QImage keyed = WithTransparentKey(glyph);
    const int cell = keyed.width() / 2;
    const QImage looks[] = {keyed.copy(0, 0, cell, keyed.height()),
                            keyed.copy(cell, 0, cell, keyed.height())};
    // Each glyph pixel repeated: smoothing would blur its few pixels into grey.
    return QIcon(new TDeviceIconEngine([looks](QSize deviceSize, QIcon::Mode mode, qreal) {
        // Active and selected modes share the enabled look.
        const QImage& look = looks[mode == QIcon::Disabled ? 1 : 0];
        return QPixmap::fromImage(
            look.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }));
}

QIcon CheckMarkIcon() {
    // The tick is laid out on a 16 x 16 grid and scaled to the size asked for: at 24 pixels the
    // factor is 1.5, and the 2.6 wide pen becomes 3.9.
    return QIcon(new TDeviceIconEngine([](QSize deviceSize, QIcon::Mode mode, qreal ratio) {
        QPixmap tick(deviceSize);
        tick.fill(Qt::transparent);
        QPainterPath path;
        path.moveTo(2.5, 8.5);
        path.lineTo(6.0, 12.5);
        path.lineTo(13.5, 3.5);
        {
            // The inner scope ends the painter before the pixmap is returned or passed to the
            // style.
            QPainter painter(&tick);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(deviceSize.width() / 16.0, deviceSize.height() / 16.0);
            painter.setPen(QPen(kGreen, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(path);
        }
        if (mode != QIcon::Disabled) {
            return tick;
        }
        // The style's disabled look of the tick, as for any other icon.
        tick.setDevicePixelRatio(ratio);
        QStyleOption option;
        return QApplication::style()->generatedIconPixmap(QIcon::Disabled, tick, &option);
    }));
}

QPixmap KeyedPixmap(const QImage& image) {
    return QPixmap::fromImage(WithTransparentKey(image));
}

} // namespace kubrix
