// The keyboard mode (--tastatur) on a desktop with a screen reader's bus: a whole exercise of
// each program worked with keys alone, sent through the X server (xdotool), and what a screen
// reader hears of it read back through AT-SPI (atspi-listen).
#include "shell/windows/testing/ModalAnswerer.h"
#include "tests/support/ProgramUnderTest.h"

#include <QApplication>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace kubrix;
using namespace kubrix::test;

namespace {

// Runs an X tool and waits for it with the event loop running, so the program takes the keys.
bool Run(const QStringList& command) {
    QProcess process;
    process.start(command.front(), command.mid(1));
    return process.waitForStarted() &&
           QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000) &&
           process.exitCode() == 0;
}

bool Keys(const QString& keys) {
    return Run(QStringList{QStringLiteral("xdotool"), QStringLiteral("key"),
                           QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                           QStringLiteral("50")} +
               keys.split(QLatin1Char(' ')));
}

bool Activate(const QWidget& window) {
    return Run({QStringLiteral("xdotool"), QStringLiteral("windowactivate"),
                QStringLiteral("--sync"), QString::number(window.winId())});
}

// What a screen reader hears of this process: "focus<TAB>name" and "name<TAB>name" lines.
class TScreenReader {
public:
    bool Start() {
        listener_.start(QStringLiteral(KUBRIX_ATSPI_LISTEN),
                        {QString::number(QCoreApplication::applicationPid())});
        return listener_.waitForStarted() && Heard(QStringLiteral("ready"));
    }
    ~TScreenReader() {
        listener_.kill();
        listener_.waitForFinished();
    }

    // Waits until the line has been heard since the last line waited for.
    bool Heard(const QString& line) {
        const bool heard = QTest::qWaitFor(
            [&] {
                while (listener_.canReadLine()) {
                    lines_ << QString::fromUtf8(listener_.readLine()).trimmed();
                }
                return lines_.indexOf(line, from_) >= 0;
            },
            5000);
        if (heard) {
            from_ = lines_.indexOf(line, from_) + 1;
        }
        return heard;
    }
    QString All() const { return lines_.join(QLatin1Char('\n')); }

private:
    QProcess listener_;
    QStringList lines_;
    qsizetype from_ = 0;
};

QWidget* Focused() {
    return QApplication::focusWidget();
}

QString FocusedName() {
    return Focused() ? Focused()->objectName() : QStringLiteral("(nothing)");
}

// Whether a dark frame runs inside the button's edge, at the middle of its left side.
bool ShowsFocusFrame(QWidget& button) {
    const QImage look = button.grab().toImage();
    const int y = look.height() / 2;
    return qGray(look.pixel(static_cast<int>(2 * look.devicePixelRatio()), y)) < 80;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void wholeExerciseWithKeysOnly_data();
    void wholeExerciseWithKeysOnly();
};

void TestKeyboard::wholeExerciseWithKeysOnly_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<TMenuEntry>("entry");
    QTest::addColumn<QString>("menuKeys");
    QTest::newRow("TfrmKX1Fr") << 1 << TMenuEntry::Frontalriss1 << "alt+f Return";
    QTest::newRow("TKX2GS") << 2 << TMenuEntry::Normalriss2 << "alt+n Down Return";
    QTest::newRow("TKX3GL") << 3 << TMenuEntry::Normalriss1 << "alt+n Return";
}

// Opened from the menu, a wrong answer, the right one, the next body and the evaluation, all with
// keys; every step of a strip is heard as the focused arrow's new name, which names the picture
// now shown.
void TestKeyboard::wholeExerciseWithKeysOnly() {
    QFETCH(int, program);
    QFETCH(TMenuEntry, entry);
    QFETCH(QString, menuKeys);
    TMersenneRandom random(11);
    TProgramUnderTest kubrix(program, random, true);
    kubrix.Evaluation().SetPause([](std::chrono::milliseconds) {});
    TScreenReader reader;
    QVERIFY2(reader.Start(), "no AT-SPI listener");
    QStringList verdicts;
    // Each verdict box is read and dismissed with Enter, as a pupil would.
    TModalAnswerer boxes([](QWidget* modal) { return qobject_cast<QMessageBox*>(modal); },
                         [&](QWidget* modal) {
                             verdicts << static_cast<QMessageBox*>(modal)->text();
                             Activate(*modal);
                             Keys(QStringLiteral("Return"));
                         });
    TModalAnswerer evaluation([&](QWidget* modal) { return modal == &kubrix.Evaluation(); },
                              [&](QWidget*) { kubrix.Evaluation().done(QDialog::Accepted); });

    kubrix.Menu().show();
    QVERIFY(QTest::qWaitForWindowExposed(&kubrix.Menu()));
    QVERIFY(Activate(kubrix.Menu()));
    QTRY_VERIFY(kubrix.Menu().isActiveWindow());
    // The menu must be open before it is stepped through.
    QStringList keys = menuKeys.split(QLatin1Char(' '));
    const QString opener = keys.takeFirst();
    // An Alt pressed while the window still takes the focus can go astray: pressed again then.
    for (int attempt = 0; attempt < 4 && QApplication::activePopupWidget() == nullptr; ++attempt) {
        QVERIFY(Keys(opener));
        static_cast<void>(
            QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    }
    QVERIFY(QApplication::activePopupWidget() != nullptr);
    for (const QString& key : keys) {
        QVERIFY(Keys(key));
    }
    TExerciseWindow& window = kubrix.Window(entry);
    QTRY_VERIFY(window.isActiveWindow());
    const TExerciseState& state = kubrix.State();

    // The focus starts on the first arrow in reading order; a wrong answer right away.
    QTRY_VERIFY2(FocusedName().startsWith(QLatin1String("btnLinks")), qPrintable(FocusedName()));
    const auto focusOn = [&](const QString& name) {
        for (int tab = 0; tab < 12 && FocusedName() != name; ++tab) {
            Keys(QStringLiteral("Tab"));
        }
        return FocusedName() == name;
    };
    QVERIFY(focusOn(QStringLiteral("btnOk")));
    auto* ok = window.findChild<QPushButton*>(QStringLiteral("btnOk"));
    QVERIFY2(ShowsFocusFrame(*ok), "the focused OK shows no focus frame");
    QVERIFY(Keys(QStringLiteral("space")));
    QTRY_COMPARE(verdicts, QStringList{QStringLiteral("Deine Auswahl ist leider falsch !")});
    QTRY_VERIFY2(Focused() && Focused()->isEnabled() &&
                     FocusedName().startsWith(QLatin1String("btnLinks")),
                 qPrintable(FocusedName()));
    QVERIFY2(reader.Heard(QStringLiteral("focus\t") + Focused()->accessibleName()),
             qPrintable(reader.All()));
    QVERIFY(!ShowsFocusFrame(*ok));

    // Each strip stepped to the right picture: Left and Right on its arrow, Space on it too.
    for (int strip = 0; strip < state.StripCount(); ++strip) {
        const TSelector& selector = state.Config().Selectors[static_cast<std::size_t>(strip)];
        const QString suffix =
            selector.ButtonSuffix == 0 ? QString() : QString::number(selector.ButtonSuffix);
        QVERIFY(focusOn(QStringLiteral("btnRechts") + suffix));
        QWidget* arrow = Focused();
        QVERIFY2(ShowsFocusFrame(*arrow), "the focused arrow shows no focus frame");
        for (const char* key : {"Left", "Right", "space"}) {
            const int before = state.Candidate(strip);
            QVERIFY(Keys(QLatin1String(key)));
            QTRY_VERIFY(state.Candidate(strip) != before);
            QVERIFY2(reader.Heard(QStringLiteral("name\t") + arrow->accessibleName()),
                     qPrintable(reader.All()));
        }
        while (state.Candidate(strip) != selector.CorrectIndex(state.CurrentBody())) {
            const int before = state.Candidate(strip);
            QVERIFY(Keys(QStringLiteral("Right")));
            QTRY_VERIFY(state.Candidate(strip) != before);
            QVERIFY2(reader.Heard(QStringLiteral("name\t") + arrow->accessibleName()),
                     qPrintable(reader.All()));
        }
    }
    QVERIFY(focusOn(QStringLiteral("btnOk")));
    QVERIFY(Keys(QStringLiteral("Return")));
    QTRY_COMPARE(verdicts.size(), 2);
    QCOMPARE(verdicts.back(), QStringLiteral("Du hast richtig gewählt !"));

    // Only "Nächster Versuch" goes on now, and it has the focus; it draws the next body.
    QTRY_COMPARE(FocusedName(), QStringLiteral("btnNeu"));
    QVERIFY2(reader.Heard(QStringLiteral("focus\tNächster Versuch")), qPrintable(reader.All()));
    const std::uint16_t bodies = state.BodiesUsed();
    QVERIFY(Keys(QStringLiteral("space")));
    QTRY_COMPARE(state.BodiesUsed(), static_cast<std::uint16_t>(bodies + 1));
    QTRY_VERIFY2(FocusedName().startsWith(QLatin1String("btnLinks")), qPrintable(FocusedName()));

    // "&Schließen": the evaluation, then the menu again.
    QVERIFY(Keys(QStringLiteral("alt+s")));
    QTRY_COMPARE(evaluation.Count(), 1);
    QTRY_VERIFY(kubrix.Menu().isVisible());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
