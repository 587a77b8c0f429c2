#pragma once

#include "engine/rules/ExerciseConfig.h"
#include "engine/rules/ExerciseState.h"
#include "shell/evaluation/Auswertung.h"
#include "shell/pictures/PictureCatalog.h"
#include "shell/windows/ExerciseWindow.h"
#include "shell/windows/MenuWindow.h"
#include "shell/windows/WindowTable.h"

#include <memory>
#include <span>
#include <vector>

class QApplication;

namespace kubrix {

// One program whose menu entries each open a window of their own (Kubrix2, Kubrix3).
struct TProgramDefinition {
    int Program;
    TMenuRow Menu;
    std::span<const TPictureEntry> Pictures;
    // In menu order: Frontalrisse 1 and 2, Normalrisse 1 and 2; Configs[i] belongs to Windows[i].
    std::span<const TExerciseWindowTable, 4> Windows;
    std::array<const TExerciseConfig*, 4> Configs;
};

// All windows of a program, created once in their order (menu, evaluation, the exercise
// windows in menu order) and wired together; they live as long as this object.
class TProgramWindows {
public:
    TProgramWindows(const TProgramDefinition& program, IRandomSource& random);

    TfrmMenu& Menu() { return menu_; }
    TfrmAuswertung& Evaluation() { return evaluation_; }
    TExerciseState& State() { return state_; }
    const TPictureCatalog& Pictures() const { return pictures_; }
    // In menu order.
    TExerciseWindow& Window(std::size_t index) { return *windows_.at(index); }

private:
    TPictureCatalog pictures_;
    TfrmMenu menu_;
    TExerciseState state_;
    TfrmAuswertung evaluation_;
    std::vector<std::unique_ptr<TExerciseWindow>> windows_;
};

// Qt's own German texts for its standard dialogs ("Abbrechen", "Speichern").
void InstallGermanTranslations(QApplication& application);

// Creates the program's windows, shows the menu and runs until the menu window closes. The
// command line is not read; only the executable's name is passed on, for the platform.
int RunProgram(const char* executable, const TProgramDefinition& program);

} // namespace kubrix
