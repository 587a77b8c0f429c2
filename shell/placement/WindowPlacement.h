#pragma once

#include "shell/placement/ScreenPlacement.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <chrono>

class QWidget;
class QWindow;

namespace kubrix {

// Keeps a top-level window's frame on the available area of the screen it opens on: at its first
// showing centred over `over` (the window it opens over), else over its parent's window, else on
// its screen; at later
// showings where it was left; in both only moved as far as the area needs. Until the window
// manager has framed the window its frame is unknown: it is placed again once known, and kept
// there against the window manager's own placement for a second after, unless the pupil moves it.
// A maximised window is left to the window manager.
class TWindowPlacement : public QObject {
    Q_OBJECT

public:
    TWindowPlacement(QWidget& window, const QWidget* over);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPlaceWish Wish() const;
    void WatchNativeWindow();
    // Whether the frame was known.
    bool Settle();

    static constexpr std::chrono::milliseconds kSettleInterval{50};
    // Checks with the frame known before the window is left where it is: a second.
    static constexpr int kSettledTicks = 20;
    // How long the window manager may take to tell the frame: ten seconds.
    static constexpr int kLastTick = 200;

    QWidget& window_;
    QPointer<const QWidget> over_;
    QPointer<QWindow> watched_;
    bool shownBefore_ = false;
    TPlaceWish wish_;
    QTimer settle_;
    int settledTicks_ = 0;
    int ticks_ = 0;
    // Where the window was last put, at what size, and whether it has stood there framed.
    QPoint placedAt_;
    QSize placedSize_;
    bool confirmed_ = false;
    bool mapped_ = false;
};

} // namespace kubrix
