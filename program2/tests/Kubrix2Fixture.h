#pragma once

#include "engine/rules/tests/ScriptedRandom.h"
#include "shell/windows/ProgramEntry.h"
#include "shell/windows/testing/SyntheticPictures.h"

#include <QString>

namespace kubrix::test {

// Kubrix2's windows as its program entry creates them, on synthetic pictures of the sizes its
// description gives and with scripted draws.
class TKubrix2 {
public:
    TKubrix2();

    TExerciseWindow& Window(const QString& windowClass);
    TfrmMenu& Menu() { return windows_.Menu(); }
    TExerciseState& State() { return windows_.State(); }
    TfrmAuswertung& Evaluation() { return windows_.Evaluation(); }
    const TPictureCatalog& Pictures() const { return windows_.Pictures(); }

    TScriptedRandom Random;

private:
    TSyntheticPictures synthetic_;
    TProgramWindows windows_;
};

// Kubrix2's description of the window.
const TExerciseWindowDescription& Kubrix2Window(const QString& windowClass);

} // namespace kubrix::test
