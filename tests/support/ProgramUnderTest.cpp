/*
 * Builds a program's windows from its number alone, steps an exercise to its right answer by
 * clicking its buttons as a pupil would, and gives the path of a built executable.
 */
#include "tests/support/ProgramUnderTest.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace kubrix::test {

TProgramUnderTest::TProgramUnderTest(int program, IRandomSource& random, bool keyboard,
                                     bool bodyView)
    : TProgramWindows(DescriptionOf(program), PicturesOf(program), random,
                      QGuiApplication::primaryScreen()->size(), keyboard,
                      bodyView ? std::optional(BodiesOf(program)) : std::nullopt) {}

void StepToTheRightAnswer(const QWidget& window, const TExerciseState& state) {
    for (int strip = 0; strip < state.StripCount(); ++strip) {
        const TSelector& selector = state.Config().Selectors[static_cast<std::size_t>(strip)];
        // Suffix 0 means none: 0 finds "btnRechts", 2 finds "btnRechts2".
        const QString suffix =
            selector.ButtonSuffix == 0 ? QString() : QString::number(selector.ButtonSuffix);
        auto* rechts = window.findChild<QPushButton*>(QStringLiteral("btnRechts") + suffix);
        // mouseClick delivers its events before it returns, so the candidate read next reflects
        // the click; the loop ends only on a match.
        while (state.Candidate(strip) != selector.CorrectIndex(state.CurrentBody())) {
            QTest::mouseClick(rechts, Qt::LeftButton);
        }
    }
}

QString ExecutableOf(int program) {
    return QStringLiteral(KUBRIX_BINARY_DIR "/program%1/kubrix%1").arg(program);
}

} // namespace kubrix::test
