// Time from a click on an arrow button to the repainted exercise window (TKX2GL, three
// strips, real pictures) at display scales 2 and 3 beside scale 1, and beside a click and repaint
// in a minimal window of the same size. Each scale runs in a process of its own, as a scale holds
// for a whole process; the runs alternate.
#include "engine/rules/Random.h"
#include "program2/description/Kubrix2Description.h"
#include "program2/pictures/Kubrix2Pictures.h"
#include "shell/windows/ProgramEntry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

namespace {

constexpr int kClicks = 300;
constexpr int kFirstPass = 15;     // a strip's candidates, each stepped to for the first time
constexpr int kPupilPauseMs = 100; // between a pupil's clicks, far shorter than a real one's
constexpr int kRuns = 5;

double Microseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e3;
}

// Mean microseconds of one click on `button` followed by a synchronous repaint of `window`.
double ClickAndRepaint(QWidget& window, QPushButton& button) {
    for (int i = 0; i < 10; ++i) { // warm-up
        QTest::mouseClick(&button, Qt::LeftButton);
        window.repaint();
    }
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kClicks; ++i) {
        QTest::mouseClick(&button, Qt::LeftButton);
        window.repaint();
    }
    return Microseconds(timer) / kClicks;
}

// The slowest click and repaint of a first pass through a strip, with a pause like a pupil's
// between the clicks, in which the window may prepare what comes next.
double SlowestFirstStep(QWidget& window, QPushButton& button) {
    double slowest = 0;
    for (int i = 0; i < kFirstPass; ++i) {
        QTest::qWait(kPupilPauseMs);
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(&button, Qt::LeftButton);
        window.repaint();
        slowest = std::max(slowest, Microseconds(timer));
    }
    return slowest;
}

// In a process of its own: the first pass's slowest step, the mean step afterwards and the
// minimal window's mean step, in microseconds, on one line.
int Probe(int argc, char** argv) {
    QApplication application(argc, argv);
    kubrix::TMersenneRandom random(1);
    kubrix::TProgramWindows windows(kubrix::program2::Kubrix2Description(),
                                    kubrix::Kubrix2Pictures(), random, {1024, 768});
    kubrix::TExerciseWindow& exercise = windows.Window(kubrix::TMenuEntry::Normalriss1);
    exercise.Open(0);
    if (!QTest::qWaitForWindowExposed(&exercise)) {
        std::fprintf(stderr, "the exercise window was never shown\n");
        return 1;
    }
    auto* arrow = exercise.ClientArea()->findChild<QPushButton*>(QStringLiteral("btnRechts1"));
    const double firstPass = SlowestFirstStep(exercise, *arrow);
    const double kubrix2 = ClickAndRepaint(exercise, *arrow);

    QWidget minimal;
    minimal.resize(exercise.size());
    QPushButton button(QStringLiteral(">"), &minimal);
    QLabel label(QStringLiteral("0"), &minimal);
    label.move(0, 40);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked,
                     [&] { label.setText(QString::number(++clicks)); });
    minimal.show();
    if (!QTest::qWaitForWindowExposed(&minimal)) {
        std::fprintf(stderr, "the minimal window was never shown\n");
        return 1;
    }
    const double reference = ClickAndRepaint(minimal, button);
    std::printf("%.1f %.1f %.1f\n", firstPass, kubrix2, reference);
    return 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc > 1 && std::string_view(argv[1]) == "--probe") {
        return Probe(argc, argv);
    }
    const std::vector<QString> scales{"1", "2", "3"};
    std::map<QString, std::vector<std::vector<double>>> figures; // scale -> figure -> runs
    for (int run = 0; run < kRuns; ++run) {
        for (const QString& scale : scales) {
            QProcess probe;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("QT_SCALE_FACTOR", scale);
            probe.setProcessEnvironment(environment);
            probe.start(QString::fromLocal8Bit(argv[0]), {"--probe"});
            const QList<QByteArray> fields =
                probe.waitForFinished(120000) && probe.exitCode() == 0
                    ? probe.readAllStandardOutput().trimmed().split(' ')
                    : QList<QByteArray>();
            if (fields.size() != 3) {
                std::fprintf(stderr, "the probe at scale %s failed\n", qPrintable(scale));
                return 1;
            }
            auto& perFigure = figures[scale];
            perFigure.resize(3);
            for (std::size_t f = 0; f < 3; ++f) {
                perFigure[f].push_back(fields[static_cast<qsizetype>(f)].toDouble());
            }
        }
    }
    std::printf("TKX2GL, click + synchronous repaint, medians of %d processes per scale, us\n",
                kRuns);
    const auto& one = figures["1"];
    for (const QString& scale : scales) {
        const auto& at = figures[scale];
        const double steady = Median(at[1]);
        const double first = Median(at[0]);
        const char* reference = scale == "1" ? " (reference)" : "";
        std::printf("  scale %s: arrow, mean of %d: %8.1f us%s", qPrintable(scale), kClicks, steady,
                    reference);
        if (scale != "1") {
            std::printf("  ratio %.2f", steady / Median(one[1]));
        }
        std::printf("\n  scale %s: arrow, slowest of the first %d with pauses: %8.1f us%s",
                    qPrintable(scale), kFirstPass, first, reference);
        if (scale != "1") {
            std::printf("  ratio %.2f", first / Median(one[0]));
        }
        std::printf("\n  scale %s: minimal window button, mean of %d: %8.1f us (reference)\n",
                    qPrintable(scale), kClicks, Median(at[2]));
    }
    return 0;
}
