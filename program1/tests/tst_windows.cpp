// Kubrix1's windows with the real pictures: the store, both exercise windows at both
// difficulties, the menu and the screen-size flag.
#include "engine/rules/tests/ScriptedRandom.h"
#include "program1/description/Kubrix1Description.h"
#include "program1/description/Kubrix1Exercises.h"
#include "program1/pictures/Kubrix1Pictures.h"
#include "shell/windows/ProgramEntry.h"
#include "shell/windows/testing/ModalAnswerer.h"
#include "shell/windows/testing/WindowProbe.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace kubrix;
using namespace kubrix::program1;

namespace {

QImage Shown(const QLabel* label) {
    return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// Body k's store picture of a view at a difficulty.
QImage Stored(const TPictureCatalog& pictures, TViewKind view, int difficulty, int k) {
    return pictures
        .Find({kStoreClass,
               PictureStore().List(view, difficulty).at(static_cast<std::size_t>(k - 1))})
        ->convertToFormat(QImage::Format_RGB32);
}

// The number of the one visible picture control whose name starts with `prefix` (case
// ignored), 0 when none is visible; fails the test when several are.
int VisibleNumber(TExerciseWindow& window, const QString& prefix) {
    int number = 0;
    for (const QString& name : test::VisiblePictures(window)) {
        if (name.startsWith(prefix, Qt::CaseInsensitive)) {
            if (number != 0) {
                qWarning() << "two visible pictures of" << prefix;
                return -1;
            }
            number = name.right(2).toInt();
        }
    }
    return number;
}

QLabel* Slot(TExerciseWindow& window, const QString& name) {
    return qobject_cast<QLabel*>(test::Control(window, name));
}

void Click(TExerciseWindow& window, const QString& button) {
    auto* control = qobject_cast<QPushButton*>(test::Control(window, button));
    QVERIFY2(control != nullptr, qPrintable(button));
    QTest::mouseClick(control, Qt::LeftButton);
}

// Kubrix1 as its program entry creates it, on its real pictures and a screen of this size,
// with scripted draws.
struct TKubrix1 {
    explicit TKubrix1(QSize screen = {1024, 768})
        : Windows(Kubrix1Description(), Kubrix1Pictures(), Random, screen) {}

    TExerciseWindow& Frontalriss() { return Windows.Window(TMenuEntry::Frontalriss1); }
    TExerciseWindow& Normalriss() { return Windows.Window(TMenuEntry::Normalriss1); }

    test::TScriptedRandom Random;
    TProgramWindows Windows;
};

} // namespace

class TestKubrix1Windows : public QObject {
    Q_OBJECT

private slots:
    void StoreSorting();
    void NormalrissJudging_data();
    void NormalrissJudging();
    void NormalrissWrap_data();
    void NormalrissWrap();
    void FrontalrissAfterHarderOpening();
    void Captions_data();
    void Captions();
    void EasyFrontalrissInTallSlot();
    void Maximize_data();
    void Maximize();
};

// The store lists its pictures by the view and difficulty letters of their names, each list
// in body order, every one of them embedded.
void TestKubrix1Windows::StoreSorting() {
    const TPictureCatalog pictures(Kubrix1Pictures());
    const struct {
        TViewKind View;
        int Difficulty;
        const char* Prefix;
        int Length;
    } expected[] = {
        {TViewKind::vkFrontalriss, 1, "imgFrL", 23}, {TViewKind::vkAufriss, 1, "imgArL", 23},
        {TViewKind::vkGrundriss, 1, "imgGrL", 23},   {TViewKind::vkFrontalriss, 2, "imgFrS", 28},
        {TViewKind::vkAufriss, 2, "imgArS", 28},     {TViewKind::vkGrundriss, 2, "imgGrS", 28}};
    for (const auto& list : expected) {
        const std::vector<std::string>& names = PictureStore().List(list.View, list.Difficulty);
        QCOMPARE(int(names.size()), list.Length);
        for (int k = 1; k <= list.Length; ++k) {
            QString name = QStringLiteral("%1%2")
                               .arg(QLatin1String(list.Prefix))
                               .arg(k, 2, 10, QLatin1Char('0'));
            if (name == QLatin1String("imgGrS25")) {
                name = QStringLiteral("ImgGrS25");
            }
            QCOMPARE(QString::fromStdString(names[static_cast<std::size_t>(k - 1)]), name);
            QVERIFY2(pictures.Find({kStoreClass, name.toStdString()}) != nullptr, qPrintable(name));
        }
    }
    // The order the pictures were made in decides, not their names' order.
    const TPictureStore shuffled({"imgArS02", "imgFrL01", "imgArS01", "imgGrL01"});
    QCOMPARE(shuffled.List(TViewKind::vkAufriss, 2),
             (std::vector<std::string>{"imgArS02", "imgArS01"}));
    QCOMPARE(shuffled.List(TViewKind::vkFrontalriss, 1), std::vector<std::string>{"imgFrL01"});
}

void TestKubrix1Windows::NormalrissJudging_data() {
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("body");
    QTest::addColumn<int>("aufriss");
    QTest::addColumn<int>("grundriss");
    QTest::addColumn<bool>("right");
    // Bodies that share a picture are right on the same candidate.
    QTest::newRow("L12 on Aufriss 12") << 1 << 12 << 12 << 10 << true;
    QTest::newRow("L13 on Aufriss 12") << 1 << 13 << 12 << 11 << true;
    QTest::newRow("L23 on Aufriss 12") << 1 << 23 << 12 << 12 << true;
    QTest::newRow("L13 with L12's Grundriss") << 1 << 13 << 12 << 10 << false;
    QTest::newRow("L15 on Grundriss 13") << 1 << 15 << 14 << 13 << true;
    QTest::newRow("L16 on Grundriss 13") << 1 << 16 << 15 << 13 << true;
    QTest::newRow("L17 on Grundriss 13") << 1 << 17 << 16 << 13 << true;
    QTest::newRow("L09 on Grundriss 6, L07's picture") << 1 << 9 << 9 << 6 << true;
    QTest::newRow("S20") << 2 << 20 << 19 << 11 << true;
    QTest::newRow("S21") << 2 << 21 << 11 << 20 << true;
    QTest::newRow("S25 on Grundriss 21, S22's picture") << 2 << 25 << 14 << 21 << true;
    QTest::newRow("S25 with S24's Grundriss") << 2 << 25 << 14 << 22 << false;
}

void TestKubrix1Windows::NormalrissJudging() {
    QFETCH(int, difficulty);
    QFETCH(int, body);
    QFETCH(int, aufriss);
    QFETCH(int, grundriss);
    QFETCH(bool, right);
    TKubrix1 kubrix1;
    TExerciseWindow& window = kubrix1.Normalriss();
    const int aufrissCount = difficulty == 1 ? 21 : 24;
    const int grundrissCount = difficulty == 1 ? 17 : 25;
    // Start on candidates 1 unless 1 is right, then on 2.
    const TViewIndexRow row = ViewIndexTable(difficulty)[static_cast<std::size_t>(body - 1)];
    const int firstAufriss = row.Aufriss == 1 ? 2 : 1;
    const int firstGrundriss = row.Grundriss == 1 ? 2 : 1;
    kubrix1.Random.Add({body, firstAufriss, firstGrundriss});
    kubrix1.Windows.Menu().Open(difficulty == 1 ? TMenuEntry::Normalriss1
                                                : TMenuEntry::Normalriss2);
    QCOMPARE(VisibleNumber(window, "imgFr"), body);
    QCOMPARE(VisibleNumber(window, "imgAr"), firstAufriss);
    QCOMPARE(VisibleNumber(window, "imgGr"), firstGrundriss);

    for (int c = firstAufriss; c != aufriss; c = c % aufrissCount + 1) {
        Click(window, "btnRechts2");
    }
    for (int c = firstGrundriss; c != grundriss; c = c % grundrissCount + 1) {
        Click(window, "btnRechts1");
    }
    QCOMPARE(VisibleNumber(window, "imgAr"), aufriss);
    QCOMPARE(VisibleNumber(window, "imgGr"), grundriss);
    // A right answer shows the body's own pictures, whichever body of a group put them there.
    const TPictureCatalog& pictures = kubrix1.Windows.Pictures();
    const QImage shownAufriss =
        Shown(Slot(window, QStringLiteral("imgAr%1").arg(aufriss, 2, 10, QLatin1Char('0'))));
    const QImage shownGrundriss =
        Shown(Slot(window, QStringLiteral("imgGr%1").arg(grundriss, 2, 10, QLatin1Char('0'))));
    QCOMPARE(shownAufriss == Stored(pictures, TViewKind::vkAufriss, difficulty, body) &&
                 shownGrundriss == Stored(pictures, TViewKind::vkGrundriss, difficulty, body),
             right);

    test::TMessageBoxAnswerer answerer;
    Click(window, "btnOk");
    QTRY_COMPARE(int(answerer.Boxes().size()), 1);
    QCOMPARE(answerer.Boxes().front().Text,
             right ? QStringLiteral("Du hast richtig gewählt !")
                   : QStringLiteral("Deine Auswahl ist leider falsch !"));
    window.close();
}

void TestKubrix1Windows::NormalrissWrap_data() {
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("strip");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("easy Aufriss 21 right to 1") << 1 << "btnRechts2"
                                                << "imgAr" << 21 << 1;
    QTest::newRow("easy Aufriss 1 left to 21") << 1 << "btnLinks2"
                                               << "imgAr" << 1 << 21;
    QTest::newRow("easy Grundriss 1 left to 17") << 1 << "btnLinks1"
                                                 << "imgGr" << 1 << 17;
    QTest::newRow("easy Grundriss 17 right to 1") << 1 << "btnRechts1"
                                                  << "imgGr" << 17 << 1;
    QTest::newRow("hard Aufriss 24 right to 1") << 2 << "btnRechts2"
                                                << "imgAr" << 24 << 1;
    QTest::newRow("hard Grundriss 1 left to 25") << 2 << "btnLinks1"
                                                 << "imgGr" << 1 << 25;
}

void TestKubrix1Windows::NormalrissWrap() {
    QFETCH(int, difficulty);
    QFETCH(QString, button);
    QFETCH(QString, strip);
    QFETCH(int, from);
    QFETCH(int, to);
    TKubrix1 kubrix1;
    TExerciseWindow& window = kubrix1.Normalriss();
    // Body 2 is right on candidates 2 and 2 at both difficulties; the other strip starts on 1.
    const bool aufriss = strip == QLatin1String("imgAr");
    kubrix1.Random.Add({2, aufriss ? from : 1, aufriss ? 1 : from});
    kubrix1.Windows.Menu().Open(difficulty == 1 ? TMenuEntry::Normalriss1
                                                : TMenuEntry::Normalriss2);
    QCOMPARE(VisibleNumber(window, strip), from);
    Click(window, button);
    QCOMPARE(VisibleNumber(window, strip), to);
    window.close();
}

void TestKubrix1Windows::FrontalrissAfterHarderOpening() {
    TKubrix1 kubrix1;
    TExerciseWindow& window = kubrix1.Frontalriss();
    kubrix1.Random.Add({28, 27});
    kubrix1.Windows.Menu().Open(TMenuEntry::Frontalriss2);
    QCOMPARE(VisibleNumber(window, "imgAr"), 28);
    window.close();

    kubrix1.Random.Add({5, 1});
    kubrix1.Windows.Menu().Open(TMenuEntry::Frontalriss1);
    QSet<int> seen;
    for (int step = 0; step < 2 * 28; ++step) {
        const int shown = VisibleNumber(window, "imgFr");
        seen.insert(shown);
        const QImage expected =
            Stored(kubrix1.Windows.Pictures(), TViewKind::vkFrontalriss, 1, shown);
        QCOMPARE(Shown(Slot(window, QStringLiteral("imgFr%1").arg(shown, 2, 10, QLatin1Char('0')))),
                 expected);
        Click(window, "btnRechts");
    }
    QSet<int> easy;
    for (int k = 1; k <= 23; ++k) {
        easy.insert(k);
    }
    QCOMPARE(seen, easy);
    QCOMPARE(VisibleNumber(window, "imgAr"), 5);
    QCOMPARE(Shown(Slot(window, "ImgGr25")),
             Stored(kubrix1.Windows.Pictures(), TViewKind::vkGrundriss, 2, 25));
    window.close();
}

void TestKubrix1Windows::Captions_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("designed");
    QTest::addColumn<QString>("caption");
    const QString fr = QStringLiteral("Kubrix 1 (Frontalriss erkennen):");
    const QString gr = QStringLiteral("Kubrix 1 (Grund- und Aufriss erkennen):");
    QTest::newRow("Frontalrisse 1")
        << int(TMenuEntry::Frontalriss1) << fr << fr + " Schwierigkeit 1";
    QTest::newRow("Frontalrisse 2")
        << int(TMenuEntry::Frontalriss2) << fr << fr + " Schwierigkeit 2";
    QTest::newRow("Normalrisse 1") << int(TMenuEntry::Normalriss1) << gr << gr + " Schwierigkeit 1";
    QTest::newRow("Normalrisse 2") << int(TMenuEntry::Normalriss2) << gr << gr + " Schwierigkeit 2";
}

void TestKubrix1Windows::Captions() {
    QFETCH(int, entry);
    QFETCH(QString, designed);
    QFETCH(QString, caption);
    TKubrix1 kubrix1;
    const auto menuEntry = static_cast<TMenuEntry>(entry);
    const auto other = static_cast<TMenuEntry>(entry ^ 1);
    TExerciseWindow& window = kubrix1.Windows.Window(menuEntry);
    QCOMPARE(window.windowTitle(), designed);
    // The menu entries carry the difficulty; open the other difficulty first. Body 1 with
    // candidates 2 starts either window at either difficulty.
    kubrix1.Random.Add(test::FirstBodyDraws(window.Description()));
    kubrix1.Windows.Menu().Open(other);
    window.close();
    kubrix1.Random.Add(test::FirstBodyDraws(window.Description()));
    kubrix1.Windows.Menu().Open(menuEntry);
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.Running()->Config.Difficulty, (entry & 1) + 1);
    window.close();
}

void TestKubrix1Windows::EasyFrontalrissInTallSlot() {
    TKubrix1 kubrix1;
    TExerciseWindow& window = kubrix1.Normalriss();
    kubrix1.Random.Add({4, 2, 2});
    kubrix1.Windows.Menu().Open(TMenuEntry::Normalriss1);
    const QImage client =
        window.ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = Stored(kubrix1.Windows.Pictures(), TViewKind::vkFrontalriss, 1, 4)
                               .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(167, 140));
    const QPoint slot(62, 105);
    QCOMPARE(client.copy(QRect(slot, QSize(167, 140))), picture);
    // Below the picture, the slot's last 12 rows show the white inside of the frame behind.
    const QImage below = client.copy(QRect(slot + QPoint(0, 140), QSize(167, 12)));
    for (int y = 0; y < below.height(); ++y) {
        for (int x = 0; x < below.width(); ++x) {
            QCOMPARE(below.pixelColor(x, y), QColor(Qt::white));
        }
    }
    window.close();
}

void TestKubrix1Windows::Maximize_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("800x600") << QSize(800, 600) << true;
    QTest::newRow("1024x768") << QSize(1024, 768) << false;
    QTest::newRow("800x768") << QSize(800, 768) << false;
    QTest::newRow("640x600") << QSize(640, 600) << false;
    QTest::newRow("600x800") << QSize(600, 800) << false;
}

void TestKubrix1Windows::Maximize() {
    QFETCH(QSize, screen);
    QFETCH(bool, maximized);
    TKubrix1 kubrix1(screen);
    QCOMPARE(kubrix1.Windows.MaximizeOn800x600(), maximized);
    QCOMPARE(kubrix1.Windows.Menu().windowState().testFlag(Qt::WindowMaximized), maximized);
    for (const TMenuEntry entry : {TMenuEntry::Frontalriss1, TMenuEntry::Normalriss2}) {
        TExerciseWindow& window = kubrix1.Windows.Window(entry);
        kubrix1.Random.Add(test::FirstBodyDraws(window.Description()));
        kubrix1.Windows.Menu().Open(entry);
        QCOMPARE(window.windowState().testFlag(Qt::WindowMaximized), maximized);
        window.close();
    }
}

QTEST_MAIN(TestKubrix1Windows)
#include "tst_windows.moc"
