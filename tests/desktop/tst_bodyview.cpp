// "Körper ansehen" on a desktop: opened after a wrong answer, turned by a drag and by keys sent
// through the X server, moved into each view by its button, closed, the exercise untouched.
#include "drawing/bitmap/IndexedImage.h"
#include "shell/bodyview/BodyCanvas.h"
#include "shell/bodyview/KoerperWindow.h"
#include "shell/windows/testing/ModalAnswerer.h"
#include "tests/support/ProgramUnderTest.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace kubrix;
using namespace kubrix::test;

namespace {

// Whether xdotool ran to its end. Its exit status is not asked: it ends on an X error when a
// window it passed vanishes meanwhile (the body view just closed), after the input went out; the
// test checks what the input did instead.
bool Xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(60000);
}

QString Number(int value) {
    return QString::number(value);
}

// Where a widget's point lies on the X server's screen, in its device pixels.
QPoint OnScreen(const QWidget& widget, QPoint point) {
    return widget.mapToGlobal(point) * widget.devicePixelRatioF();
}

// A click through the X server in the middle of a widget.
bool ClickOn(const QWidget& widget) {
    const QPoint centre = OnScreen(widget, widget.rect().center());
    return Xdotool({QStringLiteral("mousemove"), Number(centre.x()), Number(centre.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

QStringList Counters(const QWidget& window) {
    QStringList texts;
    for (const char* name : {"lblAnzahlKoerper", "lblAnzahlVersuche", "lblGesamtanzahl"}) {
        texts << window.findChild<QLabel*>(QLatin1String(name))->text();
    }
    return texts;
}

// The black pixels of an image, moved so that the box around them starts at (0, 0).
QList<QPoint> BlackPixels(const QImage& image) {
    QList<QPoint> black;
    QPoint corner(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                black << QPoint(x, y);
                corner = QPoint(std::min(corner.x(), x), std::min(corner.y(), y));
            }
        }
    }
    for (QPoint& point : black) {
        point -= corner;
    }
    return black;
}

bool BodyViewOpen() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
        return w->objectName() == QStringLiteral("frmKoerper") && w->isVisible();
    });
}

} // namespace

class TestBodyViewDesktop : public QObject {
    Q_OBJECT

private slots:
    void bodyViewOnTheDesktop_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<TMenuEntry>("entry");
        QTest::newRow("TfrmKX1Gr") << 1 << TMenuEntry::Normalriss1;
        QTest::newRow("TKX2FL") << 2 << TMenuEntry::Frontalriss1;
        QTest::newRow("TKX3GS") << 3 << TMenuEntry::Normalriss2;
    }

    void bodyViewOnTheDesktop() {
        QFETCH(int, program);
        QFETCH(TMenuEntry, entry);
        TMersenneRandom random(20261218);
        TProgramUnderTest kubrix(program, random, false, true);
        kubrix.Menu().show();
        QVERIFY(QTest::qWaitForWindowExposed(&kubrix.Menu()));
        kubrix.Menu().Open(entry);
        TExerciseWindow& window = kubrix.Window(entry);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* koerper = window.findChild<QPushButton*>(QStringLiteral("btnKoerper"));
        QVERIFY(koerper != nullptr && koerper->isVisible());
        QVERIFY(!koerper->isEnabled());
        {
            TMessageBoxAnswerer verdicts;
            QVERIFY(ClickOn(*window.findChild<QPushButton*>(QStringLiteral("btnOk"))));
            QTRY_COMPARE(verdicts.Boxes().size(), std::size_t{1});
            QCOMPARE(verdicts.Boxes().front().Title, QStringLiteral("Fehler"));
        }
        QTRY_VERIFY(koerper->isEnabled());
        const QStringList counters = Counters(window);

        bool worked = false;
        TModalAnswerer viewer(
            [](QWidget* w) { return w->objectName() == QStringLiteral("frmKoerper"); },
            [&](QWidget* w) {
                auto& koerperWindow = *static_cast<TfrmKoerper*>(w);
                // Closes the window however the checks end.
                const auto close = qScopeGuard(
                    [&] { ClickOn(*w->findChild<QPushButton*>(QStringLiteral("btnSchliessen"))); });
                QVERIFY(QTest::qWaitForWindowExposed(w));
                TBodyTurn& turn = koerperWindow.Turn();
                TBodyCanvas& canvas = *koerperWindow.Canvases().front();
                const drawing::TPose start = turn.Pose();
                const QPoint from = OnScreen(canvas, canvas.rect().center());
                QVERIFY(Xdotool({QStringLiteral("mousemove"), Number(from.x()), Number(from.y()),
                                 QStringLiteral("mousedown"), QStringLiteral("1"),
                                 QStringLiteral("mousemove"), Number(from.x() + 30),
                                 Number(from.y() + 20), QStringLiteral("mousemove"),
                                 Number(from.x() + 60), Number(from.y() + 40),
                                 QStringLiteral("mouseup"), QStringLiteral("1")}));
                QTRY_VERIFY(turn.Pose().Yaw != start.Yaw && turn.Pose().Pitch != start.Pitch);
                const drawing::TPose dragged = turn.Pose();
                QTRY_VERIFY(canvas.hasFocus());
                QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("Left")}));
                QTRY_VERIFY(turn.Pose().Yaw != dragged.Yaw);
                for (const TViewKind view : {TViewKind::vkAufriss, TViewKind::vkGrundriss,
                                             TViewKind::vkKreuzriss, TViewKind::vkFrontalriss}) {
                    const QString name = QString::fromUtf8(ViewKindLabel(view));
                    QVERIFY(ClickOn(*w->findChild<QPushButton*>(QStringLiteral("btn") + name)));
                    QTRY_COMPARE(turn.AtView(), std::optional(view));
                    QCOMPARE(drawing::PlaneMapOf(turn.Pose()),
                             drawing::PlaneMapOf(drawing::PoseOfView(turn.Viewing(view))));
                    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblAnsicht"))->text(), name);
                    // On the screen: exactly the view's lines, drawn for the device's pixels.
                    const double scale = canvas.devicePixelRatioF() * turn.Zoom();
                    const drawing::TDrawing& lines = canvas.ViewLines(view);
                    int wide = 0;
                    int high = 0;
                    for (const drawing::TShape& shape : lines.Shapes) {
                        for (const drawing::TPixel& p : shape.Points) {
                            wide = std::max(wide, p.X + 1);
                            high = std::max(high, p.Y + 1);
                        }
                    }
                    const drawing::TIndexedImage expected =
                        drawing::DrawAtScale(lines, drawing::ScaledSize(wide, scale),
                                             drawing::ScaledSize(high, scale), scale);
                    QImage drawn(expected.Width(), expected.Height(), QImage::Format_RGB32);
                    for (int y = 0; y < expected.Height(); ++y) {
                        for (int x = 0; x < expected.Width(); ++x) {
                            drawn.setPixel(
                                x, y, expected.At(x, y) == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
                        }
                    }
                    QCOMPARE(BlackPixels(canvas.grab().toImage()), BlackPixels(drawn));
                }
                worked = true;
            });
        QVERIFY(ClickOn(*koerper));
        QTRY_VERIFY_WITH_TIMEOUT(worked || QTest::currentTestFailed(), 30000);
        QTRY_VERIFY(!BodyViewOpen());
        QCOMPARE(viewer.Count(), 1);
        QVERIFY(worked);
        QCOMPARE(Counters(window), counters);
        QCOMPARE(kubrix.State().Phase(), TPhase::Rejected);

        // Solved and moved on: the button waits for the next confirmation.
        const TExerciseState& state = kubrix.State();
        StepToTheRightAnswer(window, state);
        {
            TMessageBoxAnswerer verdicts;
            QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnOk")),
                              Qt::LeftButton);
        }
        QVERIFY(koerper->isEnabled());
        // The exercise's own buttons as the other tests press them: what goes through the X
        // server here is the body view's input.
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnNeu")), Qt::LeftButton);
        QCOMPARE(state.Phase(), TPhase::Choosing);
        QVERIFY(!koerper->isEnabled());
        window.close();
    }
};

QTEST_MAIN(TestBodyViewDesktop)
#include "tst_bodyview.moc"
