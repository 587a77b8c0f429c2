#include "shell/placement/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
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
}

// Read at each showing, before the window is mapped: the window it opens over has its frame by
// then, and where the pupil left this one is known.
TPlaceWish TWindowPlacement::Wish() const {
    if (shownBefore_) {
        const QPoint topLeft = window_.frameGeometry().topLeft();
        return TFrameAt{{topLeft.x(), topLeft.y()}};
    }
    if (over_ != nullptr) {
        return TCentredOver{ToScreenRect(over_->frameGeometry())};
    }
    return TCentredOver{ToScreenRect(window_.screen()->availableGeometry())};
}

bool TWindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    // A window restored from the task bar keeps its place.
    if (watched == &window_ && event->type() == QEvent::Show && !event->spontaneous()) {
        wish_ = Wish();
        shownBefore_ = true;
        WatchNativeWindow();
        Place();
        return false;
    }
    // The window manager's answers to the mapping: the frame (told by the time the window is
    // exposed; a frame added around the window moves nothing), or the size set while it was
    // being shown.
    const bool answer = event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                        event->type() == QEvent::Expose;
    if (answer && provisional_ &&
        (AnsweredMargins(window_).has_value() || window_.size() != placedSize_)) {
        Place();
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

void TWindowPlacement::Place() {
    provisional_ = false;
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return;
    }
    const std::optional<TFrameMargins> margins = AnsweredMargins(window_);
    const QScreen& screen = *ScreenFor(window_, wish_);
    const TPlacement placed = PlaceFrame(ToScreenRect(screen.availableGeometry()), window_.width(),
                                         window_.height(), margins, wish_);
    placedSize_ = window_.size();
    provisional_ = placed.Provisional;
    // The window's own area is placed, not its frame: Qt moves a frame by margins it may not yet
    // have taken in.
    const TFrameMargins frame = margins.value_or(TFrameMargins{});
    window_.setGeometry(
        QRect(QPoint(placed.FrameTopLeft.X + frame.Left, placed.FrameTopLeft.Y + frame.Top),
              window_.size()));
}

} // namespace kubrix
