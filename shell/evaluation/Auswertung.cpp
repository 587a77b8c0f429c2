#include "shell/evaluation/Auswertung.h"

#include "engine/rules/Evaluation.h"
#include "shell/evaluation/Gauge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <array>
#include <stdexcept>
#include <thread>

namespace kubrix {

namespace {

const QSize OuterSize(390, 435);

// How long the window system must stay quiet before a first display counts as done: the
// window manager frames and exposes a new window more than once within a few milliseconds.
constexpr std::chrono::milliseconds SettleTime(150);

const QColor Green(0x00, 0x80, 0x00);
const QColor Navy(0x00, 0x00, 0x80);
const QColor Maroon(0x80, 0x00, 0x00);

// What differs between the three programs.
struct TLayout {
    std::chrono::milliseconds Pause;
    int LabelTop;
    int GaugeTop;
    int PanelTop;
    int PanelHeight;
    QRect CloseButton;
    const char* CloseCaption; // UTF-8
};

const std::array<TLayout, 3> Layouts{{
    {std::chrono::milliseconds(80), 35, 60, 320, 31, QRect(140, 360, 101, 36), "S&chließen"},
    {std::chrono::milliseconds(100), 45, 70, 330, 21, QRect(145, 365, 91, 31), "S&chließen"},
    {std::chrono::milliseconds(100), 45, 70, 330, 21, QRect(145, 365, 91, 31), "Schließen"},
}};

const TLayout& LayoutOf(int program) {
    if (program < 1 || program > static_cast<int>(Layouts.size())) {
        throw std::invalid_argument("TfrmAuswertung: program must be 1, 2 or 3");
    }
    return Layouts[static_cast<std::size_t>(program - 1)];
}

QFont ArialBold16() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

void SetTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    widget.setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place, const QColor& color,
                  Qt::Alignment alignment, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(ArialBold16());
    label->setAlignment(alignment);
    SetTextColor(*label, color);
    return label;
}

QLabel* MakePanel(QWidget* parent, const char* name, const QRect& place, const QColor& color) {
    QLabel* panel = MakeLabel(parent, name, place, color, Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

TGauge* MakeGauge(QWidget* parent, const char* name, const QRect& place, const QColor& color) {
    auto* gauge = new TGauge(color, parent);
    gauge->setObjectName(QLatin1String(name));
    gauge->setGeometry(place);
    return gauge;
}

} // namespace

TfrmAuswertung::TfrmAuswertung(int program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    const TLayout& layout = LayoutOf(program);
    stepPause_ = layout.Pause;
    pause_ = [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); };

    setObjectName(QStringLiteral("frmAuswertung"));
    setWindowTitle(QStringLiteral("Auswertung"));
    QFont formFont(QStringLiteral("MS Sans Serif"));
    formFont.setPixelSize(11);
    setFont(formFont);
    resize(OuterSize);

    // Labels, panels and the button come up only after the animation of a repaint, as the
    // blocked thread draws nothing else meanwhile; they live on one layer for that.
    drawnAfterAnimation_ = new QWidget(this);
    drawnAfterAnimation_->setGeometry(QRect(QPoint(0, 0), OuterSize));

    const Qt::Alignment top = Qt::AlignHCenter | Qt::AlignTop;
    lblAnzahl_ = MakeLabel(drawnAfterAnimation_, "lblAnzahl", QRect(10, 10, 361, 20), Green, top);
    MakeLabel(drawnAfterAnimation_, "Label1", QRect(105, layout.LabelTop, 71, 21), Navy, top,
              QStringLiteral("Richtig"));
    MakeLabel(drawnAfterAnimation_, "Label2", QRect(205, layout.LabelTop, 71, 21), Maroon, top,
              QStringLiteral("Falsch"));
    pRichtig_ = MakePanel(drawnAfterAnimation_, "pRichtig",
                          QRect(100, layout.PanelTop, 81, layout.PanelHeight), Navy);
    pFalsch_ = MakePanel(drawnAfterAnimation_, "pFalsch",
                         QRect(200, layout.PanelTop, 81, layout.PanelHeight), Maroon);

    btnSchliessen_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                     QString::fromUtf8(layout.CloseCaption), drawnAfterAnimation_);
    btnSchliessen_->setObjectName(QStringLiteral("btnSchliessen"));
    btnSchliessen_->setGeometry(layout.CloseButton);
    btnSchliessen_->setAutoDefault(false);
    btnSchliessen_->hide();
    connect(btnSchliessen_, &QPushButton::clicked, this, &TfrmAuswertung::btnSchliessenClick);

    richtig_ = MakeGauge(this, "Richtig", QRect(118, layout.GaugeTop, 45, 256), Navy);
    falsch_ = MakeGauge(this, "Falsch", QRect(218, layout.GaugeTop, 45, 256), Maroon);

    settled_ = new QTimer(this);
    settled_->setSingleShot(true);
    settled_->setInterval(SettleTime);
    connect(settled_, &QTimer::timeout, this, &TfrmAuswertung::FormPaint);
}

void TfrmAuswertung::Run(std::uint16_t bodiesUsed, std::uint16_t correct, std::uint16_t total) {
    FormActivate(bodiesUsed, correct, total);
    WatchNativeWindow();
    FitOuterSize(ExpectedFrameMargins());
    PlaceAtFirstShowing();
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
    resize(OuterSize.shrunkBy(frame));
}

void TfrmAuswertung::PlaceAtFirstShowing() {
    if (positioned_) {
        return;
    }
    positioned_ = true;
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect over = main ? main->frameGeometry() : screen()->availableGeometry();
    move(over.x() + (over.width() - OuterSize.width()) / 2,
         over.y() + (over.height() - OuterSize.height()) / 2);
}

// Only the window system's exposes and resizes start the animation: the gauges' own repaints
// and showing the button never reach the native window as such events.
bool TfrmAuswertung::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() &&
        (event->type() == QEvent::Expose || event->type() == QEvent::Resize) &&
        windowHandle()->isExposed()) {
        if (firstDisplay_) {
            // Corrected while the window still settles, so the correction is part of the first
            // display and starts no run of its own.
            if (const QMargins frame = windowHandle()->frameMargins(); frame != frame_) {
                FitOuterSize(frame);
            }
            drawnAfterAnimation_->hide();
            settled_->start();
        } else {
            RequestAnimation();
        }
    }
    return QDialog::eventFilter(watched, event);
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
