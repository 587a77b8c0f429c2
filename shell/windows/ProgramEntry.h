#pragma once

#include "engine/rules/ExerciseState.h"
#include "engine/rules/Random.h"
#include "shell/description/ProgramDescription.h"
#include "shell/pictures/PictureCatalog.h"
#include "shell/review/AnswerReview.h"
#include "shell/windows/Auswertung.h"
#include "shell/windows/ExerciseWindow.h"
#include "shell/windows/MenuWindow.h"

#include <QSize>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QApplication;

namespace kubrix {

// All windows of a program, created once in their order (menu, evaluation, the exercise
// windows as the description lists them) and wired together; they live as long as this
// object.
class TProgramWindows {
public:
    // The description must outlive the windows. screen: the screen's size in pixels, read once
    // at start. keyboard: the exercise windows are worked with the keyboard (--tastatur).
    // bodies: the program's catalogue text, which must outlive the windows; with it the
    // exercise windows offer "Körper ansehen", without it (--ohne-koerper) they do not.
    TProgramWindows(const TProgramDescription& program, std::span<const TPictureEntry> pictures,
                    IRandomSource& random, QSize screen, bool keyboard = false,
                    std::optional<std::string_view> bodies = std::nullopt);

    TfrmMenu& Menu() { return menu_; }
    TfrmAuswertung& Evaluation() { return evaluation_; }
    TExerciseState& State() { return state_; }
    const TPictureCatalog& Pictures() const { return pictures_; }
    // The window a submenu entry opens.
    TExerciseWindow& Window(TMenuEntry entry);
    // Whether the windows open maximised (program 1 on a screen of exactly 800 x 600).
    bool MaximizeOn800x600() const { return maximizeOn800x600_; }

private:
    void ShowBody(TExerciseWindow& window);

    const TProgramDescription& program_;
    TPictureCatalog pictures_;
    std::optional<TBodyShelf> bodies_;
    bool maximizeOn800x600_;
    TfrmMenu menu_;
    TExerciseState state_;
    TfrmAuswertung evaluation_;
    std::vector<std::unique_ptr<TExerciseWindow>> windows_;
};

// Qt's own German texts for its standard dialogs ("Abbrechen", "Speichern").
void InstallGermanTranslations(QApplication& application);

// Creates the program's windows, shows the menu and runs until the menu window closes. Of the
// command line only "--tastatur" and "--ohne-koerper" are read, beside the school's settings;
// only the executable's name is passed on, for the platform. bodies: the program's catalogue
// text, for the body view.
int RunProgram(int argc, char** argv, const TProgramDescription& program,
               std::span<const TPictureEntry> pictures, std::string_view bodies);

} // namespace kubrix
