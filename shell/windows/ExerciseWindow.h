#pragma once

#include "engine/rules/ExerciseState.h"
#include "shell/export/WindowExport.h"
#include "shell/pictures/PictureCatalog.h"
#include "shell/windows/WindowTable.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QMenuBar;
class QPushButton;

namespace kubrix {

// The common exercise window: built from the window's table and its family's layout, it
// forwards clicks to the exercise state and afterwards shows exactly what the state says.
class TExerciseWindow : public QDialog {
    Q_OBJECT

public:
    // Shows the evaluation modally for the state being closed.
    using TEvaluationRunner = std::function<void(const TExerciseState&)>;

    TExerciseWindow(const TExerciseWindowTable& table, const TExerciseConfig& config,
                    const TPictureCatalog& pictures, TExerciseState& state, QWidget* mainWindow);

    void SetEvaluation(TEvaluationRunner runner) { evaluation_ = std::move(runner); }

    // Starts a fresh exercise and shows the window modally. Returns at once; finished() tells
    // when the window has been closed, whichever way.
    void Open();

    // The area below the menu bar, designed as 792 x 554; it grows and shrinks with the window.
    QWidget* ClientArea() const { return client_; }
    QMenuBar* MainMenu() const { return menuBar_; }
    const TExerciseWindowTable& Table() const { return table_; }
    // Print and save ("&Drucken", "Speichern (*.&JPG)"); tests replace its dialogs.
    TWindowExport& Export() { return *export_; }

protected:
    // Runs at every opening before Start; yields the configuration to start.
    virtual const TExerciseConfig& Prepare() { return config_; }

    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildMenu();
    void BuildControls(const TPictureCatalog& pictures);
    QLabel* AddPicture(const TPicturePlace& place, const TPictureCatalog& pictures);
    void AddArrows(const TPictureCatalog& pictures);
    QPushButton* AddArrow(const QString& name, QPoint topLeft, const TPictureCatalog& pictures);
    void PlaceFirstTime();
    void MakePixmaps();

    void StepClick(int strip, TDirection direction);
    void btnOkClick();
    void btnNeuClick();
    void SchliessenClick();
    void Render();

    const TExerciseWindowTable& table_;
    const TExerciseConfig& config_;
    TExerciseState& state_;
    QWidget* mainWindow_;
    TEvaluationRunner evaluation_;
    const TExerciseConfig* running_ = nullptr; // the configuration of the last Start
    bool placed_ = false;

    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    QLabel* lblAnzahlKoerper_ = nullptr;
    QLabel* lblAnzahlVersuche_ = nullptr;
    QLabel* lblGesamtanzahl_ = nullptr;
    QLabel* lblText1_ = nullptr;
    QLabel* lblText2_ = nullptr;
    QPushButton* btnNeu_ = nullptr;
    QPushButton* btnOk_ = nullptr;
    std::unique_ptr<TWindowExport> export_;
    std::vector<QPushButton*> arrows_;
    std::vector<std::vector<QLabel*>> given_;      // [body - 1]
    std::vector<std::vector<QLabel*>> candidates_; // [strip][candidate - 1]
    // Picture controls whose pixmaps are made at the first opening: making those of every
    // window at start would more than double the program's start-up time.
    std::vector<std::pair<QLabel*, const QImage*>> withoutPixmap_;
};

} // namespace kubrix
