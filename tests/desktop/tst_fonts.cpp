// The programs on a desktop whose system has no font at all (an empty fontconfig configuration):
// every text is set in the Liberation Sans they carry, every character of it is in that font,
// and every text fits the control it stands in.
#include "shell/font/DesignFont.h"
#include "tests/support/ProgramUnderTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QRawFont>
#include <QTest>
#include <QTimer>

using namespace kubrix;
using namespace kubrix::test;

namespace {

// The font families the application knows, without the generic names Qt always lists.
QStringList Families() {
    QStringList families = QFontDatabase::families();
    for (const char* generic : {"Monospace", "Sans Serif", "Serif"}) {
        families.removeAll(QLatin1String(generic));
    }
    return families;
}

// What is wrong with one text of a control: not in the carried font, a character the font
// lacks (shown as a box), or not fitting `room` (in lines when it wraps).
QStringList TextFaults(const QWidget& control, QString text, const QRect& room, bool wraps) {
    text.remove(QLatin1Char('&'));
    QStringList faults;
    const QString where = QStringLiteral("%1 \"%2\"").arg(control.objectName(), text);
    if (QFontInfo(control.font()).family() != DesignFamily()) {
        faults << where + QStringLiteral(": set in ") + QFontInfo(control.font()).family();
    }
    const QRawFont raw = QRawFont::fromFont(control.font());
    for (const QChar character : text) {
        if (!raw.supportsCharacter(character)) {
            faults << where + QStringLiteral(": no glyph for ") + character;
        }
    }
    const QFontMetrics metrics(control.font());
    const QRect needed =
        metrics.boundingRect(room, (wraps ? Qt::TextWordWrap : 0) | Qt::AlignLeft, text);
    if (needed.width() > room.width() || (wraps && needed.height() > room.height())) {
        faults << where + QStringLiteral(": needs %1 x %2 in %3 x %4")
                              .arg(needed.width())
                              .arg(needed.height())
                              .arg(room.width())
                              .arg(room.height());
    }
    return faults;
}

// Every label, button and menu bar entry of the window.
QStringList WindowFaults(QWidget& window) {
    QStringList faults;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            faults << TextFaults(*label, label->text(), label->contentsRect(), label->wordWrap());
        }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            // Room beside the icon, inside the button's frame.
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            faults << TextFaults(*button, button->text(),
                                 button->rect().adjusted(4 + icon, 0, -4, 0), false);
        }
    }
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* action : bar->actions()) {
            faults << TextFaults(*bar, action->text(), QRect(0, 0, bar->width(), bar->height()),
                                 false);
            if (bar->actionGeometry(action).right() >= bar->width()) {
                faults << action->text() + QStringLiteral(": beyond the menu bar");
            }
        }
    }
    return faults;
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextIsReadableAndFits_data();
    void everyTextIsReadableAndFits();
};

void TestFonts::initTestCase() {
    QVERIFY2(Families().isEmpty(), qPrintable(QStringLiteral("the system still has fonts: ") +
                                              Families().join(QStringLiteral(", "))));
    InstallDesignFont();
    QCOMPARE(Families(), QStringList{DesignFamily()});
    QCOMPARE(QFontInfo(QApplication::font()).family(), DesignFamily());
}

void TestFonts::everyTextIsReadableAndFits_data() {
    QTest::addColumn<int>("program");
    for (const TProgram& program : Programs()) {
        QTest::addRow("Kubrix%d", program.Number) << program.Number;
    }
}

// The menu, every exercise window and the evaluation with the longest texts it can show.
void TestFonts::everyTextIsReadableAndFits() {
    QFETCH(int, program);
    TMersenneRandom random(7);
    TProgramUnderTest kubrix(program, random);
    kubrix.Menu().show();
    QVERIFY(QTest::qWaitForWindowExposed(&kubrix.Menu()));
    QStringList faults = WindowFaults(kubrix.Menu());

    for (const TMenuEntry entry : {TMenuEntry::Frontalriss1, TMenuEntry::Frontalriss2,
                                   TMenuEntry::Normalriss1, TMenuEntry::Normalriss2}) {
        kubrix.Menu().Open(entry);
        TExerciseWindow& window = kubrix.Window(entry);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        faults << WindowFaults(window);
        window.close();
        QTRY_VERIFY(kubrix.Menu().isVisible());
    }

    TfrmAuswertung& evaluation = kubrix.Evaluation();
    evaluation.SetPause([](std::chrono::milliseconds) {});
    QTimer::singleShot(0, &evaluation, [&] {
        auto* button = evaluation.findChild<QWidget*>(QStringLiteral("btnSchliessen"));
        if (!QTest::qWaitFor([&] { return button->isVisible(); }, 10000)) {
            faults << QStringLiteral("the evaluation never finished its animation");
        }
        faults << WindowFaults(evaluation);
        evaluation.done(QDialog::Accepted);
    });
    evaluation.Run(99, 88, 100);

    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
