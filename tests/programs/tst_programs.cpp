// What holds for the windows of all three programs, read from their descriptions and shown
// with their real pictures.
#include "engine/rules/tests/ScriptedRandom.h"
#include "shell/windows/DesignLook.h"
#include "shell/windows/FamilyLayout.h"
#include "shell/windows/testing/WindowProbe.h"
#include "tests/support/ProgramUnderTest.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace kubrix;
using namespace kubrix::test;

namespace {

// Both sides of a comparison go through one 32-bit format, because QImage's == also tells formats
// apart. Alpha is dropped, so transparency does not count in these tests.
QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The window a description's window was built into.
TExerciseWindow& FindWindow(TProgramWindows& windows, const TExerciseWindowDescription& window) {
    // The match is by address, not by content: `window` must be the element of the very
    // description the windows were built from, as an equal copy would end in the throw below. Two
    // entries may lead to one window with different exercises; the first that fits is returned.
    for (const TMenuEntry entry : {TMenuEntry::Frontalriss1, TMenuEntry::Frontalriss2,
                                   TMenuEntry::Normalriss1, TMenuEntry::Normalriss2}) {
        if (&windows.Window(entry).Description() == &window) {
            return windows.Window(entry);
        }
    }
    throw std::logic_error("no window " + window.WindowClass);
}

constexpr std::array kEntries{TMenuEntry::Frontalriss1, TMenuEntry::Frontalriss2,
                              TMenuEntry::Normalriss1, TMenuEntry::Normalriss2};

} // namespace

// Each test runs once per program and builds its own TProgramWindows and scripted random, so no
// test depends on what another one opened or closed.
class TestPrograms : public QObject {
    Q_OBJECT

private slots:
    // One row per program. The _data functions of the other tests call this one, so a program
    // added to Programs() reaches all of them. Column name and type must match the QFETCH(int,
    // program) in each test.
    void everyControlShowsItsPicture_data() {
        QTest::addColumn<int>("program");
        for (const TProgram& program : Programs()) {
            QTest::addRow("Kubrix%d", program.Number) << program.Number;
        }
    }

    // Every picture control of every exercise shows its picture unscaled from its top-left
    // corner; the picture fills the control (in Kubrix1 a slot may be taller than an easy
    // Frontalriss); the controls lie inside the designed client area.
    void everyControlShowsItsPicture() {
        QFETCH(int, program);
        // Declared before the windows so that it outlives them. Draws added after their
        // construction must still reach them, so both sides work on this one object.
        TScriptedRandom random;
        TProgramWindows windows(DescriptionOf(program), PicturesOf(program), random, {1024, 768});
        const TPictureCatalog& pictures = windows.Pictures();
        const QRect client(QPoint(), ToQt(kClientArea));
        int checked = 0;
        for (const TMenuEntry entry : kEntries) {
            TExerciseWindow& window = windows.Window(entry);
            const TExerciseWindowDescription& description = window.Description();
            // The entry's numeric value is the index into Menu, so the order of Menu has to follow
            // the values of TMenuEntry.
            const TMenuTarget& target =
                DescriptionOf(program).Menu[static_cast<std::size_t>(entry)];
            // Queued before Open, because opening the exercise presents its first body and uses
            // these draws.
            random.Add(FirstBodyDraws(description));
            window.Open(target.Setup);
            const auto controlOf = [&](const std::string& name) {
                return window.ClientArea()->findChild<QLabel*>(QString::fromStdString(name));
            };
            for (const TPicturePlace& place : description.Backgrounds) {
                const QImage* picture = pictures.Find({description.WindowClass, place.Name});
                QVERIFY2(picture != nullptr, place.Name.c_str());
                QCOMPARE(picture->size(), ToQt(place.Size));
                QCOMPARE(Rgb(controlOf(place.Name)->pixmap().toImage()), Rgb(*picture));
            }
            // Running() is the setup that Open has just started, so this loop covers the pictures
            // of this menu entry's exercise and not those of the window's other setups.
            for (const auto& [control, ref] : window.Running()->Pictures) {
                const std::string where = description.WindowClass + "/" + control;
                const QImage* picture = pictures.Find(ref);
                QVERIFY2(picture != nullptr, where.c_str());
                QLabel* label = controlOf(control);
                QVERIFY2(label != nullptr, where.c_str());
                label->show(); // a control gets its picture when it is first shown
                QVERIFY2(client.contains(label->geometry()), where.c_str());
                QCOMPARE(label->geometry(), QRect(ToQt(FindPlace(description, control).TopLeft),
                                                  ToQt(FindPlace(description, control).Size)));
                // A store's picture is copied into a slot that may be taller (an easy
                // Frontalriss in Kubrix1); a window's own picture is its control's size.
                QCOMPARE(label->width(), picture->width());
                if (ref.WindowClass == description.WindowClass) {
                    QCOMPARE(label->height(), picture->height());
                } else {
                    QVERIFY2(label->height() >= picture->height(), where.c_str());
                }
                QCOMPARE(Rgb(label->pixmap().toImage()), Rgb(*picture));
                ++checked;
            }
            // The anchored prefix picks the arrow buttons and leaves out others such as btnNeu and
            // btnOk. Each strip of the running exercise has one button to the left and one to the
            // right: three strips must give six buttons.
            const QList<QPushButton*> arrows = window.ClientArea()->findChildren<QPushButton*>(
                QRegularExpression(QStringLiteral("^btn(Links|Rechts)")));
            QCOMPARE(arrows.size(), 2 * static_cast<int>(window.Running()->Strips.size()));
            for (const QPushButton* button : arrows) {
                // An arrow's glyph is filed under the window's class and the button's own object
                // name, so renaming a button without its picture makes this lookup return null.
                const QImage* glyph =
                    pictures.Find({description.WindowClass, button->objectName().toStdString()});
                QVERIFY2(glyph != nullptr, qPrintable(button->objectName()));
                QCOMPARE(glyph->size(), QSize(32, 16));
                QVERIFY(client.contains(button->geometry()));
            }
            // The next entry may open the same window with another exercise, so this one is closed
            // first.
            window.close();
        }
        // With empty picture lists the loops above would pass without comparing anything. More
        // than 100 controls over the four entries, so over 25 on average, shows that they did run.
        QVERIFY(checked > 100);
        const TStartPicture& startPicture = DescriptionOf(program).StartPicture;
        const QImage* start = pictures.Find(startPicture.Ref);
        QVERIFY(start != nullptr);
        QCOMPARE(start->size(), ToQt(startPicture.Size));
    }

    void windowsAreLaidOutAsDescribed_data() { everyControlShowsItsPicture_data(); }

    // Every window shows its view labels where its description puts them, its frames and arrow
    // buttons where its family does; every picture lies inside a frame, the counter panels
    // between the frames, the instructions below them, and all inside the client area.
    void windowsAreLaidOutAsDescribed() {
        QFETCH(int, program);
        const TProgramDescription& description = DescriptionOf(program);
        TScriptedRandom random;
        TProgramWindows windows(description, PicturesOf(program), random, {1024, 768});
        const QRect client(QPoint(), ToQt(kClientArea));
        for (const TExerciseWindowDescription& window : description.Windows) {
            const QWidget* area = FindWindow(windows, window).ClientArea();
            // A missing widget yields a null QRect, so the comparison with its described place
            // fails with a message where a null pointer would crash. The geometry is relative to
            // the widget's parent, which equals client coordinates for direct children of the
            // area.
            const auto geometry = [&](const QString& name) {
                const QWidget* widget = area->findChild<QWidget*>(name);
                return widget == nullptr ? QRect() : widget->geometry();
            };
            const QString where = QString::fromStdString(window.WindowClass);
            for (const TViewLabel& label : window.ViewLabels) {
                const QString name =
                    QStringLiteral("lbl") + QString::fromUtf8(ViewKindLabel(label.Kind));
                QCOMPARE(geometry(name), ToQt(label.Rect));
                const auto* text = area->findChild<QLabel*>(name);
                // Checked both ways: a label described as Right must carry the flag and any other
                // must not. Vertical alignment is left open.
                QCOMPARE(text->alignment().testFlag(Qt::AlignRight),
                         label.Alignment == TLabelAlignment::Right);
            }
            // The first setup stands for the window, so Setups must not be empty. The number of
            // its selectors decides which family layout is expected.
            const std::vector<TSelector>& strips = window.Setups.front().Config.Selectors;
            const TFamilyLayout layout =
                FamilyLayout(window.Family, strips.size(), description.Look.BigFrame);
            std::vector<QRect> frames;
            for (const TBevelPlace& bevel : layout.Bevels) {
                QCOMPARE(geometry(bevel.Name), bevel.Rect);
                frames.push_back(bevel.Rect);
            }
            for (const TSelector& strip : strips) {
                // Arrows are matched to strips by button suffix, so the two lists may differ in
                // order. The check for end() has to come before the iterator is used below.
                const auto arrow = std::find_if(layout.Arrows.begin(), layout.Arrows.end(),
                                                [&](const TArrowPlace& place) {
                                                    return place.ButtonSuffix == strip.ButtonSuffix;
                                                });
                QVERIFY2(arrow != layout.Arrows.end(), qPrintable(where));
                const auto button = [&](TDirection direction) {
                    return geometry(
                        QString::fromStdString(ArrowButtonName(direction, strip.ButtonSuffix)));
                };
                QCOMPARE(button(TDirection::Left), QRect(arrow->Links, kArrowButtonSize));
                QCOMPARE(button(TDirection::Right), QRect(arrow->Rechts, kArrowButtonSize));
            }
            // One frame must hold the whole picture; lying across two is not enough. Touching the
            // edge is allowed: in a 310 wide frame starting at 0, a picture at 10 may be 300 wide,
            // ending on column 309, but not 301.
            for (const TPicturePlace& place : window.Pictures) {
                const QRect rect(ToQt(place.TopLeft), ToQt(place.Size));
                QVERIFY2(std::any_of(frames.begin(), frames.end(),
                                     [&](const QRect& frame) { return frame.contains(rect); }),
                         qPrintable(where + "/" + QString::fromStdString(place.Name)));
            }
            // Uniting with a null QRect gives the other rectangle, so the origin is not drawn in.
            // The result is the bounding box of the frames, gaps included: frames over columns 0
            // to 99 and 200 to 299 give 0 to 299. That is why a panel can lie within it and still
            // must be tested against each frame.
            QRect above;
            for (const QRect& frame : frames) {
                above |= frame;
            }
            for (const char* name : {"Panel2", "Panel3", "Panel4"}) {
                const QRect panel = geometry(QLatin1String(name));
                QCOMPARE(panel.left(), layout.CounterPanelLeft);
                for (const QRect& frame : frames) {
                    QVERIFY2(!panel.intersects(frame), qPrintable(where + " " + name));
                }
                QVERIFY(above.top() <= panel.top() && panel.bottom() <= above.bottom());
            }
            // bottom() is the last row inside the rectangle, so the strict comparison starts
            // Panel1 on a row below the lowest frame.
            QVERIFY(geometry(QStringLiteral("Panel1")).top() > above.bottom());
            // Direct children suffice and are needed here: the geometry of a deeper widget is
            // relative to its own parent and could not be compared with the client rectangle.
            for (const QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                QVERIFY2(client.contains(child->geometry()),
                         qPrintable(where + " " + child->objectName()));
            }
        }
    }

    void programLooks_data() { everyControlShowsItsPicture_data(); }

    // What the shared shell draws differently in each program, as its look describes it.
    void programLooks() {
        QFETCH(int, program);
        const TProgramLook& look = DescriptionOf(program).Look;
        const TEvaluationLook& evaluationLook = look.Evaluation;
        TScriptedRandom random;
        TProgramWindows windows(DescriptionOf(program), PicturesOf(program), random, {1024, 768});

        for (const TMenuEntry entry : kEntries) {
            const QWidget* client = windows.Window(entry).ClientArea();
            QCOMPARE(client->findChild<QPushButton*>(QStringLiteral("btnNeu"))->geometry(),
                     ToQt(look.NeuButton));
            QCOMPARE(client->findChild<QPushButton*>(QStringLiteral("btnOk"))->geometry(),
                     ToQt(look.OkButton));
            QCOMPARE(
                client->findChild<QLabel*>(QString::fromStdString(look.TotalCaptionName))->text(),
                QStringLiteral("Versuche insgesamt"));
            // The 310 x 310 frame: Bevel2.
            const auto* bigFrame = client->findChild<QFrame*>(QStringLiteral("Bevel2"));
            QCOMPARE(bigFrame->size(), QSize(310, 310));
            // The two conditions must agree: an etched frame has the Box shape, and with any other
            // style the shape must be something else.
            QCOMPARE(bigFrame->frameShape() == QFrame::Box, look.BigFrame == TFrameStyle::Etched);
        }

        TfrmAuswertung& evaluation = windows.Evaluation();
        // Positions are mapped to the evaluation window, since a widget nested in a panel reports
        // its geometry relative to that panel.
        const auto place = [&](const char* name) {
            const QWidget* widget = evaluation.findChild<QWidget*>(QLatin1String(name));
            return QRect(widget->mapTo(&evaluation, QPoint(0, 0)), widget->size());
        };
        QCOMPARE(place("Label1").top(), evaluationLook.LabelTop);
        QCOMPARE(place("Label2").top(), evaluationLook.LabelTop);
        QCOMPARE(place("Richtig").top(), evaluationLook.GaugeTop);
        QCOMPARE(place("Falsch").top(), evaluationLook.GaugeTop);
        QCOMPARE(place("pRichtig"),
                 QRect(100, evaluationLook.PanelTop, 81, evaluationLook.PanelHeight));
        QCOMPARE(place("pFalsch"),
                 QRect(200, evaluationLook.PanelTop, 81, evaluationLook.PanelHeight));
        QCOMPARE(place("btnSchliessen"), ToQt(evaluationLook.CloseButton));
        auto* close = evaluation.findChild<QPushButton*>(QStringLiteral("btnSchliessen"));
        QCOMPARE(close->text(), QString::fromStdString(evaluationLook.CloseCaption));

        // Every step of a run pauses for the program's time.
        QList<int> pauses;
        // The recorder takes the place of the real pause, so the run does not wait between steps
        // and leaves the requested milliseconds in `pauses`.
        evaluation.SetPause(
            [&](std::chrono::milliseconds pause) { pauses << static_cast<int>(pause.count()); });
        QTimer poll;
        // Set up before Run, which holds this function until the dialog ends; the timer fires from
        // the event loop meanwhile. It ends the dialog once the close button shows and at least
        // one pause was recorded, so a button visible before the first step does not cut the run
        // short.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (close->isVisible() && !pauses.isEmpty()) {
                evaluation.done(0);
            }
        });
        poll.start(20);
        // A fallback that ends the dialog after 20 seconds, so a close button that stays hidden
        // cannot hang the test. With `evaluation` as context, the call is dropped if the window is
        // destroyed earlier.
        QTimer::singleShot(20000, &evaluation, [&] { evaluation.done(0); });
        evaluation.Run(1, 1, 4);
        // Parentheses matter: they build 26 copies of the program's pause, while braces would
        // build a list of two numbers. Both the count and each length are thereby checked.
        QCOMPARE(pauses, QList<int>(26, static_cast<int>(evaluationLook.Pause.count())));
        QVERIFY2(!close->icon().isNull(), "no close glyph");
    }
};

// Widgets and pixmaps need the full QApplication that this macro creates; the guiless variant
// would supply a core application without them.
QTEST_MAIN(TestPrograms)
#include "tst_programs.moc"
