// Kubrix1's windows with the real pictures: the store, both exercise windows at both
// difficulties, the menu and the screen-size flag.
#include "engine/rules/tests/ScriptedRandom.h"
#include "program1/description/Kubrix1Description.h"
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

// Both sides of a picture comparison go through this conversion, because QImage equality also
// demands the same pixel format.
QImage Shown(const QLabel* label) {
    return label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// Body k's picture of a view at a difficulty, as the store keeps it.
TPictureRef StoreRef(TViewKind view, int difficulty, int k) {
    // Difficulty and body count from 1 while the lists count from 0, so body 25 at difficulty 2 is
    // Levels[1] and Pictures[24]. A number outside the lists throws from at(); a view the level
    // does not have gives an empty ref.
    for (const TBodyViews& views :
         Kubrix1Description().Levels.at(static_cast<std::size_t>(difficulty - 1)).Views) {
        if (views.View == view) {
            return views.Pictures.at(static_cast<std::size_t>(k - 1)).front();
        }
    }
    return {};
}

QImage Stored(const TPictureCatalog& pictures, TViewKind view, int difficulty, int k) {
    // Find's result is dereferenced directly, so view, difficulty and k must name an embedded
    // picture. StoreSorting checks that for each ref of the description.
    return pictures.Find(StoreRef(view, difficulty, k))->convertToFormat(QImage::Format_RGB32);
}

const TExerciseConfig& ConfigOf(TMenuEntry entry) {
    return ExerciseOf(Kubrix1Description(), entry).Setup->Config;
}

// The number of the one visible picture control whose name starts with `prefix` (case
// ignored), 0 when none is visible; fails the test when several are.
int VisibleNumber(TExerciseWindow& window, const QString& prefix) {
    int number = 0;
    for (const QString& name : test::VisiblePictures(window)) {
        // Case is ignored because one Grundriss slot of the Frontalriss window is called "ImgGr25"
        // while its neighbours start with a small i.
        if (name.startsWith(prefix, Qt::CaseInsensitive)) {
            // Slots are numbered from 1, so 0 can stand for "none found yet". The -1 equals no
            // slot number, which makes the caller's comparison fail.
            if (number != 0) {
                qWarning() << "two visible pictures of" << prefix;
                return -1;
            }
            // Slot numbers are padded to two digits, so the last two characters are the whole
            // number: "imgAr07" gives 7.
            number = name.right(2).toInt();
        }
    }
    return number;
}

QLabel* Slot(TExerciseWindow& window, const QString& name) {
    return qobject_cast<QLabel*>(test::Control(window, name));
}

// QVERIFY2 returns from the function it stands in, which is why this helper is void. With a
// missing button the test is recorded as failed, but the calling test goes on after the call.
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

    // Must stay declared before Windows: members are built in declaration order, and Windows
    // receives this object in its constructor. Tests add draws to it afterwards, just before the
    // opening that uses them.
    test::TScriptedRandom Random;
    TProgramWindows Windows;
};

} // namespace

// QTest runs each private slot as a test, except that a slot ending in _data supplies the rows for
// its namesake, which then runs once per row. StoreSorting needs only a picture catalog; the other
// tests each build their own TKubrix1, so neither leftover draws nor filled picture slots pass
// from one row to the next.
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

// The store keeps body k's picture of a view under a name whose 4th and 6th letters say the
// view and the difficulty and whose number is k ("ImgGrS25" too), every one embedded.
void TestKubrix1Windows::StoreSorting() {
    const TPictureCatalog pictures(Kubrix1Pictures());
    for (const TLevel& level : Kubrix1Description().Levels) {
        for (const TBodyViews& views : level.Views) {
            for (int k = 1; k <= static_cast<int>(views.Pictures.size()); ++k) {
                const TPictureRef& ref = views.Pictures[static_cast<std::size_t>(k - 1)].front();
                const QString name = QString::fromStdString(ref.Name);
                // Counting from 0, "ImgGrS25" has the view letter G at 3, the difficulty letter S
                // at 5 and the number 25 from 6 on. toInt drops a leading zero, so "07" compares
                // equal to k = 7.
                QCOMPARE(name.mid(3, 1), QString(QChar::fromLatin1(ViewLetter(views.View))));
                QCOMPARE(name.mid(5, 1),
                         level.Difficulty == 1 ? QStringLiteral("L") : QStringLiteral("S"));
                QCOMPARE(name.mid(6).toInt(), k);
                QVERIFY2(pictures.Find(ref) != nullptr, qPrintable(name));
            }
        }
    }
    // One literal name pins the scheme down independently of the loop and also checks StoreRef,
    // which the other tests rely on.
    QCOMPARE(StoreRef(TViewKind::vkGrundriss, 2, 25).Name, std::string("ImgGrS25"));
}

// The aufriss and grundriss columns are candidate numbers in the strips, not body numbers. The two
// drift apart as soon as bodies share a picture: body 13 is right on Aufriss 12 and Grundriss 11.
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
    // Aufriss 12 is right for body 13, but Grundriss 10 belongs to body 12. One wrong strip is
    // enough to make the whole answer wrong.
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

// Plays one full exercise per row: opens it on a known body, steps both strips to the row's
// candidates, checks the pictures shown against the store and then the verdict in the message box.
void TestKubrix1Windows::NormalrissJudging() {
    QFETCH(int, difficulty);
    QFETCH(int, body);
    QFETCH(int, aufriss);
    QFETCH(int, grundriss);
    QFETCH(bool, right);
    TKubrix1 kubrix1;
    TExerciseWindow& window = kubrix1.Normalriss();
    const TMenuEntry entry = difficulty == 1 ? TMenuEntry::Normalriss1 : TMenuEntry::Normalriss2;
    const TSelector& aufrissStrip = ConfigOf(entry).Selectors.at(0);
    const TSelector& grundrissStrip = ConfigOf(entry).Selectors.at(1);
    const int aufrissCount = aufrissStrip.CandidateCount;
    const int grundrissCount = grundrissStrip.CandidateCount;
    // Start on candidates 1 unless 1 is right, then on 2.
    const int firstAufriss = aufrissStrip.CorrectIndex(body) == 1 ? 2 : 1;
    const int firstGrundriss = grundrissStrip.CorrectIndex(body) == 1 ? 2 : 1;
    // The draws are used in the order body, Aufriss candidate, Grundriss candidate, and have to be
    // queued before Open, which shows them at once.
    kubrix1.Random.Add({body, firstAufriss, firstGrundriss});
    kubrix1.Windows.Menu().Open(entry);
    QCOMPARE(VisibleNumber(window, "imgFr"), body);
    QCOMPARE(VisibleNumber(window, "imgAr"), firstAufriss);
    QCOMPARE(VisibleNumber(window, "imgGr"), firstGrundriss);

    // The button numbers run opposite to the selector order: btnRechts2 steps selector 0, the
    // Aufriss, and btnRechts1 selector 1, the Grundriss. The expression c % count + 1 follows the
    // strip's own wrap from the last candidate to 1. Going from 1 to 12 takes 11 clicks.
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
    // Candidate 12 was filled with body 12's Aufriss, so for body 13 this equality holds only if
    // the two stored pictures agree pixel for pixel. That ties the index tables to the real
    // pictures. In a wrong row at least one of the two must differ.
    QCOMPARE(shownAufriss == Stored(pictures, TViewKind::vkAufriss, difficulty, body) &&
                 shownGrundriss == Stored(pictures, TViewKind::vkGrundriss, difficulty, body),
             right);

    // Set up before the click so that it is already there when the box opens. QTRY_COMPARE keeps
    // events running until the box has been recorded or its timeout ends.
    test::TMessageBoxAnswerer answerer;
    Click(window, "btnOk");
    QTRY_COMPARE(int(answerer.Boxes().size()), 1);
    QCOMPARE(answerer.Boxes().front().Text,
             right ? QStringLiteral("Du hast richtig gewählt !")
                   : QStringLiteral("Deine Auswahl ist leider falsch !"));
    window.close();
}

// Strip is the index into the selectors: the buttons ending in 2 belong to strip 0, those ending
// in 1 to strip 1. Forwards must agree with the button, true for btnRechts and false for btnLinks.
void TestKubrix1Windows::NormalrissWrap_data() {
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("strip");
    QTest::addColumn<bool>("forwards");
    QTest::newRow("easy Aufriss right from the last to 1") << 1 << "btnRechts2" << 0 << true;
    QTest::newRow("easy Aufriss left from 1 to the last") << 1 << "btnLinks2" << 0 << false;
    QTest::newRow("easy Grundriss left from 1 to the last") << 1 << "btnLinks1" << 1 << false;
    QTest::newRow("easy Grundriss right from the last to 1") << 1 << "btnRechts1" << 1 << true;
    QTest::newRow("hard Aufriss right from the last to 1") << 2 << "btnRechts2" << 0 << true;
    QTest::newRow("hard Grundriss left from 1 to the last") << 2 << "btnLinks1" << 1 << false;
}

// Each strip wraps at its own length, that of the distinct pictures of its difficulty.
void TestKubrix1Windows::NormalrissWrap() {
    QFETCH(int, difficulty);
    QFETCH(QString, button);
    QFETCH(int, strip);
    QFETCH(bool, forwards);
    TKubrix1 kubrix1;
    TExerciseWindow& window = kubrix1.Normalriss();
    const TMenuEntry entry = difficulty == 1 ? TMenuEntry::Normalriss1 : TMenuEntry::Normalriss2;
    const int last = ConfigOf(entry).Selectors.at(static_cast<std::size_t>(strip)).CandidateCount;
    // The strip starts at the end it is about to leave, so a single click must wrap: forwards from
    // last to 1, backwards from 1 to last.
    const int from = forwards ? last : 1;
    // Body 2 is right on candidates 2 and 2 at both difficulties; the other strip starts on 1.
    kubrix1.Random.Add({2, strip == 0 ? from : 1, strip == 0 ? 1 : from});
    kubrix1.Windows.Menu().Open(entry);
    const QString prefix = strip == 0 ? QStringLiteral("imgAr") : QStringLiteral("imgGr");
    QCOMPARE(VisibleNumber(window, prefix), from);
    Click(window, button);
    QCOMPARE(VisibleNumber(window, prefix), forwards ? 1 : last);
    window.close();
}

// Opens the larger difficulty first so that the shared slots hold its pictures, then checks that
// the easy exercise steps through its own bodies and pictures only.
void TestKubrix1Windows::FrontalrissAfterHarderOpening() {
    TKubrix1 kubrix1;
    TExerciseWindow& window = kubrix1.Frontalriss();
    const int hard = ConfigOf(TMenuEntry::Frontalriss2).BodyCount;
    const int easy = ConfigOf(TMenuEntry::Frontalriss1).BodyCount;
    QVERIFY(hard > easy);
    // This window takes two draws, the body and the first Frontalriss candidate. Starting on hard
    // - 1 keeps the exercise from opening on the right answer.
    kubrix1.Random.Add({hard, hard - 1});
    kubrix1.Windows.Menu().Open(TMenuEntry::Frontalriss2);
    QCOMPARE(VisibleNumber(window, "imgAr"), hard);
    window.close();

    kubrix1.Random.Add({5, 1});
    kubrix1.Windows.Menu().Open(TMenuEntry::Frontalriss1);
    QSet<int> seen;
    // Twice the harder body count is more than one full round even if the strip had wrongly kept
    // the longer length, so a leftover body would turn up in seen.
    for (int step = 0; step < 2 * hard; ++step) {
        const int shown = VisibleNumber(window, "imgFr");
        seen.insert(shown);
        const QImage expected =
            Stored(kubrix1.Windows.Pictures(), TViewKind::vkFrontalriss, 1, shown);
        QCOMPARE(Shown(Slot(window, QStringLiteral("imgFr%1").arg(shown, 2, 10, QLatin1Char('0')))),
                 expected);
        Click(window, "btnRechts");
    }
    QSet<int> easyBodies;
    for (int k = 1; k <= easy; ++k) {
        easyBodies.insert(k);
    }
    // Equality of the sets checks both directions: no easy body is skipped and no number above the
    // easy count appears.
    QCOMPARE(seen, easyBodies);
    QCOMPARE(VisibleNumber(window, "imgAr"), 5);
    // Slot 25 lies beyond the easy body count, so the second opening did not refill it and it must
    // still hold the difficulty 2 picture.
    Slot(window, "ImgGr25")->show(); // a slot gets its picture when it is first shown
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
    // The two difficulties of an exercise differ only in the lowest bit of the entry's value: for
    // a pair 2n and 2n + 1, the XOR turns each into the other. The check of Config.Difficulty
    // below uses the same bit, even for 1 and odd for 2.
    const auto other = static_cast<TMenuEntry>(entry ^ 1);
    TExerciseWindow& window = kubrix1.Windows.Window(menuEntry);
    QCOMPARE(window.windowTitle(), designed);
    // The menu entries carry the difficulty; open the other difficulty first. Body 1 with
    // candidates 2 starts either window at either difficulty.
    kubrix1.Random.Add(test::FirstBodyDraws(window.Description()));
    kubrix1.Windows.Menu().Open(other);
    window.close();
    // Each opening uses up its own set of draws, so they are queued again for the second one.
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
    // Grabs the whole client area instead of the slot's pixmap, so that what lies behind the slot
    // is captured too.
    const QImage client =
        window.ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = Stored(kubrix1.Windows.Pictures(), TViewKind::vkFrontalriss, 1, 4);
    const TPicturePlace& slot = FindPlace(window.Description(), "imgFr04");
    const QPoint topLeft(slot.TopLeft.X, slot.TopLeft.Y);
    QCOMPARE(picture.width(), slot.Size.Width);
    QVERIFY(picture.height() < slot.Size.Height);
    // An exact match at the slot's top left corner shows that the picture is neither scaled nor
    // centred in the taller slot.
    QCOMPARE(client.copy(QRect(topLeft, picture.size())), picture);
    // Below the picture, the slot's last rows show the white inside of the frame behind.
    const QImage below =
        client.copy(QRect(topLeft + QPoint(0, picture.height()),
                          QSize(slot.Size.Width, slot.Size.Height - picture.height())));
    for (int y = 0; y < below.height(); ++y) {
        for (int x = 0; x < below.width(); ++x) {
            QCOMPARE(below.pixelColor(x, y), QColor(Qt::white));
        }
    }
    window.close();
}

// Only exactly 800x600 maximizes. The other rows share just the width, share just the height, or
// swap the two.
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
    // The menu has to be maximized right after construction, while the exercise windows follow at
    // their opening. The loop takes one entry of each window and one of each difficulty.
    QCOMPARE(kubrix1.Windows.Menu().windowState().testFlag(Qt::WindowMaximized), maximized);
    for (const TMenuEntry entry : {TMenuEntry::Frontalriss1, TMenuEntry::Normalriss2}) {
        TExerciseWindow& window = kubrix1.Windows.Window(entry);
        kubrix1.Random.Add(test::FirstBodyDraws(window.Description()));
        kubrix1.Windows.Menu().Open(entry);
        QCOMPARE(window.windowState().testFlag(Qt::WindowMaximized), maximized);
        window.close();
    }
}

// The test class with its Q_OBJECT is defined in this .cpp, so its moc output has to be compiled
// in here through the include that follows.
QTEST_MAIN(TestKubrix1Windows)
#include "tst_windows.moc"
