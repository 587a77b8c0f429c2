/*
 * Operates Kubrix3's windows as a user would, from the menu entry through the arrow buttons to the
 * verdict and the evaluation. Before each test row init() creates a new set of windows with a
 * scripted random source and shows the menu. Open() queues the draws, triggers the menu entry and
 * returns the exercise window; the test then clicks and compares what is visible. Afterwards
 * cleanup() checks that no scripted draw is left over, so the draws of a row must match exactly
 * what the window takes.
 */
#include "engine/rules/tests/ScriptedRandom.h"
#include "program3/description/Kubrix3Description.h"
#include "program3/pictures/Kubrix3Pictures.h"
#include "shell/windows/DesignLook.h"
#include "shell/windows/ProgramEntry.h"
#include "shell/windows/testing/ModalAnswerer.h"
#include "shell/windows/testing/WindowProbe.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace kubrix;
using namespace kubrix::test;

namespace {

// Kubrix3's windows as its program entry creates them, on its own pictures and with
// scripted draws.
struct TKubrix3 {
    TKubrix3() : Windows(program3::Kubrix3Description(), Kubrix3Pictures(), Random, {1024, 768}) {
        // Replaces the evaluation's pause by nothing, so the tests do not wait for it.
        Windows.Evaluation().SetPause([](std::chrono::milliseconds) {});
    }

    // Searches the four exercise entries by the window class in their description, so tests can
    // name a window without knowing its menu entry.
    TExerciseWindow& Window(const QString& windowClass) {
        for (const TMenuEntry entry : {TMenuEntry::Frontalriss1, TMenuEntry::Frontalriss2,
                                       TMenuEntry::Normalriss1, TMenuEntry::Normalriss2}) {
            TExerciseWindow& window = Windows.Window(entry);
            if (QString::fromStdString(window.Description().WindowClass) == windowClass) {
                return window;
            }
        }
        throw std::invalid_argument("no Kubrix3 window " + windowClass.toStdString());
    }

    // Must stay declared before Windows: members are built in declaration order, and the
    // constructor hands Random to Windows.
    TScriptedRandom Random;
    TProgramWindows Windows;
};

QStringList Names(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* name : names) {
        list << QString::fromLatin1(name);
    }
    // Sorted, so a row may list its pictures in any order and still compare as a whole list.
    list.sort();
    return list;
}

} // namespace

class TestKubrix3Windows : public QObject {
    Q_OBJECT

    std::unique_ptr<TKubrix3> kubrix3_;

    // The first draw picks the body, the following ones the candidate each strip starts on, in
    // strip order. {3, 1, 2} gives body 3 with Grundriss 1 and Aufriss 2.
    TExerciseWindow& Open(const QString& entry, const QString& windowClass,
                          const QList<int>& draws) {
        // Queued before the entry is triggered, because opening the exercise already takes them.
        for (const int draw : draws) {
            kubrix3_->Random.Add({draw});
        }
        auto* action = kubrix3_->Windows.Menu().findChild<QAction*>(entry);
        if (action == nullptr) {
            throw std::invalid_argument("no menu entry " + entry.toStdString());
        }
        action->trigger();
        return kubrix3_->Window(windowClass);
    }

private slots:
    // Qt Test calls this before each data row, so the counters of one row never carry over to
    // another.
    void init() {
        kubrix3_ = std::make_unique<TKubrix3>();
        kubrix3_->Windows.Menu().show();
    }

    void cleanup() {
        // Has to come before the reset, since the random source belongs to the object being
        // destroyed.
        QVERIFY2(kubrix3_->Random.Exhausted(), "fewer draws than scripted");
        kubrix3_.reset();
    }

    // Strips with fewer candidates than bodies are judged by the acceptance tables: several
    // bodies share a candidate, and a strip may start on the accepted one.
    void judging_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QStringList>("visible");

        // Two steps right take the Grundriss from 1 to 3, one step left takes the Aufriss from 2
        // to 1.
        QTest::newRow("TKX3GL body 3 with G3 and A1 is right")
            << "Normalriss1"
            << "TKX3GL" << QList<int>{3, 1, 2}
            << QStringList{"btnRechts1", "btnRechts1", "btnLinks2", "btnOk"} << "Information"
            << Names({"Leer", "BL03", "BR03G", "BR01A"});
        // Same start as the row above, but the Aufriss goes from 2 to 3, so one wrong strip is
        // enough for "Fehler".
        QTest::newRow("TKX3GL body 3 with G3 and A3 is wrong")
            << "Normalriss1"
            << "TKX3GL" << QList<int>{3, 1, 2}
            << QStringList{"btnRechts1", "btnRechts1", "btnRechts2", "btnOk"} << "Fehler"
            << Names({"Leer", "BL03", "BR03G", "BR03A"});
        // The Grundriss wraps backwards, 2 to 1 to 11, while the Aufriss is left on its starting
        // candidate.
        QTest::newRow("TKX3GL body 11 starts on its accepted Aufriss")
            << "Normalriss1"
            << "TKX3GL" << QList<int>{11, 2, 1} << QStringList{"btnLinks1", "btnLinks1", "btnOk"}
            << "Information" << Names({"Leer", "BL11", "BR11G", "BR01A"});
        QTest::newRow("TKX3GL Aufriss wraps from 9 to 1")
            << "Normalriss1"
            << "TKX3GL" << QList<int>{6, 5, 9} << QStringList{"btnRechts1", "btnRechts2", "btnOk"}
            << "Information" << Names({"Leer", "BL06", "BR06G", "BR01A"});
        QTest::newRow("TKX3GS body 5 with G2, A4, K5 is right")
            << "Normalriss2"
            << "TKX3GS" << QList<int>{5, 1, 1, 1}
            << QStringList{"btnRechts1", "btnRechts2", "btnRechts2", "btnRechts2", "btnRechts3",
                           "btnRechts3", "btnRechts3", "btnRechts3", "btnOk"}
            << "Information" << Names({"Leer", "BL05", "BR02G", "BR04A", "BR05K"});
        // The Grundriss already starts on the accepted 2. The Aufriss stops at 5 instead of 4, and
        // the Kreuzriss moves from 6 to the accepted 5.
        QTest::newRow("TKX3GS body 5 with A5 is wrong")
            << "Normalriss2"
            << "TKX3GS" << QList<int>{5, 2, 6, 6} << QStringList{"btnLinks2", "btnLinks3", "btnOk"}
            << "Fehler" << Names({"Leer", "BL05", "BR02G", "BR05A", "BR05K"});
        // Two steps left from 1 reach Aufriss 8 by way of 9, and one step left from 1 reaches
        // Kreuzriss 12.
        QTest::newRow("TKX3GS body 12 with G2, A8, K12 is right")
            << "Normalriss2"
            << "TKX3GS" << QList<int>{12, 1, 1, 1}
            << QStringList{"btnRechts1", "btnLinks2", "btnLinks2", "btnLinks3", "btnOk"}
            << "Information" << Names({"Leer", "BL12", "BR02G", "BR08A", "BR12K"});
        // A Frontalriss window takes only two draws, the body and the start of its single strip;
        // one step left wraps from 1 to 12.
        QTest::newRow("TKX3FS body 12")
            << "Frontalriss2"
            << "TKX3FS" << QList<int>{12, 1} << QStringList{"btnLinks", "btnOk"} << "Information"
            << Names({"BL12", "BR12"});
        // One step right wraps from 11 to 1, which is not the Frontalriss of body 4.
        QTest::newRow("TKX3FL body 4, wrong Frontalriss")
            << "Frontalriss1"
            << "TKX3FL" << QList<int>{4, 11} << QStringList{"btnRechts", "btnOk"} << "Fehler"
            << Names({"BL04", "BR01"});
    }

    void judging() {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, clicks);
        QFETCH(QString, verdict);
        QFETCH(QStringList, visible);

        TExerciseWindow& exercise = Open(entry, window, draws);
        QVERIFY(exercise.isVisible());
        // Must exist before the clicks, because btnOk brings up a modal box that would otherwise
        // wait for a user.
        TMessageBoxAnswerer boxes;
        for (const QString& click : clicks) {
            auto* button = exercise.ClientArea()->findChild<QPushButton*>(click);
            QVERIFY2(button != nullptr, qPrintable(click));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // Exactly one box is expected, and this check also guards the front() that follows.
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(boxes.Boxes().front().Title, verdict);
        QCOMPARE(VisiblePictures(exercise), visible);
        // The same counters are expected for right and wrong answers, as each row judges one
        // answer in new windows.
        QCOMPARE(Counters(exercise), (QStringList{"1", "1", "1"}));
        // A right answer leaves "neu" as the expected button state, a wrong one "arrows", so that
        // the user can go on turning the strips.
        QCOMPARE(EnabledButtons(exercise),
                 verdict == u"Information" ? QStringLiteral("neu") : QStringLiteral("arrows"));
    }

    // Controls a window of this program does not have.
    void absentControls_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("TKX3FL gives no Kreuzriss") << "TKX3FL"
                                                   << "lblKreuzriss";
        QTest::newRow("TKX3GL has no Kreuzriss strip") << "TKX3GL"
                                                       << "btnLinks3";
    }

    void absentControls() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        // The window is fetched without being opened, so no draws are scripted.
        QCOMPARE(Control(kubrix3_->Window(window), control), nullptr);
    }

    void texts_data() {
        QTest::addColumn<QString>("window");
        for (const char* window : {"TKX3FL", "TKX3FS", "TKX3GL", "TKX3GS"}) {
            QTest::newRow(window) << window;
        }
    }

    // Captions, instructions and the border as the description gives them: only TKX3FL has a
    // fixed border.
    void texts() {
        QFETCH(QString, window);
        TExerciseWindow& exercise = kubrix3_->Window(window);
        const TExerciseWindowDescription& description = exercise.Description();
        const TExerciseConfig& config = description.Setups.front().Config;
        const bool fixed = description.Border == TBorderKind::FixedSingle;
        // Ties the description to the one window expected to have a fixed border, so the two
        // checks below cannot agree on a wrong value.
        QCOMPARE(fixed, window == u"TKX3FL");
        QCOMPARE(exercise.windowTitle(), QString::fromStdString(config.Caption));
        QCOMPARE(exercise.ClientArea()->findChild<QLabel*>(QStringLiteral("lblText1"))->text(),
                 QString::fromStdString(config.Text1));
        // Equal minimum and maximum sizes are what keeps a window from being resized.
        QCOMPARE(exercise.minimumSize() == exercise.maximumSize(), fixed);
        QCOMPARE(exercise.windowFlags().testFlag(Qt::WindowMaximizeButtonHint), !fixed);
    }

    // The menu names its Frontalriss entry in the plural and opens the four windows; the
    // evaluation closes with "Schließen".
    void menuAndEvaluation() {
        TfrmMenu& menu = kubrix3_->Windows.Menu();
        QVERIFY(menu.findChild<QAction*>(QStringLiteral("Frontalrisse")) != nullptr);
        QVERIFY(menu.findChild<QAction*>(QStringLiteral("Frontalriss")) == nullptr);
        QCOMPARE(Control(menu, QStringLiteral("imgStart"))->size(),
                 ToQt(program3::Kubrix3Description().StartPicture.Size));

        // The number of draws grows with the strips: two for the Frontalriss windows, three for
        // TKX3GL and four for TKX3GS. Their values hardly matter here, but leftover draws would
        // fail cleanup().
        const struct {
            const char* Entry;
            const char* Window;
            QList<int> Draws;
        } entries[] = {{"Frontalriss1", "TKX3FL", {1, 2}},
                       {"Frontalriss2", "TKX3FS", {1, 2}},
                       {"Normalriss1", "TKX3GL", {1, 2, 2}},
                       {"Normalriss2", "TKX3GS", {1, 2, 2, 2}}};
        for (const auto& entry : entries) {
            TExerciseWindow& exercise = Open(entry.Entry, entry.Window, entry.Draws);
            QVERIFY2(exercise.isVisible(), entry.Window);
            // The menu hides while an exercise is open and returns when it closes, which also
            // readies it for the next entry.
            QVERIFY(!menu.isVisible());
            exercise.close();
            QVERIFY(menu.isVisible());
        }

        // One answer is judged before the evaluation is opened; the box answerer takes care of the
        // verdict.
        TExerciseWindow& exercise = Open("Frontalriss1", "TKX3FL", {1, 2});
        TMessageBoxAnswerer boxes;
        QTest::mouseClick(exercise.ClientArea()->findChild<QPushButton*>(QStringLiteral("btnOk")),
                          Qt::LeftButton);
        QString closeCaption;
        // Set up before Schliessen is triggered, since the dialog is modal and control would not
        // come back to the test to handle it.
        TModalAnswerer evaluation(
            [](QWidget* modal) { return modal->objectName() == u"frmAuswertung"; },
            [&](QWidget* modal) {
                closeCaption =
                    modal->findChild<QPushButton*>(QStringLiteral("btnSchliessen"))->text();
                // Ends the dialog so that the trigger below can return; the caption is read first,
                // while the button is still there.
                static_cast<QDialog*>(modal)->done(0);
            });
        exercise.MainMenu()->findChild<QAction*>(QStringLiteral("Schliessen"))->trigger();
        // Shows that the evaluation really appeared, and only once; without it the caption would
        // merely be empty.
        QCOMPARE(evaluation.Count(), 1);
        QCOMPARE(closeCaption, QStringLiteral("Schließen"));
    }
};

// Real widgets are shown here, which needs the full application that QTEST_MAIN creates.
QTEST_MAIN(TestKubrix3Windows)
#include "tst_windows.moc"
