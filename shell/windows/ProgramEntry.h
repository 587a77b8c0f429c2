#pragma once

#include "ExerciseConfig.h"
#include "MenuWindow.h"
#include "PictureCatalog.h"
#include "WindowTable.h"

#include <span>

class QApplication;

namespace kubrix {

// One program whose menu entries each open a window of their own (Kubrix2, Kubrix3).
struct TProgramDefinition {
    int Program;
    TMenuRow Menu;
    std::span<const TPictureEntry> Pictures;
    // In menu order: Frontalrisse 1 and 2, Normalrisse 1 and 2; Configs[i] belongs to Windows[i].
    std::span<const TExerciseWindowTable, 4> Windows;
    std::span<const TExerciseConfig* const, 4> Configs;
};

// Qt's own German texts for its standard dialogs ("Abbrechen", "Speichern").
void InstallGermanTranslations(QApplication& application);

// Creates the windows (menu, evaluation, the exercise windows in menu order), shows the menu
// and runs until it closes. The command line is not read; only the executable's name is
// passed on, for the platform.
int RunProgram(const char* executable, const TProgramDefinition& program);

} // namespace kubrix
