/*
 * Filters a window's events to redraw its pictures when the device pixel ratio has changed. As a
 * child of the window, the object is deleted with it.
 */
#include "shell/windows/DeviceScale.h"

#include <QEvent>
#include <QWidget>

namespace kubrix {

TDeviceScale::TDeviceScale(QWidget& window, std::function<void(qreal ratio)> draw)
    : QObject(&window), window_(window), draw_(std::move(draw)) {
    window.installEventFilter(this);
}

void TDeviceScale::Draw() {
    drawnFor_ = window_.devicePixelRatioF();
    draw_(drawnFor_);
}

bool TDeviceScale::eventFilter(QObject* watched, QEvent* event) {
    const bool screenMayDiffer =
        event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal;
    // Zero means Draw() has not run yet, so the first drawing is left to the owner.
    if (watched == &window_ && screenMayDiffer && drawnFor_ != 0 &&
        window_.devicePixelRatioF() != drawnFor_) {
        Draw();
    }
    return false;
}

} // namespace kubrix
