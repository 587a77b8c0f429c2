#pragma once

#include "engine/rules/Random.h"
#include "programs/ProgramPictures.h"
#include "programs/Programs.h"
#include "shell/windows/ProgramEntry.h"

#include <QString>

namespace kubrix::test {

// One of the programs with every window its program entry creates, on its real pictures,
// drawing from the given generator, on a screen of the primary screen's size; keyboard: started
// with --tastatur; bodyView: offering "Körper ansehen", as when started without --ohne-koerper.
class TProgramUnderTest : public TProgramWindows {
public:
    TProgramUnderTest(int program, IRandomSource& random, bool keyboard = false,
                      bool bodyView = false);
};

// Steps every strip of the exercise window with its right arrow until it shows the candidate
// the current body accepts.
void StepToTheRightAnswer(const QWidget& window, const TExerciseState& state);

// The program's executable, built beside the tests.
QString ExecutableOf(int program);

} // namespace kubrix::test
