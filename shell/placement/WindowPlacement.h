#pragma once

#include "shell/placement/ScreenPlacement.h"

#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;
class QWindow;

namespace kubrix {

// Keeps a top-level window's frame on the available area of the screen it opens on: at its first
// showing centred over `over` (the window it opens over) or, without one, on its screen; at later
// showings where it was left; in both only moved as far as the area needs. Until the window
// manager has framed the window its frame is unknown: it is placed again once known. A maximised
// window is left to the window manager.
class TWindowPlacement : public QObject {
    Q_OBJECT

public:
    TWindowPlacement(QWidget& window, const QWidget* over);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPlaceWish Wish() const;
    void WatchNativeWindow();
    void Place();

    QWidget& window_;
    QPointer<const QWidget> over_;
    QPointer<QWindow> watched_;
    bool shownBefore_ = false;
    TPlaceWish wish_;
    QSize placedSize_; // the window's size at its last placement
    bool provisional_ = false;
};

} // namespace kubrix
