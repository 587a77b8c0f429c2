// Time from a click on an arrow button to the repainted exercise window (TKX2GL, three
// strips, real pictures), beside a click and repaint in a minimal window of the same size.
#include "engine/rules/Random.h"
#include "program2/description/Kubrix2Description.h"
#include "program2/pictures/Kubrix2Pictures.h"
#include "shell/windows/ProgramEntry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdio>

namespace {

constexpr int kClicks = 300;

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
    return static_cast<double>(timer.nsecsElapsed()) / 1e3 / kClicks;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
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

    std::printf("platform %s, mean of %d clicks, click + synchronous repaint\n",
                qPrintable(QGuiApplication::platformName()), kClicks);
    std::printf("  TKX2GL arrow button:     %8.1f us\n", kubrix2);
    std::printf("  minimal window button:   %8.1f us (reference)\n", reference);
    std::printf("  ratio:                   %8.2f\n", kubrix2 / reference);
    return 0;
}
