/*
 * Plays whole exercises through the real menu and buttons and checks what the pupil would see.
 * Random draws are scripted first, then a menu entry opens a window, buttons are clicked, and a
 * helper answers the modal boxes that would otherwise hold the test up. State is read back as the
 * names of the visible pictures, three counters and a summary of the enabled buttons. Cleanup
 * demands that the scripted draws are used up, so a test also fails when its exercise draws less
 * often than planned.
 */
#include "engine/rules/Evaluation.h"
#include "program2/description/Kubrix2Description.h"
#include "program2/tests/Kubrix2Fixture.h"
#include "shell/windows/testing/ModalAnswerer.h"
#include "shell/windows/testing/WindowProbe.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

using namespace kubrix;
using namespace kubrix::test;

namespace {

// QStringList compares by position, so expected names are sorted first and a test may list them in
// a readable order: "Leer", "BL04", "BR01G" becomes BL04, BR01G, Leer.
QStringList Names(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* name : names) {
        list << QString::fromLatin1(name);
    }
    list.sort();
    return list;
}

// Presses a key where the keyboard would deliver it: the focused control, else the window.
void PressKey(QWidget& window, Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : &window, key);
}

} // namespace

class TestKubrix2Windows : public QObject {
    Q_OBJECT

    std::unique_ptr<TKubrix2> kubrix2_;

    // Opens an exercise the way the pupil does, through its menu entry.
    TExerciseWindow& Open(const QString& entry, const QString& windowClass,
                          std::initializer_list<int> draws) {
        // Queued before the trigger, because opening the window draws the body and the first
        // candidates at once.
        kubrix2_->Random.Add(draws);
        auto* action = kubrix2_->Menu().findChild<QAction*>(entry);
        if (action == nullptr) {
            // QVERIFY cannot be used in a function that returns a value, so a wrong entry name is
            // reported by an exception.
            throw std::invalid_argument("no menu entry " + entry.toStdString());
        }
        action->trigger();
        TExerciseWindow& window = kubrix2_->Window(windowClass);
        // Keys and clicks reach an active window only, as on a desktop.
        if (!QTest::qWaitForWindowActive(&window)) {
            // Just a warning, as most clicks and checks can go on; the keyboard test, which
            // depends on activation, checks it again.
            qWarning("%s did not become the active window", qPrintable(windowClass));
        }
        return window;
    }

    static void Click(TExerciseWindow& window, const QString& name) {
        auto* button = window.ClientArea()->findChild<QPushButton*>(name);
        // A failure here leaves only this helper; the calling test is marked as failed but runs
        // on.
        QVERIFY2(button != nullptr, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }

private slots:
    void init() {
        kubrix2_ = std::make_unique<TKubrix2>();
        // Opening an exercise hides the menu and closing brings it back, so the menu has to be
        // visible at the start.
        kubrix2_->Menu().show();
    }

    void cleanup() {
        QVERIFY2(kubrix2_->Random.Exhausted(), "fewer draws than scripted");
        kubrix2_.reset();
    }

    // After each operation exactly the current body's given pictures and one candidate per
    // strip are visible, with the counters and buttons of the phase.
    void operations_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        // The first draw is the body and the next ones are the starting candidates, one per strip
        // in the order Grundriss, Aufriss, Kreuzriss. {4, 1, 2, 3} thus shows BL04 with BR01G,
        // BR02A and BR03K. Moving on to another body takes the same number of draws again.
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("verdicts");
        QTest::addColumn<QStringList>("visible");
        // Bodies used, tries at the current body, tries in all. A first body solved at once and
        // then btnNeu give 2, 0, 1: the middle counter starts again while the last one keeps its
        // value.
        QTest::addColumn<QStringList>("counters");
        // The phases are "arrows,ok" while choosing, "arrows" after a wrong answer until a strip
        // is stepped, and "neu" after a right one.
        QTest::addColumn<QString>("enabled");

        const QStringList none;
        const QStringList fresh{"1", "0", "0"};
        QTest::newRow("TKX2FL start") << "Frontalriss1"
                                      << "TKX2FL" << QList<int>{3, 5} << none << none
                                      << Names({"BL03", "BR05"}) << fresh << "arrows,ok";
        // Candidate 5 does not belong to body 3. OK is then disabled, so the same wrong choice
        // cannot be confirmed twice.
        QTest::newRow("TKX2FL wrong")
            << "Frontalriss1"
            << "TKX2FL" << QList<int>{3, 5} << QStringList{"btnOk"} << QStringList{"Fehler"}
            << Names({"BL03", "BR05"}) << QStringList{"1", "1", "1"} << "arrows";
        // One step left goes from 5 to 4. That is still wrong, but OK is not pressed again, so one
        // box and one try are expected.
        QTest::newRow("TKX2FL a step after a wrong answer enables OK")
            << "Frontalriss1"
            << "TKX2FL" << QList<int>{3, 5} << QStringList{"btnOk", "btnLinks"}
            << QStringList{"Fehler"} << Names({"BL03", "BR04"}) << QStringList{"1", "1", "1"}
            << "arrows,ok";
        QTest::newRow("TKX2FL right")
            << "Frontalriss1"
            << "TKX2FL" << QList<int>{3, 2} << QStringList{"btnRechts", "btnOk"}
            << QStringList{"Information"} << Names({"BL03", "BR03"}) << QStringList{"1", "1", "1"}
            << "neu";
        // The strip goes 5, 4, 3: the second confirmation is right, and both tries count for the
        // body and in total.
        QTest::newRow("TKX2FL right after a wrong one")
            << "Frontalriss1"
            << "TKX2FL" << QList<int>{3, 5} << QStringList{"btnOk", "btnLinks", "btnLinks", "btnOk"}
            << QStringList{"Fehler", "Information"} << Names({"BL03", "BR03"})
            << QStringList{"1", "2", "2"} << "neu";
        // Draws 3 and 2 serve the first body, 7 and 2 the second, whose strip starts at its own
        // drawn candidate and not at the solved one.
        QTest::newRow("TKX2FL next body")
            << "Frontalriss1"
            << "TKX2FL" << QList<int>{3, 2, 7, 2} << QStringList{"btnRechts", "btnOk", "btnNeu"}
            << QStringList{"Information"} << Names({"BL07", "BR02"}) << QStringList{"2", "0", "1"}
            << "arrows,ok";
        QTest::newRow("TKX2GL start")
            << "Normalriss1"
            << "TKX2GL" << QList<int>{4, 1, 2, 3} << none << none
            << Names({"Leer", "BL04", "BR01G", "BR02A", "BR03K"}) << fresh << "arrows,ok";
        // The Grundriss goes from BR02G, 97 x 58 in the real pictures, to BR03G, 59 x 97, so the
        // old picture must be hidden and not just covered.
        QTest::newRow("TKX2GL narrow Grundriss replaces a wide one")
            << "Normalriss1"
            << "TKX2GL" << QList<int>{5, 2, 1, 1} << QStringList{"btnRechts1"} << none
            << Names({"Leer", "BL05", "BR03G", "BR01A", "BR01K"}) << fresh << "arrows,ok";
        // Three steps take the Grundriss from 1 to 4 and two take the Aufriss from 2 to 4. The
        // Kreuzriss stays at 3, and one wrong strip makes the whole answer wrong.
        QTest::newRow("TKX2GL two strips right, Kreuzriss wrong")
            << "Normalriss1"
            << "TKX2GL" << QList<int>{4, 1, 2, 3}
            << QStringList{"btnRechts1", "btnRechts1", "btnRechts1",
                           "btnRechts2", "btnRechts2", "btnOk"}
            << QStringList{"Fehler"} << Names({"Leer", "BL04", "BR04G", "BR04A", "BR03K"})
            << QStringList{"1", "1", "1"} << "arrows";
        QTest::newRow("TKX2GL all three strips right")
            << "Normalriss1"
            << "TKX2GL" << QList<int>{4, 1, 2, 3}
            << QStringList{"btnRechts1", "btnRechts1", "btnRechts1", "btnRechts2",
                           "btnRechts2", "btnRechts3", "btnOk"}
            << QStringList{"Information"} << Names({"Leer", "BL04", "BR04G", "BR04A", "BR04K"})
            << QStringList{"1", "1", "1"} << "neu";
        QTest::newRow("TKX2FS one-digit names") << "Frontalriss2"
                                                << "TKX2FS" << QList<int>{8, 7} << none << none
                                                << Names({"BL8", "BR7"}) << fresh << "arrows,ok";
        // One step per strip leads from 1 to 2 and solves body 2. The second four draws give body
        // 6 with candidates 5, 4 and 3.
        QTest::newRow("TKX2GS next body")
            << "Normalriss2"
            << "TKX2GS" << QList<int>{2, 1, 1, 1, 6, 5, 4, 3}
            << QStringList{"btnRechts1", "btnRechts2", "btnRechts3", "btnOk", "btnNeu"}
            << QStringList{"Information"} << Names({"Leer", "BL6", "BR5G", "BR4A", "BR3K"})
            << QStringList{"2", "0", "1"} << "arrows,ok";
    }

    void operations() {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, verdicts);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, counters);
        QFETCH(QString, enabled);

        for (const int draw : draws) {
            kubrix2_->Random.Add({draw});
        }
        auto* action = kubrix2_->Menu().findChild<QAction*>(entry);
        QVERIFY(action != nullptr);
        action->trigger();
        TExerciseWindow& exercise = kubrix2_->Window(window);
        QVERIFY(exercise.isVisible());

        // Must exist before the first click, because OK opens a modal box that nothing else here
        // would close.
        TMessageBoxAnswerer boxes;
        for (const QString& click : clicks) {
            Click(exercise, click);
        }
        QStringList titles;
        for (const TBoxRecord& box : boxes.Boxes()) {
            titles << box.Title;
        }
        // Comparing the full list also catches a missing or an extra box.
        QCOMPARE(titles, verdicts);
        QCOMPARE(VisiblePictures(exercise), visible);
        QCOMPARE(Counters(exercise), counters);
        QCOMPARE(EnabledButtons(exercise), enabled);
    }

    void wrapsAtTheLastCandidate_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("forwards");
        QTest::newRow("TKX2FL right from the last to 1") << "Frontalriss1" << true;
        QTest::newRow("TKX2FL left from 1 to the last") << "Frontalriss1" << false;
        QTest::newRow("TKX2GS every strip left from 1 to the last") << "Normalriss2" << false;
    }

    // Each strip steps round: from its last candidate on to the first and back.
    void wrapsAtTheLastCandidate() {
        QFETCH(QString, entry);
        QFETCH(bool, forwards);
        auto* action = kubrix2_->Menu().findChild<QAction*>(entry);
        QVERIFY(action != nullptr);
        // The family comes from the start of the entry name and the level from its last digit, so
        // "Normalriss2" asks for the Normalriss family at level 2.
        const TExerciseWindowDescription& description =
            *ExerciseOf(program2::Kubrix2Description(),
                        entry.startsWith(u"Frontalriss") ? TLayoutFamily::Frontalriss
                                                         : TLayoutFamily::Normalriss,
                        entry.back().digitValue())
                 .Window;
        const TExerciseSetup& setup = description.Setups.front();
        // Body 3 with every strip on its first or last candidate.
        kubrix2_->Random.Add({3});
        QStringList from;
        // Bodies are drawn from 1 but stored from 0, so body 3 is at index 2.
        for (const std::string& given : setup.Given.at(2)) {
            from << QString::fromStdString(given);
        }
        QStringList to = from;
        QStringList clicks;
        for (std::size_t s = 0; s < setup.Strips.size(); ++s) {
            const TSelector& strip = setup.Config.Selectors[s];
            // The draw is a candidate number counted from 1, so the count itself picks the last
            // one. A step right from there, or left from 1, has to wrap.
            kubrix2_->Random.Add({forwards ? strip.CandidateCount : 1});
            const QString first = QString::fromStdString(setup.Strips[s].front());
            const QString last = QString::fromStdString(setup.Strips[s].back());
            from << (forwards ? last : first);
            to << (forwards ? first : last);
            // The suffix picks the arrow of this strip, as in btnLinks2; the window with a single
            // strip has a plain btnLinks.
            clicks << QString::fromStdString(ArrowButtonName(
                forwards ? TDirection::Right : TDirection::Left, strip.ButtonSuffix));
        }
        // Backgrounds stay visible through the steps and so belong to both lists.
        for (const TFramePlace& frame : description.Backgrounds) {
            from << QString::fromStdString(frame.Name);
            to << QString::fromStdString(frame.Name);
        }
        from.sort();
        to.sort();
        action->trigger();
        TExerciseWindow& exercise =
            kubrix2_->Window(QString::fromStdString(description.WindowClass));
        QCOMPARE(VisiblePictures(exercise), from);
        for (const QString& click : clicks) {
            Click(exercise, click);
        }
        QCOMPARE(VisiblePictures(exercise), to);
    }

    void verdictBox_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");

        // With body 3 and candidate 4, one step left makes the answer right and no step leaves it
        // wrong.
        QTest::newRow("right") << QStringList{"btnLinks", "btnOk"} << "Information"
                               << int(QMessageBox::Information) << "Du hast richtig gewählt !";
        QTest::newRow("wrong") << QStringList{"btnOk"} << "Fehler" << int(QMessageBox::Critical)
                               << "Deine Auswahl ist leider falsch !";
    }

    // The box comes first; the counters and buttons change only once it is dismissed, and
    // the exercise goes on with the same body.
    void verdictBox() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QString, text);

        TExerciseWindow& exercise = Open("Frontalriss1", "TKX2FL", {3, 4});
        QStringList countersWhileOpen;
        QString enabledWhileOpen;
        // The callback notes the state while the box is still open; after the click returns, the
        // counters have already moved on.
        TMessageBoxAnswerer boxes([&] {
            countersWhileOpen = Counters(exercise);
            enabledWhileOpen = EnabledButtons(exercise);
        });
        for (const QString& click : clicks) {
            Click(exercise, click);
        }
        QVERIFY2(boxes.Boxes().size() == 1, "the verdict box did not come exactly once");
        const TBoxRecord& box = boxes.Boxes().front();
        QCOMPARE(box.Title, title);
        QCOMPARE(int(box.Icon), icon);
        QCOMPARE(box.Text, text);
        QCOMPARE(box.Buttons, QStringList{"OK"});
        QCOMPARE(countersWhileOpen, (QStringList{"1", "0", "0"}));
        QCOMPARE(enabledWhileOpen, QStringLiteral("arrows,ok"));
        QCOMPARE(Counters(exercise), (QStringList{"1", "1", "1"}));
        // BL03 is the given picture of the drawn body, so no other body has been fetched.
        QVERIFY(VisiblePictures(exercise).contains("BL03"));
    }

    // Focus and activation after a box, the evaluation or another program never restart the
    // exercise; the scripted draws would run out if anything drew again.
    void activationDoesNotRestart() {
        TExerciseWindow& exercise = Open("Frontalriss1", "TKX2FL", {3, 5});
        TMessageBoxAnswerer boxes;
        Click(exercise, "btnOk");
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});

        QEvent deactivate(QEvent::WindowDeactivate);
        // Sent straight to the window, so both events arrive in this order whatever the platform's
        // own window handling does.
        QApplication::sendEvent(&exercise, &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&exercise, &activate);
        exercise.activateWindow();
        exercise.show();
        // Lets events queued by the activation arrive before the state is compared.
        QCoreApplication::processEvents();

        QCOMPARE(Counters(exercise), (QStringList{"1", "1", "1"}));
        QCOMPARE(VisiblePictures(exercise), Names({"BL03", "BR05"}));
        QCOMPARE(EnabledButtons(exercise), QStringLiteral("arrows"));
    }

    // No key steps a strip or closes the window; Enter confirms only while OK is enabled.
    void keyboard() {
        TExerciseWindow& exercise = Open("Frontalriss1", "TKX2FL", {3, 5});
        // An inactive window might not get the keys, and the checks that nothing changed would
        // then prove nothing.
        QCOMPARE(QApplication::activeWindow(), &exercise);
        TMessageBoxAnswerer boxes;
        for (const Qt::Key key :
             {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Escape}) {
            PressKey(exercise, key);
        }
        QVERIFY(exercise.isVisible());
        QCOMPARE(VisiblePictures(exercise), Names({"BL03", "BR05"}));
        QVERIFY(boxes.Boxes().empty());

        // Return confirms without a click on OK. Candidate 5 for body 3 is wrong, which gives the
        // first box.
        PressKey(exercise, Qt::Key_Return);
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(Counters(exercise), (QStringList{"1", "1", "1"}));

        // OK is disabled now.
        exercise.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&exercise));
        PressKey(exercise, Qt::Key_Return);
        PressKey(exercise, Qt::Key_Enter);
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(Counters(exercise), (QStringList{"1", "1", "1"}));

        // Clicked this time, so that OK has the focus when it is disabled.
        Click(exercise, "btnLinks");
        // The strip has gone 5, 4, 3: the choice is now right, and stepping has enabled OK again.
        Click(exercise, "btnLinks");
        Click(exercise, "btnOk");
        QCOMPARE(boxes.Boxes().size(), std::size_t{2});
        QCOMPARE(boxes.Boxes().back().Title, QStringLiteral("Information"));

        // Solved: Enter does not move on to the next body (that would draw), also once the
        // window is active again, as a desktop makes it after the box.
        exercise.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&exercise));
        PressKey(exercise, Qt::Key_Return);
        QCOMPARE(Counters(exercise), (QStringList{"1", "2", "2"}));
        QCOMPARE(EnabledButtons(exercise), QStringLiteral("neu"));
    }

    void closing_data() {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<int>("evaluations");

        // The rows are the four combinations of confirmed or not and menu or close box; the
        // evaluation is expected in just one.
        QTest::newRow("Schließen before any confirmation") << false << true << 0;
        QTest::newRow("Schließen after a confirmation") << true << true << 1;
        QTest::newRow("close box after a confirmation") << true << false << 0;
        QTest::newRow("close box before any confirmation") << false << false << 0;
    }

    // The evaluation comes iff "&Schließen" closes after a confirmation; either way the window
    // closes and the menu is back.
    void closing() {
        QFETCH(bool, confirm);
        QFETCH(bool, byMenu);
        QFETCH(int, evaluations);

        TExerciseWindow& exercise = Open("Frontalriss1", "TKX2FL", {3, 5});
        QVERIFY(!kubrix2_->Menu().isVisible());
        TMessageBoxAnswerer boxes;
        if (confirm) {
            Click(exercise, "btnOk");
        }
        QString bodiesShown;
        // Set up before closing, because the evaluation is modal. The first function picks the
        // dialog by object name; the second reads its label while it is open and then ends it with
        // done().
        TModalAnswerer evaluation(
            [](QWidget* modal) { return modal->objectName() == u"frmAuswertung"; },
            [&](QWidget* modal) {
                bodiesShown = modal->findChild<QLabel*>(QStringLiteral("lblAnzahl"))->text();
                static_cast<QDialog*>(modal)->done(0);
            });
        if (byMenu) {
            exercise.MainMenu()->findChild<QAction*>(QStringLiteral("Schliessen"))->trigger();
        } else {
            exercise.close();
        }
        QCOMPARE(evaluation.Count(), evaluations);
        if (evaluations != 0) {
            // One body counts as used although the answer was wrong, candidate 5 for body 3.
            QCOMPARE(bodiesShown, QString::fromStdString(BodiesText(1)));
        }
        QVERIFY(!exercise.isVisible());
        QVERIFY(kubrix2_->Menu().isVisible());
    }

    // Saving a picture of the window goes through its menu and leaves the exercise alone.
    void saveLeavesTheExerciseAlone() {
        TExerciseWindow& exercise = Open("Frontalriss1", "TKX2FL", {3, 5});
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        exercise.Export().SetSaveDialog(
            [&](QWidget*, const QString&, const QString&) -> std::optional<QString> {
                // The name returned ends in .png while the file is read back as bild.jpg below, so
                // the saving code has to replace the ending.
                return folder.filePath(QStringLiteral("bild.png"));
            });
        exercise.MainMenu()->findChild<QAction*>(QStringLiteral("Grafik"))->trigger();
        const QImage saved(folder.filePath(QStringLiteral("bild.jpg")));
        // The saved picture takes in the window's frame, unlike a print, which shows the client
        // area.
        QCOMPARE(saved.size(), exercise.frameGeometry().size());
        QVERIFY(exercise.isVisible());
        QCOMPARE(Counters(exercise), (QStringList{"1", "0", "0"}));
        QCOMPARE(VisiblePictures(exercise), Names({"BL03", "BR05"}));
        QCOMPARE(EnabledButtons(exercise), QStringLiteral("arrows,ok"));
    }

    // Every opening starts afresh, whatever the last exercise left; the window comes back
    // where the pupil left it on the screen (offscreen's 800 x 600, which it just fits).
    void reopening() {
        TExerciseWindow& fl = Open("Frontalriss1", "TKX2FL", {3, 5});
        const QPoint menuCentre = kubrix2_->Menu().frameGeometry().center();
        QVERIFY2((fl.frameGeometry().center() - menuCentre).manhattanLength() <= 2,
                 "not centred over the menu window when first shown");
        TMessageBoxAnswerer boxes;
        Click(fl, "btnOk");
        // A place away from the centre, so that the last check can tell a kept position from a new
        // centring.
        fl.move(3, 15);
        fl.close();

        // Another window in between must not take over the counters of the first, which stood at
        // 1, 1, 1.
        TExerciseWindow& gl = Open("Normalriss1", "TKX2GL", {4, 1, 2, 3});
        QCOMPARE(Counters(gl), (QStringList{"1", "0", "0"}));
        gl.close();

        // The returned reference is not needed: the same window object is opened again, and fl
        // still refers to it.
        Open("Frontalriss1", "TKX2FL", {6, 1});
        QCOMPARE(Counters(fl), (QStringList{"1", "0", "0"}));
        QCOMPARE(VisiblePictures(fl), Names({"BL06", "BR01"}));
        QCOMPARE(EnabledButtons(fl), QStringLiteral("arrows,ok"));
        QCOMPARE(fl.pos(), QPoint(3, 15));
    }
};

QTEST_MAIN(TestKubrix2Windows)
#include "tst_windows.moc"
