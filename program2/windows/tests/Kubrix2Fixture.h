#pragma once

#include "engine/rules/tests/ScriptedRandom.h"
#include "shell/windows/ProgramEntry.h"
#include "shell/windows/testing/SyntheticPictures.h"

#include <QSize>
#include <QString>

namespace kubrix::test {

// The sizes Kubrix2's pictures have, for the synthetic pictures that stand in for them.
QSize Kubrix2PictureSize(const QString& windowClass, const QString& name);

// Kubrix2's windows as its program entry creates them, on synthetic pictures and with
// scripted draws.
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

} // namespace kubrix::test
