#pragma once

#include "shell/description/ProgramDescription.h"
#include "shell/pictures/PictureCatalog.h"

#include <QMainWindow>
#include <vector>

namespace kubrix {

class TExerciseWindow;

// The main window: start picture, version, credit line and the menu that opens the exercises.
class TfrmMenu : public QMainWindow {
    Q_OBJECT

public:
    // The description must outlive the window.
    TfrmMenu(const TProgramDescription& program, const TPictureCatalog& pictures);

    // The program's exercise windows, as its description orders them; they are created after
    // the menu window, so they are handed in afterwards.
    void SetExercises(const std::vector<TExerciseWindow*>& windows);

    // Hides the menu and opens the entry's exercise.
    void Open(TMenuEntry entry);

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildClientArea(const TPictureCatalog& pictures);

    const TProgramDescription& program_;
    std::vector<TExerciseWindow*> windows_;
};

} // namespace kubrix
