// A seeded monkey run per program. KUBRIX_MONKEY_SEED repeats a run; KUBRIX_MONKEY_SECONDS
// and KUBRIX_MONKEY_ACTIONS bound it (by default about a minute or 4000 actions).
#include "shell/windows/Auswertung.h"
#include "tests/monkey/Monkey.h"

#include <QDateTime>
#include <QTest>

using namespace kubrix;
using namespace kubrix::test;

namespace {

int Setting(const char* name, int fallback) {
    // ok ends up false both for an unset variable and for text that is no integer, so either case
    // gives the fallback.
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void randomActionsKeepWindowAndStateAgreeing_data() {
        QTest::addColumn<int>("program");
        for (const TProgram& program : Programs()) {
            QTest::addRow("Kubrix%d", program.Number) << program.Number;
        }
    }

    void randomActionsKeepWindowAndStateAgreeing() {
        QFETCH(int, program);
        // The mask keeps the clock's low 31 bits, so the value fits a non-negative int and the
        // seed printed below reads back unchanged through Setting.
        const auto seed = static_cast<std::uint32_t>(
            Setting("KUBRIX_MONKEY_SEED",
                    static_cast<int>(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff)));
        qInfo("Kubrix%d, seed %u (KUBRIX_MONKEY_SEED=%u repeats this run)", program, seed, seed);

        // The program's draws and the monkey's choices come from two generators started with the
        // same seed, so one number is enough to repeat both.
        TMersenneRandom draws(seed);
        TProgramUnderTest kubrix(program, draws, false, true);
        kubrix.Evaluation().SetPause([](std::chrono::milliseconds) {});
        TMonkey monkey(kubrix, seed);
        const QString mismatch = monkey.Run(Setting("KUBRIX_MONKEY_ACTIONS", 4000),
                                            Setting("KUBRIX_MONKEY_SECONDS", 60));
        // Logged before the check, because a failing QVERIFY2 leaves the function at once and the
        // summary would be lost.
        qInfo("%d actions: %s", monkey.Actions(), qPrintable(monkey.Summary()));
        QVERIFY2(mismatch.isEmpty(),
                 qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(mismatch)));
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
