/*
 * Checks the start window and the way it opens the exercises. The first tests compare its frame,
 * labels and menu tree with fixed values. The entries test then goes through a full round: draws
 * are scripted, an entry is triggered, one exercise window shows while the menu is hidden, and
 * closing it brings the menu back. The scripted draws are shared state of the fixture, and a test
 * that leaves some unused fails in cleanup.
 */
#include "program2/description/Kubrix2Description.h"
#include "program2/tests/Kubrix2Fixture.h"
#include "shell/windows/DesignLook.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace kubrix;
using namespace kubrix::test;

class TestKubrix2Menu : public QObject {
    Q_OBJECT

    std::unique_ptr<TKubrix2> kubrix2_;

    QLabel* Label(const char* name) {
        return kubrix2_->Menu().findChild<QLabel*>(QString::fromLatin1(name));
    }

private slots:
    void init() { kubrix2_ = std::make_unique<TKubrix2>(); }
    void cleanup() {
        // On failure this returns before the reset; the next init then replaces the old windows.
        QVERIFY2(kubrix2_->Random.Exhausted(), "fewer draws than scripted");
        kubrix2_.reset();
    }

    void window() {
        TfrmMenu& menu = kubrix2_->Menu();
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.objectName(), QStringLiteral("frmMenu"));
        QVERIFY(menu.windowTitle().trimmed().isEmpty());
        QCOMPARE(menu.centralWidget()->size(), QSize(792, 554));
        QCOMPARE(menu.minimumSize(), menu.maximumSize());
        const Qt::WindowFlags flags = menu.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // frameGeometry includes title bar and borders, so the whole frame has to be centred.
        // Rounding can shift the centre by a pixel in x and in y, which the tolerance of 2 allows
        // for.
        const QPoint offCentre =
            menu.frameGeometry().center() - menu.screen()->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2, "not centred on the screen");
    }

    void controls() {
        QLabel* imgStart = Label("imgStart");
        QCOMPARE(imgStart->geometry(),
                 QRect(QPoint(170, 50), ToQt(program2::Kubrix2Description().StartPicture.Size)));
        // The synthetic start picture is white around a coloured disc.
        const QImage shown = imgStart->pixmap().toImage();
        // The white corner has become transparent. Pixel (229, 172) is the middle of a 459 x 345
        // picture, inside the disc, and must stay opaque.
        QCOMPARE(shown.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(shown.pixelColor(229, 172).alpha(), 255);

        QLabel* version = Label("lblVersion");
        // The label is centred in the 792 wide client area, as 344 + 104 / 2 = 396, and ends at
        // 512 + 22 = 534, where the next label starts. That one reaches the lower edge at 534 + 20
        // = 554.
        QCOMPARE(version->geometry(), QRect(344, 512, 104, 22));
        QCOMPARE(version->text(), QStringLiteral("Version 2.0"));
        QCOMPARE(version->alignment(), Qt::AlignCenter);

        QLabel* credit = Label("lblCopyRight");
        QCOMPARE(credit->geometry(), QRect(0, 534, 792, 20));
        QVERIFY(!credit->text().isEmpty());
        QVERIFY(credit->wordWrap());
        QCOMPARE(credit->palette().color(QPalette::WindowText), QColor(Qt::black));
        for (QLabel* label : {version, credit}) {
            QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(label->font().pixelSize(), 16);
            QVERIFY(label->font().bold());
        }
    }

    void menuBar() {
        QMenuBar* bar = kubrix2_->Menu().menuBar();
        QCOMPARE(bar->objectName(), QStringLiteral("Hauptmenu"));
        QStringList entries;
        for (const QAction* action : bar->actions()) {
            // A menu becomes one string with its entries in brackets, so a single comparison
            // covers names, texts, nesting and order.
            QString entry = action->objectName() + "=" + action->text();
            if (action->menu() != nullptr) {
                for (const QAction* sub : action->menu()->actions()) {
                    entry += " [" + sub->objectName() + "=" + sub->text() + "]";
                }
            }
            entries << entry;
        }
        QCOMPARE(entries, (QStringList{"Beenden=&Beenden",
                                       "Frontalriss=&Frontalrisse [Frontalriss1=Schwierigkeit &1] "
                                       "[Frontalriss2=Schwierigkeit &2]",
                                       "Normalrisse=&Normalrisse [Normalriss1=Schwierigkeit &1] "
                                       "[Normalriss2=Schwierigkeit &2]"}));
    }

    void entries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        // The number of draws depends on the window: one for the body and one for the start of
        // each strip, so 2 with a single strip and 4 with three.
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("caption");

        QTest::newRow("Frontalrisse 1")
            << "Frontalriss1"
            << "TKX2FL" << QList<int>{1, 2} << "Kubrix 2 (Frontalriss erkennen): Schwierigkeit 1";
        QTest::newRow("Frontalrisse 2")
            << "Frontalriss2"
            << "TKX2FS" << QList<int>{1, 2} << "Kubrix 2 (Frontalriss erkennen): Schwierigkeit 2";
        QTest::newRow("Normalrisse 1")
            << "Normalriss1"
            << "TKX2GL" << QList<int>{1, 2, 2, 2}
            << "Kubrix 2 (Grund-, Auf- und Kreuzriss erkennen): Schwierigkeit 1";
        QTest::newRow("Normalrisse 2")
            << "Normalriss2"
            << "TKX2GS" << QList<int>{1, 2, 2, 2}
            << "Kubrix 2 (Grund-, Auf- und Kreuzriss erkennen): Schwierigkeit 2";
    }

    // An entry hides the menu, opens its window modally, and the menu returns when it closes.
    void entries() {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        QFETCH(QList<int>, draws);
        QFETCH(QString, caption);

        TfrmMenu& menu = kubrix2_->Menu();
        menu.show();
        for (const int draw : draws) {
            // Added singly, as a braced list cannot be built from a QList. The draws must be in
            // place before the trigger, which uses them up.
            kubrix2_->Random.Add({draw});
        }
        menu.findChild<QAction*>(entry)->trigger();
        TExerciseWindow& exercise = kubrix2_->Window(window);
        // trigger() has returned although the window is still open, so the exercise does not run
        // in a nested event loop.
        QVERIFY(!menu.isVisible());
        QVERIFY(exercise.isVisible());
        QCOMPARE(exercise.windowModality(), Qt::ApplicationModal);
        QCOMPARE(exercise.windowTitle(), caption);
        for (const QString other : {"TKX2FL", "TKX2FS", "TKX2GL", "TKX2GS"}) {
            QCOMPARE(kubrix2_->Window(other).isVisible(), other == window);
        }
        exercise.close();
        QVERIFY(menu.isVisible());
    }

    void beendenClosesAtOnce() {
        TfrmMenu& menu = kubrix2_->Menu();
        menu.show();
        // Connected before the trigger, or the signal would be missed.
        QSignalSpy closed(&menu, &TfrmMenu::Closed);
        menu.findChild<QAction*>(QStringLiteral("Beenden"))->trigger();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!menu.isVisible());
        // Goes through the top-level widgets of the whole application, so an exercise window left
        // open would fail here too.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        }
    }
};

QTEST_MAIN(TestKubrix2Menu)
#include "tst_menu.moc"
