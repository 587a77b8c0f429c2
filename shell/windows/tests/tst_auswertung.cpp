/*
 * Drives an evaluation window through blocking showings and checks what its gauges, labels, button
 * and frame do on the way. TShowing replaces the form's pause with a recorder, so each animation
 * step leaves a TStep and hands control to the test while the form is still busy in its own Run.
 * Timers started before that call bring it to an end: a poll clicks the close button, and a longer
 * one-shot rejects the dialog if the button never shows. Tests that show the window check TimedOut
 * before relying on the recorded steps.
 */
#include "shell/windows/Auswertung.h"
#include "shell/windows/Gauge.h"

#include <QExposeEvent>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

using kubrix::TfrmAuswertung;
using kubrix::TGauge;
using namespace std::chrono_literals;

namespace {

// State of the form at one pause. ButtonHidden comes from isHidden(), the button's own flag, which
// does not depend on the window being on screen; LabelsVisible comes from isVisible(), which also
// needs the parents to be shown.
struct TStep {
    int Richtig;
    int Falsch;
    bool ButtonHidden;
    bool LabelsVisible;
    std::chrono::milliseconds Pause;
};

// Shows the window for the counters and clicks its close button once it is there and has
// stayed there for two polls (after BeforeClose); records every animation step. `duringStep` runs
// inside the pause of each step with the step's index.
class TShowing {
public:
    explicit TShowing(TfrmAuswertung& form) : form_(form) {}

    // Blocks until the form's Run returns, so everything that has to happen meanwhile is set up
    // first: the recorder and both timers. The returned steps cover the whole showing; if the
    // animation runs twice, both runs follow each other in one vector.
    std::vector<TStep> Run(std::uint16_t bodies, std::uint16_t correct, std::uint16_t total,
                           std::function<void(int)> duringStep = {}) {
        // The children are found by object name, so renaming one in the form breaks the lookup
        // here.
        auto* button = form_.findChild<QPushButton*>(QStringLiteral("btnSchliessen"));
        auto* richtig = form_.findChild<TGauge*>(QStringLiteral("Richtig"));
        auto* falsch = form_.findChild<TGauge*>(QStringLiteral("Falsch"));
        auto* label = form_.findChild<QLabel*>(QStringLiteral("lblAnzahl"));
        std::vector<TStep> steps;
        // The recorder captures locals of this method by reference and is called in place of a
        // real wait, so the animation does not spend its pause time here.
        form_.SetPause([&](std::chrono::milliseconds pause) {
            steps.push_back(
                {richtig->Value(), falsch->Value(), button->isHidden(), label->isVisible(), pause});
            if (duringStep) {
                // The step is already stored, so its index is size - 1. The index keeps counting
                // across a repeated run and does not start again at 0.
                duringStep(static_cast<int>(steps.size()) - 1);
            }
        });

        int seen = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // A tick that finds the button invisible resets the count, so the two sightings must
            // be consecutive. Comparing with exactly 2 keeps later ticks from clicking again while
            // the button stays visible.
            seen = button->isVisible() ? seen + 1 : 0;
            if (seen == 2) {
                if (BeforeClose) {
                    BeforeClose();
                }
                QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        poll.start(30);
        TimedOut = false;
        // Without this limit a form that never shows its button would keep the test in Run
        // forever. The flag is set before done() so that it is readable as soon as Run returns.
        QTimer::singleShot(20000, &form_, [&] {
            TimedOut = true;
            form_.done(QDialog::Rejected);
        });
        form_.Run(bodies, correct, total);
        // The recorder refers to steps and other locals that die with this call, so the form gets
        // a harmless empty pause before they go.
        form_.SetPause([](std::chrono::milliseconds) {});
        return steps;
    }

    bool TimedOut = false;
    // Optional; runs on the second sighting just before the click, when the window is still open
    // and the event loop is turning again.
    std::function<void()> BeforeClose;

private:
    TfrmAuswertung& form_;
};

// Counts animation runs by their first step, since each run passes Richtig == 0 once. A run to 0
// per cent is that single step and still counts as one.
int Runs(const std::vector<TStep>& steps) {
    int runs = 0;
    for (const TStep& step : steps) {
        runs += step.Richtig == 0 ? 1 : 0;
    }
    return runs;
}

QString TextOf(const TfrmAuswertung& form, const char* name) {
    return form.findChild<QLabel*>(QLatin1String(name))->text();
}

// A look of the evaluation, as a program describes it.
const kubrix::TEvaluationLook kLook{std::chrono::milliseconds(80), 35,          60, 320, 31,
                                    {140, 360, 101, 36},           "S&chließen"};

} // namespace

class TestAuswertung : public QObject {
    Q_OBJECT

private slots:
    void showingSetsTextsAndAnimatesToPercentage_data();
    void showingSetsTextsAndAnimatesToPercentage();
    void gaugesReachTheScreenAtEveryStepLabelsAfterTheRun();
    void secondShowingKeepsButtonAndPlace();
    void repaintRequestDuringRunGivesExactlyOneMoreRun_data();
    void repaintRequestDuringRunGivesExactlyOneMoreRun();
    void windowHasOuterSizeAndIsCentredOverMainWindow();
    void escapeDoesNotClose();
    void labelsUseBoldSixteenPixelArialMetrics();
};

// The last two rows pin the rounding of exact halves. 1 of 8 is 12.5 and must give 12; 59 of 200
// is 29.5 and must give 29, although half to even would give 30. 65535 is the largest value the
// 16-bit counter holds, so it must also be printed as unsigned.
void TestAuswertung::showingSetsTextsAndAnimatesToPercentage_data() {
    QTest::addColumn<int>("bodies");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("anzahl");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<int>("percent");
    QTest::newRow("none right") << 3 << 0 << 5 << "Es wurde(n) insgesamt 3 Körper bearbeitet."
                                << "0 / 5"
                                << "5 / 5" << 0;
    QTest::newRow("all right") << 1 << 1 << 1 << "Es wurde(n) insgesamt 1 Körper bearbeitet."
                               << "1 / 1"
                               << "0 / 1" << 100;
    QTest::newRow("6 of 20") << 12 << 6 << 20 << "Es wurde(n) insgesamt 12 Körper bearbeitet."
                             << "6 / 20"
                             << "14 / 20" << 30;
    QTest::newRow("1 of 8, half to even")
        << 2 << 1 << 8 << "Es wurde(n) insgesamt 2 Körper bearbeitet."
        << "1 / 8"
        << "7 / 8" << 12;
    QTest::newRow("59 of 200, extended rounding")
        << 65535 << 59 << 200 << "Es wurde(n) insgesamt 65535 Körper bearbeitet."
        << "59 / 200"
        << "141 / 200" << 29;
}

void TestAuswertung::showingSetsTextsAndAnimatesToPercentage() {
    QFETCH(int, bodies);
    QFETCH(int, correct);
    QFETCH(int, total);
    QFETCH(QString, anzahl);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    QFETCH(int, percent);

    TfrmAuswertung form(kLook);
    TShowing showing(form);
    const std::vector<TStep> steps =
        showing.Run(static_cast<std::uint16_t>(bodies), static_cast<std::uint16_t>(correct),
                    static_cast<std::uint16_t>(total));
    QVERIFY2(!showing.TimedOut, "the close button never appeared");

    QCOMPARE(TextOf(form, "lblAnzahl"), anzahl);
    QCOMPARE(TextOf(form, "pRichtig"), right);
    QCOMPARE(TextOf(form, "pFalsch"), wrong);

    // Value 0 is a step of its own, hence percent + 1: 6 of 20 gives 31 steps, Richtig going from
    // 0 to 30 while Falsch falls from 100 to 70.
    QCOMPARE(static_cast<int>(steps.size()), percent + 1);
    for (int v = 0; v <= percent; ++v) {
        const TStep& step = steps[static_cast<std::size_t>(v)];
        QCOMPARE(step.Richtig, v);
        QCOMPARE(step.Falsch, 100 - v);
        QVERIFY2(step.ButtonHidden, "close button shown before the animation ended");
        QVERIFY2(!step.LabelsVisible, "labels drawn during the animation");
    }
    QCOMPARE(form.findChild<TGauge*>(QStringLiteral("Richtig"))->Value(), percent);
    QCOMPARE(form.findChild<TGauge*>(QStringLiteral("Falsch"))->Value(), 100 - percent);
    QVERIFY(!form.isVisible());
}

// The gauges must be on screen at each step although no event is handled during the run;
// the labels only after it.
void TestAuswertung::gaugesReachTheScreenAtEveryStepLabelsAfterTheRun() {
    TfrmAuswertung form(kLook);
    auto* richtig = form.findChild<TGauge*>(QStringLiteral("Richtig"));
    auto* label = form.findChild<QLabel*>(QStringLiteral("lblAnzahl"));
    // Grabs the desktop area under the client rectangle, not the form itself: form.grab() would
    // paint the widgets afresh and so hide that nothing had reached the screen.
    const auto screenShot = [&] {
        const QRect client = form.geometry();
        return form.screen()
            ->grabWindow(0, client.x(), client.y(), client.width(), client.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // Counts bar rows in one column just inside the gauge's left border, where the centred text
    // does not reach. The start at y = 1 skips the top border, and 254 rows are the inner height.
    const auto navyRows = [&](const QImage& shot) {
        const QPoint column = richtig->mapTo(&form, QPoint(2, 1));
        int rows = 0;
        for (int y = 0; y < 254; ++y) {
            rows += shot.pixelColor(column.x(), column.y() + y) == QColor(0, 0, 0x80) ? 1 : 0;
        }
        return rows;
    };
    // Counts exact matches with the text colour only; blended edge pixels of the glyphs are left
    // out, so the result is good for none or some, not for an exact figure.
    const auto greenPixels = [&](const QImage& shot) {
        const QRect area(label->mapTo(&form, QPoint(0, 0)), label->size());
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += shot.pixelColor(x, y) == QColor(0, 0x80, 0) ? 1 : 0;
            }
        }
        return count;
    };

    QList<int> barRows;
    QList<int> greenDuringRun;
    int greenAfterRun = 0;
    TShowing showing(form);
    showing.BeforeClose = [&] {
        const QImage shot = screenShot();
        // Inside a lambda QVERIFY leaves only the lambda. The failure is recorded, but the poll
        // still goes on to click and the showing ends normally.
        QVERIFY(!shot.isNull());
        greenAfterRun = greenPixels(shot);
    };
    // 3 of 4 is 75 per cent, so steps 0, 25, 50 and 75 are sampled. The integer division gives 0,
    // 63, 127 and 190 bar rows.
    showing.Run(4, 3, 4, [&](int step) {
        if (step % 25 == 0) {
            const QImage shot = screenShot();
            QVERIFY(!shot.isNull());
            barRows << navyRows(shot);
            greenDuringRun << greenPixels(shot);
        }
    });
    QVERIFY(!showing.TimedOut);
    QCOMPARE(barRows, (QList<int>{0, 254 * 25 / 100, 254 * 50 / 100, 254 * 75 / 100}));
    QCOMPARE(greenDuringRun, (QList<int>{0, 0, 0, 0}));
    QVERIFY(greenAfterRun > 0);
}

void TestAuswertung::secondShowingKeepsButtonAndPlace() {
    TfrmAuswertung form(kLook);
    TShowing showing(form);
    showing.Run(5, 5, 5);
    QVERIFY(!showing.TimedOut);
    // Moved away from where the first showing left it; a form that centred itself again would not
    // be at this place in step 0.
    form.move(17, 23);

    const std::vector<TStep> steps = showing.Run(1, 0, 2, [&](int step) {
        if (step == 0) {
            QCOMPARE(form.pos(), QPoint(17, 23));
        }
    });
    QVERIFY(!showing.TimedOut);
    // 0 of 2 ends at 0 per cent, so the whole second animation is one step.
    QCOMPARE(steps.size(), std::size_t{1});
    QVERIFY2(!steps[0].ButtonHidden, "close button hidden again on the second showing");
    QCOMPARE(steps[0].Richtig, 0);
    QCOMPARE(steps[0].Falsch, 100);
    QCOMPARE(TextOf(form, "pFalsch"), QStringLiteral("2 / 2"));
}

void TestAuswertung::repaintRequestDuringRunGivesExactlyOneMoreRun_data() {
    QTest::addColumn<bool>("resize");
    QTest::addColumn<bool>("handledDuringRun");
    QTest::newRow("expose handled while the run pauses") << false << true;
    QTest::newRow("expose queued behind the blocked run") << false << false;
    QTest::newRow("resize handled while the run pauses") << true << true;
}

// 1 of 10 is 10 per cent, or 11 steps a run, so 22 steps mean that the first run was finished and
// one full run followed. Restarting at once in step 4 would give 5 + 11 = 16 steps, and one run
// per expose event would give 33.
void TestAuswertung::repaintRequestDuringRunGivesExactlyOneMoreRun() {
    QFETCH(bool, resize);
    QFETCH(bool, handledDuringRun);
    TfrmAuswertung form(kLook);
    TShowing showing(form);
    const std::vector<TStep> steps = showing.Run(2, 1, 10, [&](int step) {
        // True once per showing, because the second run has the indices 11 to 21; the request is
        // therefore not repeated.
        if (step == 4) {
            QWindow* window = form.windowHandle();
            if (resize) {
                form.resize(form.size() + QSize(20, 10));
            } else {
                // postEvent takes ownership of the event, so it must be allocated with new. Two
                // events are posted to show that they are merged into one further run.
                QCoreApplication::postEvent(window,
                                            new QExposeEvent(QRect(QPoint(), window->size())));
                QCoreApplication::postEvent(window, new QExposeEvent(QRect(0, 0, 5, 5)));
            }
            // Delivers the events in the middle of the run; otherwise they wait until the run
            // gives control back to the event loop.
            if (handledDuringRun) {
                QCoreApplication::processEvents();
            }
        }
    });
    QVERIFY(!showing.TimedOut);
    QCOMPARE(Runs(steps), 2);
    QCOMPARE(steps.size(), std::size_t{22});
    QCOMPARE(steps.back().Richtig, 10);
}

void TestAuswertung::windowHasOuterSizeAndIsCentredOverMainWindow() {
    QWidget main;
    main.setGeometry(100, 50, 800, 600);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    TfrmAuswertung form(kLook, &main);
    QVERIFY(form.windowFlags().testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    QCOMPARE(form.windowTitle(), QStringLiteral("Auswertung"));

    TShowing showing(form);
    QRect frame;
    // The frame is read while the window is shown, and the last step's value stays. Both
    // rectangles include the window frames; for an 800 x 600 outer main window the offset would be
    // (205, 82).
    showing.Run(1, 1, 2, [&](int) { frame = form.frameGeometry(); });
    QVERIFY(!showing.TimedOut);
    const QRect mainFrame = main.frameGeometry();
    QCOMPARE(frame.size(), QSize(390, 435));
    QCOMPARE(frame.topLeft(), mainFrame.topLeft() + QPoint((mainFrame.width() - 390) / 2,
                                                           (mainFrame.height() - 435) / 2));
}

void TestAuswertung::escapeDoesNotClose() {
    TfrmAuswertung form(kLook);
    TShowing showing(form);
    bool stillOpen = false;
    showing.Run(1, 1, 1, [&](int step) {
        if (step == 100) {
            // 1 of 1 ends at step 100, the last one. The zero timer puts the key press off until
            // the event loop turns after the run, when a plain QDialog would close on Escape.
            // stillOpen starts as false, so a callback that never runs fails the test too.
            QTimer::singleShot(0, &form, [&] {
                QTest::keyClick(&form, Qt::Key_Escape);
                stillOpen = form.isVisible();
            });
        }
    });
    QVERIFY(!showing.TimedOut);
    QVERIFY(stillOpen);
}

void TestAuswertung::labelsUseBoldSixteenPixelArialMetrics() {
    TfrmAuswertung form(kLook);
    for (const char* name : {"lblAnzahl", "Label1", "Label2", "pRichtig", "pFalsch"}) {
        // QFontInfo reports the font actually matched, not the one requested, so Liberation Sans
        // must be installed where this runs.
        const QFontInfo info(form.findChild<QLabel*>(QLatin1String(name))->font());
        QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(info.pixelSize(), 16);
        QVERIFY(info.bold());
    }
}

QTEST_MAIN(TestAuswertung)
#include "tst_auswertung.moc"
