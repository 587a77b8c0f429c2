#include "shell/placement/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace kubrix {

namespace {

TScreenRect ToScreenRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The frame's margins once the window manager has told them; before, Qt reports none.
std::optional<TFrameMargins> AnsweredMargins(const QWidget& window) {
    const QWindow* native = window.windowHandle();
    if (native == nullptr || native->frameMargins().isNull()) {
        return std::nullopt;
    }
    const QMargins margins = native->frameMargins();
    return TFrameMargins{margins.left(), margins.top(), margins.right(), margins.bottom()};
}

// The screen under the middle of where the window is wished, else the window's own.
QScreen* ScreenFor(const QWidget& window, const TPlaceWish& wish) {
    QPoint middle;
    if (const auto* centred = std::get_if<TCentredOver>(&wish)) {
        middle = QPoint(centred->Over.Left + centred->Over.Width / 2,
                        centred->Over.Top + centred->Over.Height / 2);
    } else {
        const TScreenPoint topLeft = std::get<TFrameAt>(wish).TopLeft;
        middle = QPoint(topLeft.X + window.width() / 2, topLeft.Y + window.height() / 2);
    }
    QScreen* screen = QGuiApplication::screenAt(middle);
    return screen != nullptr ? screen : window.screen();
}

} // namespace

TWindowPlacement::TWindowPlacement(QWidget& window, const QWidget* over)
    : QObject(&window), window_(window), over_(over) {
    window.installEventFilter(this);
    settle_.setInterval(kSettleInterval);
    connect(&settle_, &QTimer::timeout, this, [this] {
        if (mapped_ && Settle()) {
            ++settledTicks_;
        }
        // Without a window manager no frame is ever told, and none is there.
        if (settledTicks_ >= kSettledTicks || ++ticks_ >= kLastTick) {
            settle_.stop();
        }
    });
}

// Read at each showing, before the window is mapped: the window it opens over has its frame by
// then, and where the pupil left this one is known.
TPlaceWish TWindowPlacement::Wish() const {
    if (shownBefore_) {
        const QPoint topLeft = window_.frameGeometry().topLeft();
        return TFrameAt{{topLeft.x(), topLeft.y()}};
    }
    const QWidget* over = over_ != nullptr                    ? over_.data()
                          : window_.parentWidget() != nullptr ? window_.parentWidget()->window()
                                                              : nullptr;
    if (over != nullptr) {
        return TCentredOver{ToScreenRect(over->frameGeometry())};
    }
    return TCentredOver{ToScreenRect(window_.screen()->availableGeometry())};
}

bool TWindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    // A window restored from the task bar keeps its place.
    if (watched == &window_ && event->type() == QEvent::Show && !event->spontaneous()) {
        wish_ = Wish();
        shownBefore_ = true;
        WatchNativeWindow();
        settledTicks_ = 0;
        ticks_ = 0;
        confirmed_ = false;
        mapped_ = false;
        Settle();
        settle_.start();
        return false;
    }
    if (watched == &window_ && event->type() == QEvent::Hide) {
        settle_.stop();
        return false;
    }
    // Asked again only once the window manager has mapped the window: a request while it maps
    // the window may be taken against a frame it has not yet put around it.
    if (event->type() == QEvent::Expose && watched == watched_ && watched_->isExposed()) {
        mapped_ = true;
    }
    if (mapped_ && settle_.isActive() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
         event->type() == QEvent::Expose)) {
        Settle();
    }
    return false;
}

void TWindowPlacement::WatchNativeWindow() {
    QWindow* native = window_.windowHandle();
    if (native != nullptr && native != watched_) {
        native->installEventFilter(this);
        watched_ = native;
    }
}

// The window manager answers a mapping with several events, not always in one order, and tells
// the frame without moving the window: until the frame has been known a while, the window is
// placed again wherever it does not stand where the wish and the frame put it.
bool TWindowPlacement::Settle() {
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        settle_.stop();
        return false;
    }
    const QPoint now = window_.geometry().topLeft();
    // Moved from where it stood with its frame known: the pupil's move, kept.
    if (confirmed_ && now != placedAt_ && window_.size() == placedSize_) {
        settle_.stop();
        return false;
    }
    const std::optional<TFrameMargins> margins = AnsweredMargins(window_);
    const QScreen& screen = *ScreenFor(window_, wish_);
    const TPlacement placed = PlaceFrame(ToScreenRect(screen.availableGeometry()), window_.width(),
                                         window_.height(), margins, wish_);
    // The window's own area is placed, not its frame: Qt moves a frame by margins it may not yet
    // have taken in.
    const TFrameMargins frame = margins.value_or(TFrameMargins{});
    const QPoint client(placed.FrameTopLeft.X + frame.Left, placed.FrameTopLeft.Y + frame.Top);
    if (now != client) {
        window_.setGeometry(QRect(client, window_.size()));
    } else if (!placed.Provisional) {
        confirmed_ = true;
    }
    placedAt_ = client;
    placedSize_ = window_.size();
    return !placed.Provisional;
}

} // namespace kubrix
