// Kubrix1's windows with the real pictures: the store, both exercise windows at both
// difficulties, the menu and the screen-size flag.
#include "program1/exercises/Kubrix1Exercises.h"
#include "program1/pictures/Kubrix1Pictures.h"
#include "program1/windows/Kubrix1Program.h"
#include "shell/windows/testing/ModalAnswerer.h"
#include "shell/windows/testing/WindowProbe.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <deque>

using namespace kubrix;
using namespace kubrix::program1;

namespace {

// Plays back the draws a test wants; once they are used up, a seeded generator takes over.
class TScriptedRandom final : public IRandomSource {
public:
    // Replaces whatever an earlier script left over, so a test does not depend on the draws of the
    // one before it.
    void Script(std::initializer_list<int> draws) { draws_.assign(draws); }
    // A scripted value is returned without regard to n, so the script itself must stay within the
    // range that the caller asks for.
    int Draw(int n) override {
        if (draws_.empty()) {
            return fallback_.Draw(n);
        }
        const int value = draws_.front();
        draws_.pop_front();
        return value;
    }

private:
    std::deque<int> draws_;
    // The fixed seed keeps the draws beyond a script the same from run to run.
    TMersenneRandom fallback_{7};
};

// Built at the first call and shared by all the tests, which need a QApplication running by then.
const TPictureCatalog& Pictures() {
    static const TPictureCatalog pictures(Kubrix1Pictures());
    return pictures;
}

QImage Shown(const QLabel* label) {
    return label->pixmap().toImage();
}

// The number of the one visible picture control whose name starts with `prefix` (case
// ignored), 0 when none is visible; fails the test when several are.
int VisibleNumber(const TExerciseWindow& window, const QString& prefix) {
    int number = 0;
    for (const QString& name : test::VisiblePictures(window)) {
        if (name.startsWith(prefix, Qt::CaseInsensitive)) {
            // A second match returns -1, which equals none of the expected numbers, so the
            // comparison in the calling test fails.
            if (number != 0) {
                qWarning() << "two visible pictures of" << prefix;
                return -1;
            }
            // The last two characters are the number: "imgAr07" gives 7.
            number = name.right(2).toInt();
        }
    }
    return number;
}

// Gives null when the control is missing or is not a label. Shown dereferences its argument, so
// the name must exist in the window.
QLabel* Slot(const TExerciseWindow& window, const QString& name) {
    return qobject_cast<QLabel*>(test::Control(window, name));
}

void Click(const TExerciseWindow& window, const QString& button) {
    auto* control = qobject_cast<QPushButton*>(test::Control(window, button));
    // A failed check leaves only this function. The test is marked as failed, but the caller goes
    // on with its next statement.
    QVERIFY2(control != nullptr, qPrintable(button));
    QTest::mouseClick(control, Qt::LeftButton);
}

} // namespace

// Each test builds its own program around the shared random source and scripts the draws just
// before opening an exercise. The scripts follow the order in which the exercise draws: the body
// first, then the start candidate of each strip.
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

private:
    TScriptedRandom random_;
};

// Checks that the entry at index k - 1 of every store list is the picture of body k, by control
// name and by image. The lists must be in this order because the other tests index them with the
// body number less one.
void TestKubrix1Windows::StoreSorting() {
    TKubrix1Program program(Pictures(), {1024, 768}, random_);
    const TStoreLists& lists = program.StoreLists();
    const struct {
        const std::vector<QLabel*>* List;
        const char* Prefix;
        int Length;
    } expected[] = {{&lists.StoreFrL, "imgFrL", 23}, {&lists.StoreArL, "imgArL", 23},
                    {&lists.StoreGrL, "imgGrL", 23}, {&lists.StoreFrS, "imgFrS", 28},
                    {&lists.StoreArS, "imgArS", 28}, {&lists.StoreGrS, "imgGrS", 28}};
    for (const auto& list : expected) {
        QCOMPARE(int(list.List->size()), list.Length);
        for (int k = 1; k <= list.Length; ++k) {
            QString name = QStringLiteral("%1%2")
                               .arg(QLatin1String(list.Prefix))
                               .arg(k, 2, 10, QLatin1Char('0'));
            if (name == QLatin1String("imgGrS25")) {
                name = QStringLiteral("ImgGrS25");
            }
            const QLabel* entry = (*list.List)[static_cast<std::size_t>(k - 1)];
            QCOMPARE(entry->objectName(), name);
            // Both sides are brought to one pixel format, so that the comparison is about the
            // visible colours and not about how the images are stored.
            QCOMPARE(Shown(entry).convertToFormat(QImage::Format_RGB32),
                     Pictures()
                         .Find(QStringLiteral("TfrmBilder"), name)
                         ->convertToFormat(QImage::Format_RGB32));
        }
    }
    QVERIFY(!program.Store().isVisible());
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
    // Bodies 12 and 13 share the Aufriss but not the Grundriss, so one matching strip is not
    // enough.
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

// Opens the exercise on a scripted body, clicks both strips to the wanted candidates and checks
// three things against each other: the candidate numbers, the images on show and the message after
// confirming.
void TestKubrix1Windows::NormalrissJudging() {
    QFETCH(int, difficulty);
    QFETCH(int, body);
    QFETCH(int, aufriss);
    QFETCH(int, grundriss);
    QFETCH(bool, right);
    TKubrix1Program program(Pictures(), {1024, 768}, random_);
    TfrmKX1Gr& window = program.Normalriss();
    const int aufrissCount = difficulty == 1 ? 21 : 24;
    const int grundrissCount = difficulty == 1 ? 17 : 25;
    // Start on candidates 1 unless 1 is right, then on 2.
    const TViewIndexRow row = ViewIndexTable(difficulty)[static_cast<std::size_t>(body - 1)];
    // A start on the right candidate would be drawn again and use up more of the script than
    // planned, so the start moves to 2 where 1 is right.
    const int firstAufriss = row.Aufriss == 1 ? 2 : 1;
    const int firstGrundriss = row.Grundriss == 1 ? 2 : 1;
    random_.Script({body, firstAufriss, firstGrundriss});
    program.Menu().Open(difficulty == 1 ? TMenuEntry::Normalriss1 : TMenuEntry::Normalriss2);
    QCOMPARE(VisibleNumber(window, "imgFr"), body);
    QCOMPARE(VisibleNumber(window, "imgAr"), firstAufriss);
    QCOMPARE(VisibleNumber(window, "imgGr"), firstGrundriss);

    // The counter c follows the window click by click and wraps as the strip does: with 21
    // candidates, 20 gives 21 and 21 gives 1. From 1 to 12 this makes 11 clicks. The target must
    // lie within the strip, or the loop would not end.
    for (int c = firstAufriss; c != aufriss; c = c % aufrissCount + 1) {
        Click(window, "btnRechts2");
    }
    for (int c = firstGrundriss; c != grundriss; c = c % grundrissCount + 1) {
        Click(window, "btnRechts1");
    }
    QCOMPARE(VisibleNumber(window, "imgAr"), aufriss);
    QCOMPARE(VisibleNumber(window, "imgGr"), grundriss);
    // A right answer shows the body's own pictures, whichever body of a group put them there.
    const auto& store = program.StoreLists();
    // The store is indexed by body, the window's controls by candidate. For body 13 the control
    // imgAr12 is compared with store entry 12, which is the Aufriss of body 13 itself.
    const auto index = static_cast<std::size_t>(body - 1);
    const QImage shownAufriss =
        Shown(Slot(window, QStringLiteral("imgAr%1").arg(aufriss, 2, 10, QLatin1Char('0'))));
    const QImage shownGrundriss =
        Shown(Slot(window, QStringLiteral("imgGr%1").arg(grundriss, 2, 10, QLatin1Char('0'))));
    // Both images must match for a right answer. In the wrong rows at least one has to differ,
    // which confirms the table by the pictures themselves.
    QCOMPARE(shownAufriss == Shown(store.List(TViewKind::vkAufriss, difficulty)[index]) &&
                 shownGrundriss == Shown(store.List(TViewKind::vkGrundriss, difficulty)[index]),
             right);

    // Set up before the click, so that it is in place when the message box opens.
    test::TMessageBoxAnswerer answerer;
    Click(window, "btnOk");
    // Keeps processing events until the box has been answered or the time runs out, since the
    // answer need not have arrived when the click returns.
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

// Starts one strip at its end, clicks once and expects the opposite end. The last candidate
// depends on the difficulty: 21 and 17 for easy, 24 and 25 for hard.
void TestKubrix1Windows::NormalrissWrap() {
    QFETCH(int, difficulty);
    QFETCH(QString, button);
    QFETCH(QString, strip);
    QFETCH(int, from);
    QFETCH(int, to);
    TKubrix1Program program(Pictures(), {1024, 768}, random_);
    TfrmKX1Gr& window = program.Normalriss();
    // Body 2 is right on candidates 2 and 2 at both difficulties; the other strip starts on 1.
    const bool aufriss = strip == QLatin1String("imgAr");
    // The Aufriss start comes before the Grundriss start. The row "easy Grundriss 17 right to 1"
    // scripts 2, 1, 17 and the row "easy Aufriss 21 right to 1" scripts 2, 21, 1.
    random_.Script({2, aufriss ? from : 1, aufriss ? 1 : from});
    program.Menu().Open(difficulty == 1 ? TMenuEntry::Normalriss1 : TMenuEntry::Normalriss2);
    QCOMPARE(VisibleNumber(window, strip), from);
    Click(window, button);
    QCOMPARE(VisibleNumber(window, strip), to);
    window.close();
}

// Opens the hard exercise first and the easy one after it in the same window. The hard one has 28
// candidates and the easy one 23, so pictures left from the first opening must not turn up in the
// second.
void TestKubrix1Windows::FrontalrissAfterHarderOpening() {
    TKubrix1Program program(Pictures(), {1024, 768}, random_);
    TfrmKX1Fr& window = program.Frontalriss();
    random_.Script({28, 27});
    program.Menu().Open(TMenuEntry::Frontalriss2);
    QCOMPARE(VisibleNumber(window, "imgAr"), 28);
    window.close();

    random_.Script({5, 1});
    program.Menu().Open(TMenuEntry::Frontalriss1);
    QSet<int> seen;
    // The 56 steps are two rounds of a strip of 28 and more than two of a strip of 23, so a
    // candidate above 23 would be seen if the strip still reached it.
    for (int step = 0; step < 2 * 28; ++step) {
        const int shown = VisibleNumber(window, "imgFr");
        seen.insert(shown);
        // The number alone would not reveal an old picture in a reused control, so the image is
        // compared with the easy store as well.
        const QImage expected = Shown(program.StoreLists().StoreFrL[std::size_t(shown - 1)]);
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
    // The easy opening fills only the controls of its 23 bodies. Control 25 keeps the hard picture
    // from the first opening, hidden but unchanged.
    QCOMPARE(Shown(Slot(window, "ImgGr25")), Shown(program.StoreLists().StoreGrS[24]));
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
    TKubrix1Program program(Pictures(), {1024, 768}, random_);
    const auto menuEntry = static_cast<TMenuEntry>(entry);
    // Flipping the lowest bit swaps the two difficulties of one exercise, 0 with 1 and 2 with 3.
    // This and the tests of entry below rely on the menu entries being numbered in the order
    // Frontalriss1, Frontalriss2, Normalriss1, Normalriss2.
    const auto other = static_cast<TMenuEntry>(entry ^ 1);
    TExerciseWindow& window =
        entry < 2 ? static_cast<TExerciseWindow&>(program.Frontalriss()) : program.Normalriss();
    // Before the first opening the title has no difficulty in it.
    QCOMPARE(window.windowTitle(), designed);
    // The menu entries carry the difficulty; open the other difficulty first.
    program.Menu().Open(other);
    window.close();
    program.Menu().Open(menuEntry);
    // The whole title is compared, so a suffix left from the first opening or added a second time
    // would fail.
    QCOMPARE(window.windowTitle(), caption);
    // The lowest bit gives the difficulty: entry 2 selects 1 and entry 3 selects 2.
    QCOMPARE(program.Globals().SelectedDifficulty, (entry & 1) + 1);
    window.close();
}

void TestKubrix1Windows::EasyFrontalrissInTallSlot() {
    TKubrix1Program program(Pictures(), {1024, 768}, random_);
    TfrmKX1Gr& window = program.Normalriss();
    // Body 4 with both strips on candidate 2. The Frontalriss on show is therefore entry 3 of the
    // easy store list.
    random_.Script({4, 2, 2});
    program.Menu().Open(TMenuEntry::Normalriss1);
    const QImage client =
        window.ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture =
        Shown(program.StoreLists().StoreFrL[3]).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(167, 140));
    const QPoint slot(62, 105);
    // Cuts the picture's area out of the grabbed window, which checks its position and also that
    // it is drawn at its own size, not stretched to the slot's height of 152.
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

// Only exactly 800x600 maximizes. The other rows match in one dimension alone or have the two
// swapped, so a test of just one dimension or of the area would be caught.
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
    // The screen size is passed in, so the outcome does not depend on the display the test runs
    // on.
    TKubrix1Program program(Pictures(), screen, random_);
    QCOMPARE(program.Globals().MaximizeOn800x600, maximized);
    QCOMPARE(program.Menu().windowState().testFlag(Qt::WindowMaximized), maximized);
    // One entry for each exercise window, with both difficulties among them, shows that the flag
    // reaches the windows and not just the menu.
    for (const TMenuEntry entry : {TMenuEntry::Frontalriss1, TMenuEntry::Normalriss2}) {
        program.Menu().Open(entry);
        TExerciseWindow& window = entry == TMenuEntry::Frontalriss1
                                      ? static_cast<TExerciseWindow&>(program.Frontalriss())
                                      : program.Normalriss();
        QCOMPARE(window.windowState().testFlag(Qt::WindowMaximized), maximized);
        window.close();
    }
}

// The tests show, click and grab widgets, so they need a full QApplication.
QTEST_MAIN(TestKubrix1Windows)
#include "tst_kubrix1windows.moc"
