/*
 * Checks that a body turned into a view ends on the very picture the exercises show, and that the
 * window for looking at bodies opens after a wrong answer without disturbing the exercise. The
 * picture test works on shelf, turn and canvas directly: PicturesOfBody finds the picture for each
 * view, ViewLinesOf strips its frame, and lines and pixels are compared after both sides are moved
 * to a common corner. The other two tests drive whole exercise windows, one built with bodies and
 * one without. Modal windows are handled by answerers that must exist before the click that opens
 * the window.
 */
#include "drawing/bitmap/Frames.h"
#include "shell/bodyview/BodyCanvas.h"
#include "shell/bodyview/KoerperWindow.h"
#include "shell/bodyview/LinePicture.h"
#include "shell/windows/DesignLook.h"
#include "shell/windows/testing/ModalAnswerer.h"
#include "tests/support/ProgramUnderTest.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <set>

using namespace kubrix;
using namespace kubrix::test;

namespace {

// The lines of a picture that belong to its view: a picture framed for its window carries the
// frame's lines too.
std::vector<drawing::TShape> ViewLinesOf(const drawing::TDrawing& picture) {
    // Frame lines are recognised by exact equality with a shape of one of the three frames. A
    // picture without a frame keeps its full number of shapes, which the pixel comparison below
    // uses to tell the two apart.
    std::vector<drawing::TShape> frameLines;
    for (const auto kind : {TFrameKind::Plain, TFrameKind::Axis, TFrameKind::Cross}) {
        const drawing::TBitmap frame = drawing::Frame(kind);
        frameLines.insert(frameLines.end(), frame.Lines().begin(), frame.Lines().end());
    }
    std::vector<drawing::TShape> view;
    for (const drawing::TShape& shape : picture.Shapes) {
        if (std::find(frameLines.begin(), frameLines.end(), shape) == frameLines.end()) {
            view.push_back(shape);
        }
    }
    return view;
}

// Black pixels of an image, moved so that the box around them starts at (0, 0).
std::set<std::pair<int, int>> BlackPixels(const QImage& image) {
    std::set<std::pair<int, int>> black;
    // Starting at the image's size lets the first black pixel lower both bounds. Pixels (10, 5)
    // and (12, 7) give left 10 and top 5 and come out as (0, 0) and (2, 2); an image without black
    // pixels gives an empty set.
    int left = image.width();
    int top = image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                black.emplace(x, y);
                left = std::min(left, x);
                top = std::min(top, y);
            }
        }
    }
    // A second pass, because the box's corner is known only after the last pixel has been seen.
    std::set<std::pair<int, int>> moved;
    for (const auto& [x, y] : black) {
        moved.emplace(x - left, y - top);
    }
    return moved;
}

// The picture a body's view is shown in: its own view picture where its level has one, else the
// candidate each strip accepts for it.
std::map<TViewKind, TPictureRef> PicturesOfBody(const TProgramDescription& program,
                                                const TLevel& level, int body) {
    // emplace keeps what is already there, so the order of the two loops is the precedence: a
    // level's own view picture is entered first and a strip's candidate fills only views still
    // open.
    std::map<TViewKind, TPictureRef> pictures;
    for (const TBodyViews& views : level.Views) {
        // Bodies count from 1 and the pictures from 0; at() throws for a body outside the list.
        pictures.emplace(views.View, views.Pictures.at(static_cast<std::size_t>(body - 1)).front());
    }
    for (const TExerciseWindowDescription& window : program.Windows) {
        for (const TExerciseSetup& setup : window.Setups) {
            // Only setups of the level's difficulty apply, since the same body number means
            // another body at another level.
            if (setup.Config.Difficulty != level.Difficulty) {
                continue;
            }
            // Strips and Selectors run in parallel: selector s tells which candidate is right for
            // the body, strip s holds the control names of the candidates. CorrectIndex counts
            // from 1, so an answer of 3 picks element 2, whose name is then looked up among the
            // setup's pictures.
            for (std::size_t s = 0; s < setup.Strips.size(); ++s) {
                const TSelector& strip = setup.Config.Selectors[s];
                const std::string& control =
                    setup.Strips[s].at(static_cast<std::size_t>(strip.CorrectIndex(body) - 1));
                for (const auto& [name, ref] : setup.Pictures) {
                    if (name == control) {
                        pictures.emplace(strip.ViewKind, ref);
                    }
                }
            }
        }
    }
    return pictures;
}

// Gives null when the window has no such button, which aTestLeavesItOut relies on.
QPushButton* Button(QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

class TestBodyView : public QObject {
    Q_OBJECT

private slots:
    void everyViewEndsAsItsPicture_data() {
        QTest::addColumn<int>("program");
        for (const TProgram& program : Programs()) {
            QTest::addRow("Kubrix%d", program.Number) << program.Number;
        }
    }

    // For every body of every program, the body moved into each view the program draws shows
    // the lines of the picture the exercises show of that view, and on the screen its pixels.
    void everyViewEndsAsItsPicture() {
        QFETCH(int, program);
        const TProgramDescription& description = DescriptionOf(program);
        const TBodyShelf shelf(description, BodiesOf(program));
        const TPictureCatalog pictures(PicturesOf(program));
        int compared = 0;
        for (const TLevel& level : description.Levels) {
            // The viewings depend on the difficulty alone, so they are gathered once per level and
            // handed to the turn of each of its bodies.
            std::map<TViewKind, drawing::TViewSpec> viewings;
            for (const TViewKind view : {TViewKind::vkFrontalriss, TViewKind::vkAufriss,
                                         TViewKind::vkGrundriss, TViewKind::vkKreuzriss}) {
                viewings.emplace(view, shelf.Viewing(level.Difficulty, view));
            }
            for (int body = 1; body <= static_cast<int>(level.Bodies.size()); ++body) {
                // A turn and canvas of its own for each body, so no pose is carried over from the
                // body before.
                TBodyTurn turn(viewings);
                TBodyCanvas canvas(shelf.Body(level.Difficulty, body), turn, QStringLiteral("K"));
                canvas.resize(600, 600);
                for (const auto& [view, ref] : PicturesOfBody(description, level, body)) {
                    const QString where = QStringLiteral("%1 body %2, %3")
                                              .arg(QString::fromStdString(ToString(ref)))
                                              .arg(body)
                                              .arg(QString::fromUtf8(ViewKindLabel(view)));
                    const auto picture = pictures.Drawing(ref);
                    QVERIFY2(picture, qPrintable(where));
                    // Canvas and picture place their lines differently. Moving both to the same
                    // bottom left corner leaves only shape and size to compare.
                    const drawing::TPixel corner{0, 1000};
                    const auto shown =
                        drawing::MovedToBottomLeft(canvas.ViewLines(view).Shapes, corner);
                    const auto drawn = drawing::MovedToBottomLeft(ViewLinesOf(*picture), corner);
                    const drawing::TLineDifference difference = drawing::CompareLines(shown, drawn);
                    // Both lists must be empty: one would show lines the canvas has too many, the
                    // other lines it lacks.
                    QVERIFY2(difference.OnlyInFirst.empty() && difference.OnlyInSecond.empty(),
                             qPrintable(where));
                    // On the screen, for the first body of each level (a move takes its time) and
                    // its pictures without a frame: the canvas in the view shows the picture's
                    // pixels as the exercise window does, at the screen's scale.
                    if (body == 1 && drawn.size() == picture->Shapes.size()) {
                        // The move runs on after MoveInto returns, so QTRY_COMPARE keeps the event
                        // loop going until the turn reports the view. Grabbing earlier would catch
                        // the body halfway.
                        turn.MoveInto(view);
                        QTRY_COMPARE(turn.AtView(), std::optional(view));
                        // The picture is asked for at the canvas's own pixel ratio; otherwise the
                        // two pixel sets would differ in size on a scaled screen.
                        const qreal ratio = canvas.devicePixelRatioF();
                        QCOMPARE(BlackPixels(canvas.grab().toImage()),
                                 BlackPixels(pictures.ImageFor(ref, ratio)));
                    }
                    ++compared;
                }
            }
        }
        // Guards against passing with little or nothing compared, as would happen if
        // PicturesOfBody came back empty.
        QVERIFY(compared > 40);
    }

    void aWrongAnswerTeaches_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("entry");
        for (const TProgram& program : Programs()) {
            // The entry travels as an int because the test also uses it as an index into the
            // description's menu.
            for (const TMenuEntry entry : {TMenuEntry::Frontalriss1, TMenuEntry::Normalriss2}) {
                QTest::addRow("Kubrix%d entry %d", program.Number, static_cast<int>(entry))
                    << program.Number << static_cast<int>(entry);
            }
        }
    }

    // A wrong answer opens the body view; the window turns, moves into a view and closes again,
    // the exercise untouched; the button waits for the next confirmation after a step.
    void aWrongAnswerTeaches() {
        QFETCH(int, program);
        QFETCH(int, entry);
        const TProgramDescription& description = DescriptionOf(program);
        // A fixed seed for each row keeps its first body and start pictures the same from run to
        // run: program 2 with entry value 3 gives 23.
        TMersenneRandom random(static_cast<std::uint32_t>(program * 10 + entry));
        // The last argument hands over the bodies; without it the windows have no body view, as
        // the last test shows.
        TProgramWindows windows(description, PicturesOf(program), random, {1024, 768}, false,
                                BodiesOf(program));
        TExerciseWindow& window = windows.Window(static_cast<TMenuEntry>(entry));
        window.Open(description.Menu[static_cast<std::size_t>(entry)].Setup);
        QPushButton* koerper = Button(window, "btnKoerper");
        QAction* menuEntry = window.MainMenu()->findChild<QAction*>(QStringLiteral("Koerper"));
        QVERIFY(koerper != nullptr && menuEntry != nullptr);
        // Nothing has been confirmed yet, so both ways into the body view are still closed.
        QVERIFY(!koerper->isEnabled() && !menuEntry->isEnabled());
        QCOMPARE(koerper->geometry(), ToQt(description.Look.KoerperButton));

        {
            // Start never shows a right answer where every candidate is one body's own.
            TMessageBoxAnswerer verdicts;
            // The verdict box is answered while the click is still being handled, so the list of
            // boxes can be read right after it.
            QTest::mouseClick(Button(window, "btnOk"), Qt::LeftButton);
            QCOMPARE(verdicts.Boxes().size(), std::size_t{1});
            QCOMPARE(verdicts.Boxes().front().Text,
                     QStringLiteral("Deine Auswahl ist leider falsch !"));
        }
        QVERIFY(koerper->isEnabled() && menuEntry->isEnabled());
        // Reads the counters as the pupil sees them, once before and once after the body view, to
        // show that looking costs no attempt.
        const auto counters = [&] {
            QStringList texts;
            for (const char* name : {"lblAnzahlKoerper", "lblAnzahlVersuche", "lblGesamtanzahl"}) {
                texts << window.findChild<QLabel*>(QLatin1String(name))->text();
            }
            return texts;
        };
        const QStringList before = counters();
        const int body = windows.State().CurrentBody();

        // A failing check inside the callback leaves only the callback. This flag is set after the
        // last of them, so the test can tell whether they were all reached.
        bool looked = false;
        // Set up before the click on the button, since the callback has to run while that click is
        // still waiting for the window to close.
        TModalAnswerer viewer(
            [](QWidget* w) { return w->objectName() == QStringLiteral("frmKoerper"); },
            [&](QWidget* w) {
                auto* koerperWindow = static_cast<TfrmKoerper*>(w);
                QCOMPARE(koerperWindow->windowTitle(), QStringLiteral("Körper ansehen"));
                // An exercise whose first strip is the Frontalriss is expected to show two
                // canvases, the others one.
                const bool frontalriss =
                    windows.State().Config().Selectors.front().ViewKind == TViewKind::vkFrontalriss;
                QCOMPARE(koerperWindow->Canvases().size(), std::size_t{frontalriss ? 2u : 1u});
                QVERIFY(!koerperWindow->Differences().empty());
                // The answer was wrong, so at least one pair of views has to differ.
                QVERIFY(std::any_of(koerperWindow->Differences().begin(),
                                    koerperWindow->Differences().end(),
                                    [](const TViewPair& pair) { return pair.Differs(); }));
                // Every control named for a screen reader and reached by Tab.
                for (const QWidget* control : w->findChildren<QWidget*>()) {
                    const auto* button = qobject_cast<const QAbstractButton*>(control);
                    const bool shows = qobject_cast<const TBodyCanvas*>(control) != nullptr ||
                                       qobject_cast<const TLinePicture*>(control) != nullptr;
                    if (button != nullptr) {
                        QVERIFY2(!button->text().isEmpty(), qPrintable(button->objectName()));
                        // TabFocus is a single bit of the policy, so a button that also takes
                        // focus by click passes as well.
                        QVERIFY(button->focusPolicy() & Qt::TabFocus);
                    }
                    if (shows) {
                        QVERIFY2(!control->accessibleName().isEmpty(),
                                 qPrintable(control->objectName()));
                    }
                }
                TBodyCanvas* canvas = koerperWindow->Canvases().front();
                QVERIFY(canvas->focusPolicy() & Qt::TabFocus);
                TBodyTurn& turn = koerperWindow->Turn();
                // A copy taken before anything is moved: the key must change its yaw, the drag its
                // pitch, and the button for going back must restore it whole.
                const drawing::TPose start = turn.Pose();
                QTest::keyClick(canvas, Qt::Key_Right);
                QVERIFY(turn.Pose().Yaw != start.Yaw);
                // Press, move and release make one drag, 40 pixels to the right and 20 down; the
                // downward part is what the pitch check needs.
                QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(100, 100));
                QTest::mouseMove(canvas, QPoint(140, 120));
                QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(140, 120));
                QVERIFY(turn.Pose().Pitch != start.Pitch);
                QTest::mouseClick(Button(*koerperWindow, "btnGrundriss"), Qt::LeftButton);
                // Waits for the move to end, as the accessible name and the pose checked next are
                // those of the finished view.
                QTRY_COMPARE(turn.AtView(), std::optional(TViewKind::vkGrundriss));
                QCOMPARE(canvas->accessibleName().endsWith(QStringLiteral("im Grundriss")), true);
                // Compares how the two poses map onto the plane rather than the poses themselves,
                // so what counts is the resulting picture.
                QCOMPARE(
                    drawing::PlaneMapOf(turn.Pose()),
                    drawing::PlaneMapOf(drawing::PoseOfView(turn.Viewing(TViewKind::vkGrundriss))));
                QTest::mouseClick(Button(*koerperWindow, "btnZurueck"), Qt::LeftButton);
                // No waiting here: the start pose is expected as soon as the click returns, unlike
                // the move into a view.
                QCOMPARE(turn.Pose(), start);
                looked = true;
                // Closes the window by its own button, which lets the outer click return.
                QTest::mouseClick(Button(*koerperWindow, "btnSchliessen"), Qt::LeftButton);
            });
        QTest::mouseClick(koerper, Qt::LeftButton);
        QCOMPARE(viewer.Count(), 1);
        QVERIFY(looked);
        QCOMPARE(counters(), before);
        QCOMPARE(windows.State().CurrentBody(), body);
        // Still the rejected answer: looking at the body neither confirms anything nor moves on to
        // another one.
        QCOMPARE(windows.State().Phase(), TPhase::Rejected);

        // A step makes a new choice: the button waits for its confirmation.
        QPushButton* arrow =
            window.ClientArea()
                ->findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^btnRechts")))
                .front();
        // The pattern fits right arrows with and without a strip number, so the first one found
        // serves in each exercise.
        QTest::mouseClick(arrow, Qt::LeftButton);
        QVERIFY(!koerper->isEnabled() && !menuEntry->isEnabled());
        window.close();
    }

    // Without the body view (--ohne-koerper, or the school's setting during a test) neither button
    // nor menu entry exists.
    void aTestLeavesItOut() {
        TMersenneRandom random(1);
        // Built without the two trailing arguments of the test above, so the defaults leave the
        // bodies out.
        TProgramWindows windows(DescriptionOf(2), PicturesOf(2), random, {1024, 768});
        TExerciseWindow& window = windows.Window(TMenuEntry::Normalriss1);
        window.Open(0);
        QVERIFY(Button(window, "btnKoerper") == nullptr);
        QVERIFY(window.MainMenu()->findChild<QAction*>(QStringLiteral("Koerper")) == nullptr);
        // The count also catches an entry that was added under some other object name.
        QCOMPARE(window.MainMenu()->actions().size(), 3);
        window.close();
    }
};

QTEST_MAIN(TestBodyView)
#include "tst_bodyview.moc"
