#include "shell/windows/Auswertung.h"

#include "engine/rules/Evaluation.h"
#include "shell/placement/WindowPlacement.h"
#include "shell/windows/DesignLook.h"
#include "shell/windows/Gauge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QWindow>
#include <cstdlib>
#include <thread>

namespace kubrix {

namespace {

const QSize kOuterSize(390, 435);

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place, const QColor& color,
                  Qt::Alignment alignment, const QString& text = {}) {
    return kubrix::MakeLabel(parent, QLatin1String(name), place, text, 16, alignment, color);
}

QLabel* MakePanel(QWidget* parent, const char* name, const QRect& place, const QColor& color) {
    QLabel* panel = MakeLabel(parent, name, place, color, Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

TGauge* MakeGauge(QWidget* parent, const char* name, const QRect& place, const QColor& color) {
    auto* gauge = new TGauge(color, QLatin1String(name), parent);
    gauge->setObjectName(QLatin1String(name));
    gauge->setGeometry(place);
    return gauge;
}

} // namespace

TfrmAuswertung::TfrmAuswertung(const TEvaluationLook& look, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      stepPause_(look.Pause) {
    // Each step ends at its time on the clock, counted from the run's start: a slow repaint or a
    // busy machine shortens the following pause instead of stretching the whole animation.
    pause_ = [this](std::chrono::milliseconds pause) {
        stepDue_ += pause;
        std::this_thread::sleep_until(stepDue_);
    };

    setObjectName(QStringLiteral("frmAuswertung"));
    setWindowTitle(QStringLiteral("Auswertung"));
    setFont(DesignFont(11, false));
    resize(kOuterSize);

    // Labels, panels and the button come up only after the animation of a repaint, as the
    // blocked thread draws nothing else meanwhile; they live on one layer for that.
    drawnAfterAnimation_ = new QWidget(this);
    drawnAfterAnimation_->setGeometry(QRect(QPoint(0, 0), kOuterSize));

    const Qt::Alignment top = Qt::AlignHCenter | Qt::AlignTop;
    lblAnzahl_ = MakeLabel(drawnAfterAnimation_, "lblAnzahl", QRect(10, 10, 361, 20), kGreen, top);
    MakeLabel(drawnAfterAnimation_, "Label1", QRect(105, look.LabelTop, 71, 21), kNavy, top,
              QStringLiteral("Richtig"));
    MakeLabel(drawnAfterAnimation_, "Label2", QRect(205, look.LabelTop, 71, 21), kMaroon, top,
              QStringLiteral("Falsch"));
    pRichtig_ = MakePanel(drawnAfterAnimation_, "pRichtig",
                          QRect(100, look.PanelTop, 81, look.PanelHeight), kNavy);
    pFalsch_ = MakePanel(drawnAfterAnimation_, "pFalsch",
                         QRect(200, look.PanelTop, 81, look.PanelHeight), kMaroon);

    btnSchliessen_ =
        new QPushButton(QString::fromStdString(look.CloseCaption), drawnAfterAnimation_);
    btnSchliessen_->setObjectName(QStringLiteral("btnSchliessen"));
    btnSchliessen_->setGeometry(ToQt(look.CloseButton));
    btnSchliessen_->setAutoDefault(false);
    btnSchliessen_->hide();
    connect(btnSchliessen_, &QPushButton::clicked, this, &TfrmAuswertung::btnSchliessenClick);

    richtig_ = MakeGauge(this, "Richtig", QRect(118, look.GaugeTop, 45, 256), kNavy);
    falsch_ = MakeGauge(this, "Falsch", QRect(218, look.GaugeTop, 45, 256), kMaroon);
    new TWindowPlacement(*this, parent != nullptr ? parent->window() : nullptr);
}

void TfrmAuswertung::Run(std::uint16_t bodiesUsed, std::uint16_t correct, std::uint16_t total) {
    // The style looks the glyph up among the icon themes: not worth a slower start.
    if (btnSchliessen_->icon().isNull()) {
        btnSchliessen_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    }
    FormActivate(bodiesUsed, correct, total);
    WatchNativeWindow();
    FitOuterSize(ExpectedFrameMargins());
    firstDisplay_ = true;
    exec();
}

void TfrmAuswertung::FormActivate(std::uint16_t bodiesUsed, std::uint16_t correct,
                                  std::uint16_t total) {
    lblAnzahl_->setText(QString::fromStdString(BodiesText(bodiesUsed)));
    pRichtig_->setText(QString::fromStdString(RightFractionText(correct, total)));
    pFalsch_->setText(QString::fromStdString(WrongFractionText(correct, total)));
    percent_ = PercentRight(correct, total);
}

void TfrmAuswertung::WatchNativeWindow() {
    winId();
    QWindow* window = windowHandle();
    if (window != watched_) {
        window->installEventFilter(this);
        watched_ = window;
    }
}

// The outer size includes the frame, which the window manager adds only once it has taken
// the window on: before the first showing the frame is read from the window the evaluation
// opens over, which has the same kind of frame.
QMargins TfrmAuswertung::ExpectedFrameMargins() const {
    if (!frame_.isNull()) {
        return frame_;
    }
    const QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != this && active->windowHandle() != nullptr) {
        return active->windowHandle()->frameMargins();
    }
    return {};
}

void TfrmAuswertung::FitOuterSize(const QMargins& frame) {
    frame_ = frame;
    // A shown window is resized by the window system, which answers with a resize of its own.
    resizePending_ = windowHandle()->isVisible() && FittedSize() != size();
    askedAgain_ = false;
    resize(FittedSize());
}

QSize TfrmAuswertung::FittedSize() const {
    return kOuterSize.shrunkBy(frame_);
}

// The window system answers a size asked for with a resize to it. A resize to another size may
// report an older state, sent before the request was seen, or a window manager keeping a size of
// its own: the size is asked for once more, and a second such answer stands.
void TfrmAuswertung::TakeResizeAnswer(QSize answered) {
    const QSize asked = FittedSize();
    // At fractional display scales the size comes back rounded.
    const bool isAsked = std::abs(answered.width() - asked.width()) <= 1 &&
                         std::abs(answered.height() - asked.height()) <= 1;
    if (isAsked || askedAgain_) {
        resizePending_ = false;
        return;
    }
    askedAgain_ = true;
    // Once the widget has taken in the size reported, so that asking again is not a no-op.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (resizePending_) {
                resize(FittedSize());
            }
        },
        Qt::QueuedConnection);
}

// Only the window system's exposes and resizes start the animation: the gauges' own repaints
// and showing the button never reach the native window as such events.
bool TfrmAuswertung::eventFilter(QObject* watched, QEvent* event) {
    if (watched != windowHandle() ||
        (event->type() != QEvent::Expose && event->type() != QEvent::Resize)) {
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Resize && resizePending_) {
        TakeResizeAnswer(static_cast<QResizeEvent*>(event)->size());
    }
    if (!windowHandle()->isExposed()) {
        return QDialog::eventFilter(watched, event);
    }
    if (!firstDisplay_) {
        RequestAnimation();
        return QDialog::eventFilter(watched, event);
    }
    drawnAfterAnimation_->hide();
    // The window manager frames the new window; where its frame is not the one the size was
    // fitted to, the size is fitted again and the display waits for the window system's answer.
    if (const QMargins frame = windowHandle()->frameMargins(); frame != frame_) {
        FitOuterSize(frame);
    }
    if (!resizePending_) {
        EndFirstDisplay();
    }
    return QDialog::eventFilter(watched, event);
}

// The window system maps, frames and exposes a new window with several events at once; those
// already sent belong to the first display and are taken in before its one run starts.
void TfrmAuswertung::EndFirstDisplay() {
    if (queued_) {
        return;
    }
    queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            queued_ = false;
            if (firstDisplay_ && !resizePending_) {
                FormPaint();
            }
        },
        Qt::QueuedConnection);
}

void TfrmAuswertung::RequestAnimation() {
    drawnAfterAnimation_->hide();
    if (animating_) {
        again_ = true;
        return;
    }
    if (queued_) {
        return;
    }
    queued_ = true;
    // Run outside the event that asked for it, so no painting is nested in another.
    QMetaObject::invokeMethod(
        this,
        [this] {
            queued_ = false;
            FormPaint();
        },
        Qt::QueuedConnection);
}

void TfrmAuswertung::FormPaint() {
    firstDisplay_ = false;
    if (isVisible() && windowHandle()->isExposed()) {
        animating_ = true;
        stepDue_ = std::chrono::steady_clock::now();
        for (int v = 0; v <= percent_; ++v) {
            richtig_->SetValue(v);
            falsch_->SetValue(100 - v);
            pause_(stepPause_);
        }
        btnSchliessen_->show();
        animating_ = false;
    }
    drawnAfterAnimation_->show();
    if (again_) {
        again_ = false;
        RequestAnimation();
    }
}

void TfrmAuswertung::keyPressEvent(QKeyEvent* event) {
    // No cancel button: Escape does not close the window.
    if (event->key() == Qt::Key_Escape) {
        return;
    }
    QDialog::keyPressEvent(event);
}

// The window has no close box and no system menu: the window manager's close (Alt+F4) is
// refused, and only btnSchliessen closes it.
void TfrmAuswertung::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void TfrmAuswertung::btnSchliessenClick() {
    accept();
}

} // namespace kubrix
