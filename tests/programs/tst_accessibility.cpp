// What assistive technology reads of the three programs' windows, through Qt's accessibility
// interface.
#include "engine/rules/tests/ScriptedRandom.h"
#include "shell/windows/Gauge.h"
#include "shell/windows/testing/WindowProbe.h"
#include "tests/support/ProgramUnderTest.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace kubrix;
using namespace kubrix::test;

namespace {

// The controls a pupil reads: buttons, pictures, counters and gauges.
bool MustHaveName(const QObject* object) {
    if (qobject_cast<const QPushButton*>(object) != nullptr ||
        qobject_cast<const TGauge*>(object) != nullptr) {
        return true;
    }
    // A label counts only when it shows a picture or is a counter, known by its object name; other
    // text labels are not asked for. qobject_cast gives null for a null object, so a node without
    // one ends here as false.
    const auto* label = qobject_cast<const QLabel*>(object);
    return label != nullptr && (!label->pixmap().isNull() ||
                                label->objectName().startsWith(QStringLiteral("lblAnzahl")) ||
                                label->objectName() == QStringLiteral("lblGesamtanzahl"));
}

// Every showing control of the window that must have a name and has none, by object name;
// `named` counts those that have one.
QStringList Nameless(QWidget& window, int& named) {
    QStringList nameless;
    // A std::function rather than auto, since the lambda has to call itself through the captured
    // variable.
    std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
        // Returning here skips the children too, so nothing below an invisible node is reported or
        // counted.
        if (node == nullptr || node->state().invisible) {
            return;
        }
        if (MustHaveName(node->object())) {
            // A name made only of spaces is treated as missing.
            if (node->text(QAccessible::Name).trimmed().isEmpty()) {
                nameless << node->object()->objectName();
            } else {
                ++named;
            }
        }
        for (int i = 0; i < node->childCount(); ++i) {
            visit(node->child(i));
        }
    };
    // The walk only adds to `named` and never resets it, so callers set it to 0 before each
    // window.
    visit(QAccessible::queryAccessibleInterface(&window));
    return nameless;
}

QString NameOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The name of the one showing control among the window's pictures whose name starts so.
QString ShowingName(TExerciseWindow& window, const QString& prefix) {
    // isVisibleTo asks whether the label would show once the window does, so hidden candidates of
    // a strip are passed over. The first match wins; without one the result is empty, which then
    // fails the caller's comparison.
    for (QLabel* label : window.ClientArea()->findChildren<QLabel*>()) {
        if (label->isVisibleTo(&window) && !label->pixmap().isNull() &&
            NameOf(label).startsWith(prefix)) {
            return NameOf(label);
        }
    }
    return {};
}

constexpr std::array kEntries{TMenuEntry::Frontalriss1, TMenuEntry::Frontalriss2,
                              TMenuEntry::Normalriss1, TMenuEntry::Normalriss2};

} // namespace

// Each data row builds its own windows, opens exercises through the menu and compares the names
// read through QAccessible with literal German texts, so a changed wording has to be changed here
// as well.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void everyControlIsNamed_data() {
        QTest::addColumn<int>("program");
        for (const TProgram& program : Programs()) {
            QTest::addRow("Kubrix%d", program.Number) << program.Number;
        }
    }

    void everyControlIsNamed() {
        QFETCH(int, program);
        TScriptedRandom random;
        TProgramWindows windows(DescriptionOf(program), PicturesOf(program), random, {1024, 768});
        windows.Menu().show();
        int named = 0;
        QCOMPARE(Nameless(windows.Menu(), named), QStringList());
        QCOMPARE(NameOf(&windows.Menu()), QStringLiteral("Kubrix %1").arg(program));
        QCOMPARE(NameOf(Control(windows.Menu(), QStringLiteral("imgStart"))),
                 QStringLiteral("Titelbild von Kubrix %1").arg(program));

        for (const TMenuEntry entry : kEntries) {
            TExerciseWindow& window = windows.Window(entry);
            // The scripted draws for the first body are queued before the menu opens the exercise
            // that uses them.
            random.Add(FirstBodyDraws(window.Description()));
            windows.Menu().Open(entry);
            // Reset per window, as the bound below holds for one window alone: with two strips it
            // is 2 + 3 * 2 + 3 = 11. It is a lower bound, so further named controls do no harm.
            named = 0;
            QCOMPARE(Nameless(window, named), QStringList());
            // Given pictures, a candidate per strip, two arrows per strip, OK, Neu, 3 counters.
            QVERIFY2(named >= 2 + 3 * static_cast<int>(window.Running()->Strips.size()) + 3,
                     qPrintable(QString::number(named)));
            QCOMPARE(NameOf(Control(window, QStringLiteral("lblAnzahlKoerper"))),
                     QStringLiteral("Verwendete Körper: 1"));
            QCOMPARE(NameOf(Control(window, QStringLiteral("lblGesamtanzahl"))),
                     QStringLiteral("Versuche insgesamt: 0"));
            window.close();
        }

        // The evaluation's gauges read their values.
        TfrmAuswertung& evaluation = windows.Evaluation();
        QString richtig;
        QString falsch;
        evaluation.SetPause([](std::chrono::milliseconds) {});
        // Run holds the test until the evaluation is closed, so the names are read from a timer
        // that fires meanwhile. Every 20 ms it looks for the close button; once that shows, it
        // stores both gauge names and ends the dialog with done(0).
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* button = evaluation.findChild<QPushButton*>(QStringLiteral("btnSchliessen"));
            if (button->isVisible()) {
                int evaluationNamed = 0;
                // A failing QCOMPARE returns from the lambda only. Both names then stay empty and
                // the dialog stays open for the next tick.
                QCOMPARE(Nameless(evaluation, evaluationNamed), QStringList());
                richtig = NameOf(evaluation.findChild<TGauge*>(QStringLiteral("Richtig")));
                falsch = NameOf(evaluation.findChild<TGauge*>(QStringLiteral("Falsch")));
                evaluation.done(0);
            }
        });
        poll.start(20);
        // Ends the dialog after 20 seconds if the poll never managed to; the empty names then fail
        // the comparisons below instead of the test hanging.
        QTimer::singleShot(20000, &evaluation, [&] { evaluation.done(0); });
        // 3 of 8 is 37.5 percent, expected as 38. The other share is expected as 62, so that both
        // add up to 100; rounding 62.5 on its own would give 63.
        evaluation.Run(1, 3, 8);
        QCOMPARE(richtig, QStringLiteral("Richtig: 38 Prozent"));
        QCOMPARE(falsch, QStringLiteral("Falsch: 62 Prozent"));
    }

    // The names follow every step: the stepped strip's picture says its new place, of as many
    // as the strip has.
    void namesFollowTheSteps_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<TMenuEntry>("entry");
        QTest::addColumn<QString>("button");
        QTest::addColumn<TViewKind>("strip");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // The rows cover both directions and both kinds of button name: a right arrow takes
        // picture 2 to 3, a left arrow 2 to 1, and the last row's button carries no strip number.
        QTest::newRow("Kubrix1 Aufriss")
            << 1 << TMenuEntry::Normalriss1 << "btnRechts2" << TViewKind::vkAufriss << 2 << 3;
        QTest::newRow("Kubrix2 Grundriss")
            << 2 << TMenuEntry::Normalriss1 << "btnLinks1" << TViewKind::vkGrundriss << 2 << 1;
        QTest::newRow("Kubrix3 Frontalriss")
            << 3 << TMenuEntry::Frontalriss2 << "btnRechts" << TViewKind::vkFrontalriss << 2 << 3;
    }

    void namesFollowTheSteps() {
        QFETCH(int, program);
        QFETCH(TMenuEntry, entry);
        QFETCH(QString, button);
        QFETCH(TViewKind, strip);
        QFETCH(int, before);
        QFETCH(int, after);
        TScriptedRandom random;
        TProgramWindows windows(DescriptionOf(program), PicturesOf(program), random, {1024, 768});
        TExerciseWindow& window = windows.Window(entry);
        random.Add(FirstBodyDraws(window.Description()));
        windows.Menu().Open(entry);
        const std::vector<TSelector>& selectors = window.Running()->Config.Selectors;
        // The strip is looked up by its view, not by position, because its place among the
        // selectors may differ between exercises; its CandidateCount supplies the total in the
        // expected name.
        const auto selector =
            std::find_if(selectors.begin(), selectors.end(),
                         [&](const TSelector& candidate) { return candidate.ViewKind == strip; });
        // Must come before the first call of `name`, which dereferences the iterator.
        QVERIFY(selector != selectors.end());
        const QString label = QString::fromUtf8(ViewKindLabel(strip));
        const auto name = [&](int picture) {
            return QStringLiteral("%1, Bild %2 von %3")
                .arg(label)
                .arg(picture)
                .arg(selector->CandidateCount);
        };
        // The comma belongs to the prefix, so a name that merely begins with the same word does
        // not match.
        QCOMPARE(ShowingName(window, label + ","), name(before));
        // The part before the first colon must be the strip's label, which tells a listener which
        // strip the arrow moves.
        QCOMPARE(NameOf(Control(window, button)).section(QLatin1Char(':'), 0, 0), label);
        // The click is handled before mouseClick returns, so the new name can be read without
        // waiting.
        QTest::mouseClick(qobject_cast<QPushButton*>(Control(window, button)), Qt::LeftButton);
        QCOMPARE(ShowingName(window, label + ","), name(after));
        window.close();
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
