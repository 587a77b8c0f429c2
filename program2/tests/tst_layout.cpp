/*
 * Checks how the exercise windows look and how they behave when resized. Fonts, texts, buttons and
 * menu entries are read from the live widgets by object name; the frames test shows a window,
 * resizes it and prints it into a PDF to learn the size of the area that was captured. A new set
 * of windows is made before each test and each data row and dropped after it, so a change to one
 * window does not reach the next test.
 */
#include "program2/tests/Kubrix2Fixture.h"
#include "shell/windows/DesignLook.h"
#include "shell/windows/testing/SyntheticPictures.h"
#include "shell/windows/testing/WindowProbe.h"

#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace kubrix;
using namespace kubrix::test;

namespace {

// The size of the one image a print of the window puts on its page.
QSize PrintedImageSize(TExerciseWindow& window) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("seite.pdf"));
    // Takes the place of the print dialog: it points the printer at a PDF file and answers yes.
    // The handler holds pdf by reference, so it serves the Print call below, and a further call of
    // this function installs a new one first.
    window.Export().SetPrintDialog([&](QPrinter& printer, QWidget*, const QString&) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    window.Export().Print();
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly)) {
        // A default QSize is -1 x -1, which matches no window, so a missing file fails the
        // caller's comparison.
        return {};
    }
    // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot break the
    // text search.
    const QString content = QString::fromLatin1(file.readAll());
    // Gives the first number after the key: "/Width 1000" gives 1000, and no match gives 0. The
    // space in the pattern keeps "/Width" from matching a font's "/Widths".
    const auto number = [&](const QString& key) {
        return QRegularExpression(key + QStringLiteral(" (\\d+)"))
            .match(content)
            .captured(1)
            .toInt();
    };
    return {number(QStringLiteral("/Width")), number(QStringLiteral("/Height"))};
}

} // namespace

class TestKubrix2Layout : public QObject {
    Q_OBJECT

    std::unique_ptr<TKubrix2> kubrix2_;

private slots:
    void init() { kubrix2_ = std::make_unique<TKubrix2>(); }
    void cleanup() { kubrix2_.reset(); }

    void fonts_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("alignment");

        const QColor maroon(128, 0, 0);
        const QColor navy(0, 0, 128);
        // Read from the default palette rather than written out, since this colour depends on the
        // platform's style.
        const QColor text = QPalette().color(QPalette::WindowText);
        const int topRight = Qt::AlignRight | Qt::AlignTop;
        const int topCentred = Qt::AlignHCenter | Qt::AlignTop;
        QTest::newRow("Label5") << "Label5" << 16 << maroon << topCentred;
        QTest::newRow("lblAnzahlKoerper") << "lblAnzahlKoerper" << 16 << maroon << topCentred;
        QTest::newRow("Label7") << "Label7" << 16 << text << topCentred;
        QTest::newRow("lblAnzahlVersuche") << "lblAnzahlVersuche" << 16 << text << topCentred;
        QTest::newRow("Label6") << "Label6" << 16 << text << topCentred;
        QTest::newRow("lblGesamtanzahl") << "lblGesamtanzahl" << 16 << text << topCentred;
        QTest::newRow("lblText1") << "lblText1" << 15 << text << topCentred;
        QTest::newRow("lblText2") << "lblText2" << 15 << maroon << topCentred;
        QTest::newRow("lblFrontalriss") << "lblFrontalriss" << 16 << navy << topCentred;
        QTest::newRow("lblGrundriss") << "lblGrundriss" << 16 << navy << topRight;
    }

    void fonts() {
        QFETCH(QString, control);
        QFETCH(int, pixelSize);
        QFETCH(QColor, colour);
        QFETCH(int, alignment);

        const auto* label = kubrix2_->Window("TKX2GL").ClientArea()->findChild<QLabel*>(control);
        QVERIFY(label != nullptr);
        // QFontInfo tells which font is really used, while font() returns the one asked for, so
        // the family has to be installed for this to hold.
        QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(int(label->alignment()), alignment);
    }

    void texts() {
        TExerciseWindow& gl = kubrix2_->Window("TKX2GL");
        QCOMPARE(gl.windowTitle(),
                 QStringLiteral("Kubrix 2 (Grund-, Auf- und Kreuzriss erkennen): Schwierigkeit 1"));
        const auto text = [&](const char* name) {
            return gl.ClientArea()->findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        QCOMPARE(text("Label5"), QStringLiteral("Verwendete Körper"));
        QCOMPARE(text("Label7"), QStringLiteral("Versuche / Körper"));
        QCOMPARE(text("Label6"), QStringLiteral("Versuche insgesamt"));
        QCOMPARE(text("lblText1"), QStringLiteral("Suche mit den Pfeiltasten den richtigen Grund-, "
                                                  "Auf- und Kreuzriss zum gegebenen Frontalriss."));
        QCOMPARE(text("lblText2"),
                 QStringLiteral("Bestätige die gefundene Lösung mit der Ok-Taste."));
        QVERIFY(gl.ClientArea()->findChild<QLabel*>(QStringLiteral("lblText1"))->wordWrap());
    }

    void buttons() {
        TExerciseWindow& gl = kubrix2_->Window("TKX2GL");
        const auto button = [&](const QString& name) {
            return gl.ClientArea()->findChild<QPushButton*>(name);
        };
        QCOMPARE(button("btnNeu")->text(), QStringLiteral("Nächster Versuch"));
        QCOMPARE(button("btnOk")->text(), QStringLiteral("OK"));
        QVERIFY(button("btnOk")->isDefault());
        QVERIFY(!button("btnOk")->icon().isNull());
        for (const QString name :
             {"btnLinks1", "btnRechts1", "btnLinks2", "btnRechts2", "btnLinks3", "btnRechts3"}) {
            const QPushButton* arrow = button(name);
            // An arrow that takes no focus leaves the keyboard with the other controls after a
            // click.
            QCOMPARE(arrow->focusPolicy(), Qt::NoFocus);
            QVERIFY(!arrow->isFlat());
            QVERIFY(arrow->text().isEmpty());
            // The icon is judged by sample pixels of its 16 x 16 picture. Pixel (8, 8) lies on the
            // arrow and tells the disabled drawing from the enabled one; (0, 15) is the lower left
            // corner and must be transparent, so that the button's face shows through.
            const QImage disabled = arrow->icon().pixmap(16, QIcon::Disabled).toImage();
            QCOMPARE(disabled.pixelColor(8, 8), TSyntheticPictures::kDisabledArrow);
            QCOMPARE(disabled.pixelColor(0, 15).alpha(), 0);
            const QImage enabled = arrow->icon().pixmap(16, QIcon::Normal).toImage();
            QCOMPARE(enabled.pixelColor(8, 8), TSyntheticPictures::kEnabledArrow);
        }
    }

    void mainMenu() {
        TExerciseWindow& fl = kubrix2_->Window("TKX2FL");
        QCOMPARE(fl.MainMenu()->objectName(), QStringLiteral("MainMenu1"));
        QStringList entries;
        for (const QAction* action : fl.MainMenu()->actions()) {
            QVERIFY(action->menu() == nullptr);
            entries << action->objectName() + "=" + action->text();
        }
        QCOMPARE(entries, (QStringList{"Schliessen=&Schließen", "Drucken=&Drucken",
                                       "Grafik=Speichern (*.&JPG)"}));
    }

    void frames_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<bool>("minMax");

        // The one window with a fixed frame has neither a minimise nor a maximise button; the
        // other three have both and can be resized.
        QTest::newRow("TKX2FL") << "TKX2FL" << true << false;
        QTest::newRow("TKX2FS") << "TKX2FS" << false << true;
        QTest::newRow("TKX2GL") << "TKX2GL" << false << true;
        QTest::newRow("TKX2GS") << "TKX2GS" << false << true;
    }

    // Border kinds; resizing moves and resizes no control, and the client area printed is the
    // one the window shows now.
    void frames() {
        QFETCH(QString, window);
        QFETCH(bool, fixed);
        QFETCH(bool, minMax);

        TExerciseWindow& exercise = kubrix2_->Window(window);
        const Qt::WindowFlags flags = exercise.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), minMax);
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minMax);

        exercise.show();
        // The window's size and the menu bar's height are read below and settle only once the
        // window is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&exercise));
        // A fixed frame shows itself as equal smallest and largest sizes.
        QCOMPARE(exercise.minimumSize() == exercise.maximumSize(), fixed);
        const int menuHeight = exercise.MainMenu()->height();
        QCOMPARE(exercise.size(), ToQt(kClientArea) + QSize(0, menuHeight));
        const QRect okBefore = Control(exercise, "btnOk")->geometry();
        for (const QSize size : {QSize(1000, 760), QSize(420, 300)}) {
            exercise.resize(size);
            QCoreApplication::processEvents();
            // Worked out from the size the window took, not the one asked for, because the fixed
            // TKX2FL keeps its own size. With a menu bar 22 high, for example, 1000 x 760 leaves
            // 1000 x 738.
            const QSize client = exercise.size() - QSize(0, menuHeight);
            QCOMPARE(exercise.ClientArea()->geometry(), QRect(QPoint(0, menuHeight), client));
            QCOMPARE(Control(exercise, "btnOk")->geometry(), okBefore);
            QCOMPARE(PrintedImageSize(exercise), client);
        }
        exercise.hide();
    }
};

// Real widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestKubrix2Layout)
#include "tst_layout.moc"
