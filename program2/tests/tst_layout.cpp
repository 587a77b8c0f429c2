#include "program2/tests/Kubrix2Fixture.h"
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

// A picture's reference from the names a test spells.
kubrix::TPictureRef Ref(const QString& window, const QString& name) {
    return {window.toStdString(), name.toStdString()};
}

// The size of the one image a print of the window puts on its page.
QSize PrintedImageSize(TExerciseWindow& window) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("seite.pdf"));
    window.Export().SetPrintDialog([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    window.Export().Print();
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString content = QString::fromLatin1(file.readAll());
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

    // One window of each family; places inside the client area, or inside the panel that
    // holds the control.
    void designedPlaces_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("rect");

        struct TRow {
            const char* Control;
            const char* Parent;
            QRect Frontalriss; // TKX2FL
            QRect Normalriss;  // TKX2GL; empty where the family has no such control
        };
        const TRow rows[] = {
            {"Panel2", "ClientArea", {340, 50, 171, 60}, {280, 50, 171, 60}},
            {"Label5", "Panel2", {5, 5, 160, 19}, {5, 5, 160, 19}},
            {"lblAnzahlKoerper", "Panel2", {5, 35, 160, 20}, {5, 35, 160, 20}},
            {"Panel3", "ClientArea", {340, 130, 171, 60}, {280, 130, 171, 60}},
            {"Label7", "Panel3", {5, 5, 160, 19}, {5, 5, 160, 19}},
            {"lblAnzahlVersuche", "Panel3", {5, 35, 160, 20}, {5, 35, 160, 20}},
            {"Panel4", "ClientArea", {340, 210, 171, 60}, {280, 210, 171, 60}},
            {"Label6", "Panel4", {5, 5, 160, 19}, {5, 5, 160, 19}},
            {"lblGesamtanzahl", "Panel4", {5, 35, 160, 20}, {5, 35, 160, 20}},
            {"Panel1", "ClientArea", {20, 460, 750, 70}, {20, 460, 750, 70}},
            {"lblText1", "Panel1", {1, 10, 748, 25}, {1, 10, 748, 25}},
            {"lblText2", "Panel1", {1, 40, 748, 25}, {1, 40, 748, 25}},
            {"btnNeu", "ClientArea", {20, 420, 100, 25}, {20, 420, 100, 25}},
            {"btnOk", "ClientArea", {670, 420, 100, 25}, {670, 420, 100, 25}},
            {"Bevel1", "ClientArea", {520, 50, 250, 250}, {20, 50, 250, 250}},
            {"Bevel2", "ClientArea", {20, 50, 310, 310}, {460, 50, 310, 310}},
            {"btnLinks", "ClientArea", {520, 310, 35, 25}, {}},
            {"btnRechts", "ClientArea", {565, 310, 35, 25}, {}},
            {"btnLinks1", "ClientArea", {}, {460, 365, 35, 25}},
            {"btnRechts1", "ClientArea", {}, {500, 365, 35, 25}},
            {"btnLinks2", "ClientArea", {}, {460, 20, 35, 25}},
            {"btnRechts2", "ClientArea", {}, {500, 20, 35, 25}},
            {"btnLinks3", "ClientArea", {}, {615, 20, 35, 25}},
            {"btnRechts3", "ClientArea", {}, {655, 20, 35, 25}},
            {"lblFrontalriss", "ClientArea", {520, 25, 250, 20}, {20, 25, 250, 20}},
            {"lblAufriss", "ClientArea", {20, 25, 155, 20}, {460, 25, 145, 20}},
            {"lblKreuzriss", "ClientArea", {175, 25, 155, 20}, {615, 25, 155, 20}},
            {"lblGrundriss", "ClientArea", {20, 365, 155, 20}, {460, 370, 155, 20}},
            {"Leer", "ClientArea", {}, {470, 60, 290, 290}},
        };
        for (const TRow& row : rows) {
            for (const auto& [window, rect] :
                 {std::pair{"TKX2FL", row.Frontalriss}, std::pair{"TKX2GL", row.Normalriss}}) {
                if (!rect.isEmpty()) {
                    QTest::addRow("%s %s", window, row.Control)
                        << window << row.Control << row.Parent << rect;
                }
            }
        }
    }

    void designedPlaces() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, parent);
        QFETCH(QRect, rect);

        const QWidget* widget = Control(kubrix2_->Window(window), control);
        QVERIFY2(widget != nullptr, qPrintable(control));
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), rect);
    }

    // Every picture at its own place and its own size, showing its own picture.
    void picturePlaces_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");

        QTest::newRow("TKX2FL BL01") << "TKX2FL"
                                     << "BL01" << QRect(30, 60, 290, 290);
        QTest::newRow("TKX2FL BR15") << "TKX2FL"
                                     << "BR15" << QRect(530, 60, 230, 230);
        QTest::newRow("TKX2FS BL8") << "TKX2FS"
                                    << "BL8" << QRect(30, 60, 290, 290);
        QTest::newRow("TKX2FS BR1") << "TKX2FS"
                                    << "BR1" << QRect(530, 60, 230, 230);
        QTest::newRow("TKX2GL BL15") << "TKX2GL"
                                     << "BL15" << QRect(30, 60, 230, 230);
        QTest::newRow("TKX2GL upright Aufriss") << "TKX2GL"
                                                << "BR01A" << QRect(507, 70, 97, 154);
        QTest::newRow("TKX2GL lying Aufriss") << "TKX2GL"
                                              << "BR03A" << QRect(545, 70, 59, 154);
        QTest::newRow("TKX2GL 96 wide Aufriss") << "TKX2GL"
                                                << "BR08A" << QRect(507, 70, 96, 154);
        QTest::newRow("TKX2GL lying Aufriss 12") << "TKX2GL"
                                                 << "BR12A" << QRect(545, 70, 59, 154);
        QTest::newRow("TKX2GL upright Grundriss") << "TKX2GL"
                                                  << "BR01G" << QRect(507, 245, 97, 58);
        QTest::newRow("TKX2GL Grundriss 59 high") << "TKX2GL"
                                                  << "BR15G" << QRect(507, 245, 97, 59);
        QTest::newRow("TKX2GL lying Grundriss") << "TKX2GL"
                                                << "BR09G" << QRect(545, 245, 59, 97);
        QTest::newRow("TKX2GL narrow Kreuzriss") << "TKX2GL"
                                                 << "BR01K" << QRect(627, 70, 59, 154);
        QTest::newRow("TKX2GL wide Kreuzriss") << "TKX2GL"
                                               << "BR12K" << QRect(627, 70, 96, 154);
        QTest::newRow("TKX2GS Aufriss 7") << "TKX2GS"
                                          << "BR7A" << QRect(507, 70, 96, 154);
        QTest::newRow("TKX2GS Grundriss 1") << "TKX2GS"
                                            << "BR1G" << QRect(507, 245, 97, 58);
        QTest::newRow("TKX2GS Kreuzriss 58 wide") << "TKX2GS"
                                                  << "BR3K" << QRect(626, 70, 58, 154);
        QTest::newRow("TKX2GS Kreuzriss 8") << "TKX2GS"
                                            << "BR8K" << QRect(626, 70, 59, 154);
        QTest::newRow("TKX2GS Leer") << "TKX2GS"
                                     << "Leer" << QRect(470, 60, 290, 290);
    }

    void picturePlaces() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QRect, rect);

        TExerciseWindow& exercise = kubrix2_->Window(window);
        kubrix2_->Random.Add(FirstBodyDraws(Kubrix2Window(window)));
        exercise.Open(0);
        const auto* picture = exercise.ClientArea()->findChild<QLabel*>(name);
        QVERIFY2(picture != nullptr, qPrintable(name));
        QCOMPARE(picture->geometry(), rect);
        const QImage* expected = kubrix2_->Pictures().Find(Ref(window, name));
        QVERIFY(expected != nullptr);
        QCOMPARE(picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 expected->convertToFormat(QImage::Format_RGB32));
    }

    void fonts_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("alignment");

        const QColor maroon(128, 0, 0);
        const QColor navy(0, 0, 128);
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
            QCOMPARE(arrow->focusPolicy(), Qt::NoFocus);
            QVERIFY(!arrow->isFlat());
            QVERIFY(arrow->text().isEmpty());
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
        QVERIFY(QTest::qWaitForWindowExposed(&exercise));
        QCOMPARE(exercise.minimumSize() == exercise.maximumSize(), fixed);
        const int menuHeight = exercise.MainMenu()->height();
        QCOMPARE(exercise.size(), QSize(792, 554 + menuHeight));
        const QRect okBefore = Control(exercise, "btnOk")->geometry();
        for (const QSize size : {QSize(1000, 760), QSize(420, 300)}) {
            exercise.resize(size);
            QCoreApplication::processEvents();
            const QSize client = exercise.size() - QSize(0, menuHeight);
            QCOMPARE(exercise.ClientArea()->geometry(), QRect(QPoint(0, menuHeight), client));
            QCOMPARE(Control(exercise, "btnOk")->geometry(), okBefore);
            QCOMPARE(PrintedImageSize(exercise), client);
        }
        exercise.hide();
    }
};

QTEST_MAIN(TestKubrix2Layout)
#include "tst_layout.moc"
