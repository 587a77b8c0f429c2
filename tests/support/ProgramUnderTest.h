#pragma once

#include "engine/rules/ExerciseState.h"
#include "engine/rules/Random.h"
#include "shell/windows/ExerciseWindow.h"
#include "shell/windows/MenuWindow.h"

#include <QString>
#include <memory>

namespace kubrix {
class TfrmAuswertung;
}

namespace kubrix::test {

// One of the three programs with every window its program entry creates, on its real
// pictures, drawing from the given generator.
class TProgramUnderTest {
public:
    TProgramUnderTest(int program, IRandomSource& random);
    ~TProgramUnderTest();

    int Program() const { return program_; }
    TfrmMenu& Menu();
    TfrmAuswertung& Evaluation();
    const TExerciseState& State();
    // The window the submenu entry opens.
    TExerciseWindow& Window(TMenuEntry entry);

private:
    struct TWindows;
    int program_;
    std::unique_ptr<TWindows> windows_;
};

// The program's executable, built beside the tests.
QString ExecutableOf(int program);

} // namespace kubrix::test
