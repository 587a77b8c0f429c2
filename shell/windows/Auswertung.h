#pragma once

#include "shell/description/ProgramDescription.h"

#include <QDialog>
#include <chrono>
#include <cstdint>
#include <functional>

class QLabel;
class QWindow;
class QPushButton;

namespace kubrix {

class TGauge;

// The evaluation window: bodies worked, right and wrong answers as fractions, and two gauges
// that are animated each time the window system has the window repainted (first display,
// uncovering, resizing). Created once per program and reused for every showing.
class TfrmAuswertung : public QDialog {
    Q_OBJECT

public:
    using TPause = std::function<void(std::chrono::milliseconds)>;

    // look: the program's pause, positions and close caption. parent: the program's main
    // window; the dialog is centred over it when first shown.
    explicit TfrmAuswertung(const TEvaluationLook& look, QWidget* parent = nullptr);

    // Sets the texts for the counters and shows the window modally until it is closed.
    // total > 0.
    void Run(std::uint16_t bodiesUsed, std::uint16_t correct, std::uint16_t total);

    // Replaces the blocking pause after each animation step (tests count steps with it); it is
    // given the program's pause per step.
    void SetPause(TPause pause) { pause_ = std::move(pause); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormActivate(std::uint16_t bodiesUsed, std::uint16_t correct, std::uint16_t total);
    void RequestAnimation();
    void EndFirstDisplay();
    void FormPaint();
    void WatchNativeWindow();
    void FitOuterSize(const QMargins& frame);
    QSize FittedSize() const; // the client size that gives the outer size with frame_
    void TakeResizeAnswer(QSize answered);
    QMargins ExpectedFrameMargins() const;
    void btnSchliessenClick();

    std::chrono::milliseconds stepPause_;
    TPause pause_;
    std::chrono::steady_clock::time_point stepDue_;
    int percent_ = 0;
    QWindow* watched_ = nullptr;
    QMargins frame_; // the frame the size was last fitted to
    // Until the first run of a showing starts, the window system is still mapping and framing
    // the window; its exposes and resizes meanwhile belong to one first display.
    bool firstDisplay_ = false;
    bool resizePending_ = false; // a resize asked of the window system, not yet answered
    bool askedAgain_ = false;    // the size asked once more after an answer with another size
    bool animating_ = false;
    bool queued_ = false;
    bool again_ = false;

    QLabel* lblAnzahl_;
    TGauge* richtig_;
    TGauge* falsch_;
    QLabel* pRichtig_;
    QLabel* pFalsch_;
    QPushButton* btnSchliessen_;
    QWidget* drawnAfterAnimation_;
};

} // namespace kubrix
