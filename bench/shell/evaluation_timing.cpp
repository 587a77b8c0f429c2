// The evaluation's animation on a desktop, a full run of 101 steps (all answers right): the time
// from its first step until the close button shows, for program 1 (80 ms a step) and program 2
// (100 ms), beside the nominal time and beside the same steps timed the plain way, a gauge
// repaint and a fixed pause each, measured in the same run. Best run beside a busy machine:
//   scripts/on-desktop build/release/bench/shell/kubrix_bench_evaluation
#include "engine/rules/Random.h"
#include "program1/description/Kubrix1Description.h"
#include "program1/pictures/Kubrix1Pictures.h"
#include "program2/description/Kubrix2Description.h"
#include "program2/pictures/Kubrix2Pictures.h"
#include "shell/windows/Gauge.h"
#include "shell/windows/ProgramEntry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <thread>

namespace {

constexpr int kSteps = 101;

// Milliseconds from the first step's repaint of the Falsch gauge until the close button shows.
class TRunClock : public QObject {
public:
    TRunClock(QWidget& falsch, QWidget& close) : falsch_(falsch), close_(close) {
        falsch.installEventFilter(this);
        close.installEventFilter(this);
    }
    double Milliseconds() const { return static_cast<double>(end_ - start_) / 1e6; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &falsch_ && event->type() == QEvent::Paint && start_ == 0) {
            start_ = clock_.nsecsElapsed();
        } else if (watched == &close_ && event->type() == QEvent::Show) {
            end_ = clock_.nsecsElapsed();
        }
        return false;
    }

private:
    QWidget& falsch_;
    QWidget& close_;
    QElapsedTimer clock_ = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    qint64 start_ = 0;
    qint64 end_ = 0;
};

double AnimationMs(kubrix::TProgramWindows& windows) {
    kubrix::TfrmAuswertung& evaluation = windows.Evaluation();
    auto* close = evaluation.findChild<QPushButton*>(QStringLiteral("btnSchliessen"));
    TRunClock clock(*evaluation.findChild<QWidget*>(QStringLiteral("Falsch")), *close);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (close->isVisible()) {
            evaluation.done(QDialog::Accepted);
        }
    });
    poll.start(50);
    evaluation.Run(1, 1, 1);
    return clock.Milliseconds();
}

// The same number of steps, each a gauge repaint and a fixed pause.
double PlainPausesMs(std::chrono::milliseconds pause) {
    kubrix::TGauge gauge(Qt::darkBlue, QStringLiteral("Richtig"));
    gauge.resize(45, 256);
    gauge.show();
    QElapsedTimer timer;
    timer.start();
    for (int v = 0; v < kSteps; ++v) {
        gauge.SetValue(v);
        std::this_thread::sleep_for(pause);
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void Report(const char* program, int pauseMs, double animation, double plain) {
    const double nominal = kSteps * pauseMs;
    std::printf("%s: animation %.0f ms for nominal %.0f ms (%+.1f %%); plain pauses %.0f ms "
                "(%+.1f %%)\n",
                program, animation, nominal, 100.0 * (animation - nominal) / nominal, plain,
                100.0 * (plain - nominal) / nominal);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kubrix::TMersenneRandom random(1);
    kubrix::TProgramWindows kubrix1(kubrix::program1::Kubrix1Description(),
                                    kubrix::Kubrix1Pictures(), random, {1024, 768});
    kubrix::TProgramWindows kubrix2(kubrix::program2::Kubrix2Description(),
                                    kubrix::Kubrix2Pictures(), random, {1024, 768});
    kubrix1.Menu().show();
    const double first = AnimationMs(kubrix1);
    const double firstPlain = PlainPausesMs(std::chrono::milliseconds(80));
    kubrix1.Menu().hide();
    kubrix2.Menu().show();
    const double second = AnimationMs(kubrix2);
    const double secondPlain = PlainPausesMs(std::chrono::milliseconds(100));
    Report("Kubrix1", 80, first, firstPlain);
    Report("Kubrix2", 100, second, secondPlain);
    return 0;
}
