#include "engine/rules/tests/ScriptedRandom.h"
#include "program3/description/Kubrix3Description.h"
#include "program3/pictures/Kubrix3Pictures.h"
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
        Windows.Evaluation().SetPause([](std::chrono::milliseconds) {});
    }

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

    TScriptedRandom Random;
    TProgramWindows Windows;
};

QStringList Names(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* name : names) {
        list << QString::fromLatin1(name);
    }
    list.sort();
    return list;
}

} // namespace

class TestKubrix3Windows : public QObject {
    Q_OBJECT

    std::unique_ptr<TKubrix3> kubrix3_;

    TExerciseWindow& Open(const QString& entry, const QString& windowClass,
                          const QList<int>& draws) {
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
    void init() {
        kubrix3_ = std::make_unique<TKubrix3>();
        kubrix3_->Windows.Menu().show();
    }

    void cleanup() {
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

        QTest::newRow("TKX3GL body 3 with G3 and A1 is right")
            << "Normalriss1"
            << "TKX3GL" << QList<int>{3, 1, 2}
            << QStringList{"btnRechts1", "btnRechts1", "btnLinks2", "btnOk"} << "Information"
            << Names({"Leer", "BL03", "BR03G", "BR01A"});
        QTest::newRow("TKX3GL body 3 with G3 and A3 is wrong")
            << "Normalriss1"
            << "TKX3GL" << QList<int>{3, 1, 2}
            << QStringList{"btnRechts1", "btnRechts1", "btnRechts2", "btnOk"} << "Fehler"
            << Names({"Leer", "BL03", "BR03G", "BR03A"});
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
        QTest::newRow("TKX3GS body 5 with A5 is wrong")
            << "Normalriss2"
            << "TKX3GS" << QList<int>{5, 2, 6, 6} << QStringList{"btnLinks2", "btnLinks3", "btnOk"}
            << "Fehler" << Names({"Leer", "BL05", "BR02G", "BR05A", "BR05K"});
        QTest::newRow("TKX3GS body 12 with G2, A8, K12 is right")
            << "Normalriss2"
            << "TKX3GS" << QList<int>{12, 1, 1, 1}
            << QStringList{"btnRechts1", "btnLinks2", "btnLinks2", "btnLinks3", "btnOk"}
            << "Information" << Names({"Leer", "BL12", "BR02G", "BR08A", "BR12K"});
        QTest::newRow("TKX3FS body 12")
            << "Frontalriss2"
            << "TKX3FS" << QList<int>{12, 1} << QStringList{"btnLinks", "btnOk"} << "Information"
            << Names({"BL12", "BR12"});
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
        TMessageBoxAnswerer boxes;
        for (const QString& click : clicks) {
            auto* button = exercise.ClientArea()->findChild<QPushButton*>(click);
            QVERIFY2(button != nullptr, qPrintable(click));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(boxes.Boxes().front().Title, verdict);
        QCOMPARE(VisiblePictures(exercise), visible);
        QCOMPARE(Counters(exercise), (QStringList{"1", "1", "1"}));
        QCOMPARE(EnabledButtons(exercise),
                 verdict == u"Information" ? QStringLiteral("neu") : QStringLiteral("arrows"));
    }

    // The places that set Kubrix3's windows apart from the other programs'.
    void designedPlaces_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("rect");

        QTest::newRow("TKX3FL given") << "TKX3FL"
                                      << "BL11" << QRect(30, 60, 290, 290);
        QTest::newRow("TKX3FL candidate") << "TKX3FL"
                                          << "BR01" << QRect(530, 60, 230, 230);
        QTest::newRow("TKX3FL Aufriss label") << "TKX3FL"
                                              << "lblAufriss" << QRect(20, 25, 310, 25);
        QTest::newRow("TKX3FL Grundriss label") << "TKX3FL"
                                                << "lblGrundriss" << QRect(20, 365, 310, 20);
        QTest::newRow("TKX3FS Aufriss label") << "TKX3FS"
                                              << "lblAufriss" << QRect(20, 25, 155, 16);
        QTest::newRow("TKX3FS Kreuzriss label") << "TKX3FS"
                                                << "lblKreuzriss" << QRect(170, 25, 155, 21);
        QTest::newRow("TKX3FS Grundriss label") << "TKX3FS"
                                                << "lblGrundriss" << QRect(20, 365, 155, 21);
        QTest::newRow("TKX3FS Frontalriss label") << "TKX3FS"
                                                  << "lblFrontalriss" << QRect(520, 25, 250, 21);
        QTest::newRow("TKX3GL given") << "TKX3GL"
                                      << "BL01" << QRect(30, 60, 230, 230);
        QTest::newRow("TKX3GL sheet") << "TKX3GL"
                                      << "Leer" << QRect(470, 60, 290, 290);
        QTest::newRow("TKX3GL Grundriss") << "TKX3GL"
                                          << "BR11G" << QRect(557, 220, 115, 87);
        QTest::newRow("TKX3GL Aufriss") << "TKX3GL"
                                        << "BR09A" << QRect(557, 75, 115, 116);
        QTest::newRow("TKX3GL Aufriss label") << "TKX3GL"
                                              << "lblAufriss" << QRect(460, 25, 310, 20);
        QTest::newRow("TKX3GL Grundriss label") << "TKX3GL"
                                                << "lblGrundriss" << QRect(460, 365, 310, 20);
        QTest::newRow("TKX3GL btnRechts2") << "TKX3GL"
                                           << "btnRechts2" << QRect(505, 20, 35, 25);
        QTest::newRow("TKX3GL btnRechts1") << "TKX3GL"
                                           << "btnRechts1" << QRect(505, 365, 35, 25);
        QTest::newRow("TKX3GS Grundriss") << "TKX3GS"
                                          << "BR09G" << QRect(507, 245, 97, 87);
        QTest::newRow("TKX3GS Aufriss") << "TKX3GS"
                                        << "BR01A" << QRect(507, 107, 97, 116);
        QTest::newRow("TKX3GS Kreuzriss") << "TKX3GS"
                                          << "BR12K" << QRect(626, 107, 87, 116);
        QTest::newRow("TKX3GS Frontalriss label") << "TKX3GS"
                                                  << "lblFrontalriss" << QRect(15, 25, 276, 16);
        QTest::newRow("TKX3GS Grundriss label") << "TKX3GS"
                                                << "lblGrundriss" << QRect(460, 365, 155, 20);
        QTest::newRow("TKX3GS btnLinks3") << "TKX3GS"
                                          << "btnLinks3" << QRect(615, 20, 35, 25);
    }

    void designedPlaces() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QRect, rect);

        const QWidget* widget = Control(kubrix3_->Window(window), control);
        QVERIFY2(widget != nullptr, qPrintable(control));
        QCOMPARE(widget->parentWidget()->objectName(), QStringLiteral("ClientArea"));
        QCOMPARE(widget->geometry(), rect);
    }

    // Controls a window of this program does not have.
    void absentControls_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("TKX3FL gives no Kreuzriss") << "TKX3FL"
                                                   << "lblKreuzriss";
        QTest::newRow("TKX3GL has no Kreuzriss strip") << "TKX3GL"
                                                       << "btnLinks3";
        QTest::newRow("TKX3GL has no tenth Aufriss") << "TKX3GL"
                                                     << "BR10A";
        QTest::newRow("TKX3GS has no tenth Grundriss") << "TKX3GS"
                                                       << "BR10G";
    }

    void absentControls() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QCOMPARE(Control(kubrix3_->Window(window), control), nullptr);
    }

    void texts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<bool>("fixed");

        QTest::newRow("TKX3FL") << "TKX3FL"
                                << "Kubrix 3 (Frontalriss erkennen): Schwierigkeit 1"
                                << "Suche mit den Pfeiltasten den richtigen Frontalriss zum "
                                   "gegebenen Grund- und Aufriss."
                                << true;
        QTest::newRow("TKX3FS") << "TKX3FS"
                                << "Kubrix 3 (Frontalriss erkennen): Schwierigkeit 2"
                                << "Suche mit den Pfeiltasten den richtigen Frontalriss zum "
                                   "gegebenen Grund-, Auf- und Kreuzriss."
                                << false;
        QTest::newRow("TKX3GL") << "TKX3GL"
                                << "Kubrix 3 (Grund- und Aufriss erkennen): Schwierigkeit 1"
                                << "Suche mit den Pfeiltasten den richtigen Grund- und Aufriss "
                                   "zum gegebenen Frontalriss."
                                << false;
        QTest::newRow("TKX3GS") << "TKX3GS"
                                << "Kubrix 3 (Grund-, Auf- und Kreuzriss erkennen): Schwierigkeit 2"
                                << "Suche mit den Pfeiltasten den richtigen Grund-, Auf- und "
                                   "Kreuzriss zum gegebenen Frontalriss."
                                << false;
    }

    // Captions, instructions and the border: only TKX3FL has a fixed border.
    void texts() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, text1);
        QFETCH(bool, fixed);

        TExerciseWindow& exercise = kubrix3_->Window(window);
        QCOMPARE(exercise.windowTitle(), caption);
        QCOMPARE(exercise.ClientArea()->findChild<QLabel*>(QStringLiteral("lblText1"))->text(),
                 text1);
        QCOMPARE(exercise.minimumSize() == exercise.maximumSize(), fixed);
        QCOMPARE(exercise.windowFlags().testFlag(Qt::WindowMaximizeButtonHint), !fixed);
    }

    // The menu names its Frontalriss entry in the plural and opens the four windows; the
    // evaluation closes with "Schließen".
    void menuAndEvaluation() {
        TfrmMenu& menu = kubrix3_->Windows.Menu();
        QVERIFY(menu.findChild<QAction*>(QStringLiteral("Frontalrisse")) != nullptr);
        QVERIFY(menu.findChild<QAction*>(QStringLiteral("Frontalriss")) == nullptr);
        QCOMPARE(Control(menu, QStringLiteral("imgStart"))->size(), QSize(459, 345));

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
            QVERIFY(!menu.isVisible());
            exercise.close();
            QVERIFY(menu.isVisible());
        }

        TExerciseWindow& exercise = Open("Frontalriss1", "TKX3FL", {1, 2});
        TMessageBoxAnswerer boxes;
        QTest::mouseClick(exercise.ClientArea()->findChild<QPushButton*>(QStringLiteral("btnOk")),
                          Qt::LeftButton);
        QString closeCaption;
        TModalAnswerer evaluation(
            [](QWidget* modal) { return modal->objectName() == u"frmAuswertung"; },
            [&](QWidget* modal) {
                closeCaption =
                    modal->findChild<QPushButton*>(QStringLiteral("btnSchliessen"))->text();
                static_cast<QDialog*>(modal)->done(0);
            });
        exercise.MainMenu()->findChild<QAction*>(QStringLiteral("Schliessen"))->trigger();
        QCOMPARE(evaluation.Count(), 1);
        QCOMPARE(closeCaption, QStringLiteral("Schließen"));
    }
};

QTEST_MAIN(TestKubrix3Windows)
#include "tst_windows.moc"
