// What holds for the windows of all three programs, read from their descriptions and shown
// with their real pictures.
#include "engine/rules/tests/ScriptedRandom.h"
#include "shell/windows/DesignLook.h"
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

QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

constexpr std::array kEntries{TMenuEntry::Frontalriss1, TMenuEntry::Frontalriss2,
                              TMenuEntry::Normalriss1, TMenuEntry::Normalriss2};

} // namespace

class TestPrograms : public QObject {
    Q_OBJECT

private slots:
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
        TScriptedRandom random;
        TProgramWindows windows(DescriptionOf(program), PicturesOf(program), random, {1024, 768});
        const TPictureCatalog& pictures = windows.Pictures();
        const QRect client(QPoint(), ToQt(kClientArea));
        int checked = 0;
        for (const TMenuEntry entry : kEntries) {
            TExerciseWindow& window = windows.Window(entry);
            const TExerciseWindowDescription& description = window.Description();
            const TMenuTarget& target =
                DescriptionOf(program).Menu[static_cast<std::size_t>(entry)];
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
            for (const auto& [control, ref] : window.Running()->Pictures) {
                const std::string where = description.WindowClass + "/" + control;
                const QImage* picture = pictures.Find(ref);
                QVERIFY2(picture != nullptr, where.c_str());
                const QLabel* label = controlOf(control);
                QVERIFY2(label != nullptr, where.c_str());
                QVERIFY2(client.contains(label->geometry()), where.c_str());
                QCOMPARE(label->width(), picture->width());
                const bool tallSlot = program == 1 && label->height() == 152;
                QVERIFY2(label->height() == picture->height() ||
                             (tallSlot && picture->height() == 140),
                         where.c_str());
                QCOMPARE(Rgb(label->pixmap().toImage()), Rgb(*picture));
                ++checked;
            }
            const QList<QPushButton*> arrows = window.ClientArea()->findChildren<QPushButton*>(
                QRegularExpression(QStringLiteral("^btn(Links|Rechts)")));
            QCOMPARE(arrows.size(), 2 * static_cast<int>(window.Running()->Strips.size()));
            for (const QPushButton* button : arrows) {
                const QImage* glyph =
                    pictures.Find({description.WindowClass, button->objectName().toStdString()});
                QVERIFY2(glyph != nullptr, qPrintable(button->objectName()));
                QCOMPARE(glyph->size(), QSize(32, 16));
                QVERIFY(client.contains(button->geometry()));
            }
            window.close();
        }
        QVERIFY(checked > 100);
        const QImage* start = pictures.Find(DescriptionOf(program).StartPicture.Ref);
        QVERIFY(start != nullptr);
        QCOMPARE(start->size(), QSize(program == 1 ? 456 : 459, 345));
    }

    // What the shared shell draws differently in each program, as designed.
    void programLooks_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<QRect>("neu");
        QTest::addColumn<QRect>("ok");
        QTest::addColumn<QString>("totalCaption");
        QTest::addColumn<bool>("etchedBigFrame");
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<QString>("closeCaption");
        QTest::addColumn<QRect>("closeButton");
        QTest::addColumn<QList<int>>("tops"); // labels, gauges, panels; and the panels' height
        QTest::newRow("Kubrix1") << 1 << QRect(20, 410, 121, 35) << QRect(670, 410, 100, 35)
                                 << "Label2" << true << 80 << "S&chließen"
                                 << QRect(140, 360, 101, 36) << QList<int>{35, 60, 320, 31};
        QTest::newRow("Kubrix2") << 2 << QRect(20, 420, 100, 25) << QRect(670, 420, 100, 25)
                                 << "Label6" << false << 100 << "S&chließen"
                                 << QRect(145, 365, 91, 31) << QList<int>{45, 70, 330, 21};
        QTest::newRow("Kubrix3") << 3 << QRect(20, 420, 100, 25) << QRect(670, 420, 100, 25)
                                 << "Label6" << false << 100 << "Schließen"
                                 << QRect(145, 365, 91, 31) << QList<int>{45, 70, 330, 21};
    }

    void programLooks() {
        QFETCH(int, program);
        QFETCH(QRect, neu);
        QFETCH(QRect, ok);
        QFETCH(QString, totalCaption);
        QFETCH(bool, etchedBigFrame);
        QFETCH(int, pauseMs);
        QFETCH(QString, closeCaption);
        QFETCH(QRect, closeButton);
        QFETCH(QList<int>, tops);
        TScriptedRandom random;
        TProgramWindows windows(DescriptionOf(program), PicturesOf(program), random, {1024, 768});

        for (const TMenuEntry entry : kEntries) {
            const QWidget* client = windows.Window(entry).ClientArea();
            QCOMPARE(client->findChild<QPushButton*>(QStringLiteral("btnNeu"))->geometry(), neu);
            QCOMPARE(client->findChild<QPushButton*>(QStringLiteral("btnOk"))->geometry(), ok);
            QCOMPARE(client->findChild<QLabel*>(totalCaption)->text(),
                     QStringLiteral("Versuche insgesamt"));
            // The 310 x 310 frame: Bevel2.
            const auto* bigFrame = client->findChild<QFrame*>(QStringLiteral("Bevel2"));
            QCOMPARE(bigFrame->size(), QSize(310, 310));
            QCOMPARE(bigFrame->frameShape() == QFrame::Box, etchedBigFrame);
        }

        TfrmAuswertung& evaluation = windows.Evaluation();
        const auto place = [&](const char* name) {
            const QWidget* widget = evaluation.findChild<QWidget*>(QLatin1String(name));
            return QRect(widget->mapTo(&evaluation, QPoint(0, 0)), widget->size());
        };
        QCOMPARE(place("Label1").top(), tops[0]);
        QCOMPARE(place("Label2").top(), tops[0]);
        QCOMPARE(place("Richtig").top(), tops[1]);
        QCOMPARE(place("Falsch").top(), tops[1]);
        QCOMPARE(place("pRichtig"), QRect(100, tops[2], 81, tops[3]));
        QCOMPARE(place("pFalsch"), QRect(200, tops[2], 81, tops[3]));
        QCOMPARE(place("btnSchliessen"), closeButton);
        auto* close = evaluation.findChild<QPushButton*>(QStringLiteral("btnSchliessen"));
        QCOMPARE(close->text(), closeCaption);

        // Every step of a run pauses for the program's time.
        QList<int> pauses;
        evaluation.SetPause(
            [&](std::chrono::milliseconds pause) { pauses << static_cast<int>(pause.count()); });
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (close->isVisible() && !pauses.isEmpty()) {
                evaluation.done(0);
            }
        });
        poll.start(20);
        QTimer::singleShot(20000, &evaluation, [&] { evaluation.done(0); });
        evaluation.Run(1, 1, 4);
        QCOMPARE(pauses, QList<int>(26, pauseMs));
        QVERIFY2(!close->icon().isNull(), "no close glyph");
    }
};

QTEST_MAIN(TestPrograms)
#include "tst_programs.moc"
