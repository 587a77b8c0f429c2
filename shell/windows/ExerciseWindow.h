#pragma once

#include "engine/rules/ExerciseState.h"
#include "shell/description/ProgramDescription.h"
#include "shell/export/WindowExport.h"
#include "shell/pictures/PictureCatalog.h"

#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;

namespace kubrix {

class TDeviceScale;
class TLazyPictures;

// The common exercise window: built from its description and its program's look, it forwards
// clicks to the exercise state and afterwards shows exactly what the state says.
class TExerciseWindow : public QDialog {
    Q_OBJECT

public:
    // Shows the evaluation modally for the state being closed.
    using TEvaluationRunner = std::function<void(const TExerciseState&)>;

    // The description, look and pictures must outlive the window.
    TExerciseWindow(const TExerciseWindowDescription& description, const TProgramLook& look,
                    const TPictureCatalog& pictures, TExerciseState& state, QWidget* mainWindow);

    void SetEvaluation(TEvaluationRunner runner) { evaluation_ = std::move(runner); }
    // Whether every opening maximises the window (program 1 on a screen of 800 x 600).
    void SetMaximizeAtOpening(bool maximise) { maximizeAtOpening_ = maximise; }
    // For pupils without a mouse and for screen readers, set before the window is first shown:
    // the arrow buttons take the focus in reading order, Left and Right step the focused arrow's
    // strip, every focused button shows a clear frame, and an arrow's name tells the picture its
    // strip shows.
    void SetKeyboardMode(bool keyboard) { keyboardMode_ = keyboard; }
    // Set before the window is first shown: "Körper ansehen" (a button and a menu entry) opens
    // this once the current body has been confirmed; without it the window has neither.
    void SetBodyViewer(std::function<void()> open) { bodyViewer_ = std::move(open); }

    // Starts the exercise of setup `setup` afresh and shows the window modally. Returns at once;
    // finished() tells when the window has been closed, whichever way.
    void Open(std::size_t setup);

    const TExerciseWindowDescription& Description() const { return description_; }
    // The exercise of the last opening, nullptr before the first.
    const TExerciseSetup* Running() const { return running_; }
    // Every picture control of the last opening with the picture it shows, shown yet or not; a
    // control holds its picture from the time it is first shown (or drawn ahead).
    const std::vector<std::pair<QLabel*, TPictureRef>>& ShownPictures() const;
    // The area below the menu bar, designed as 792 x 554; it grows and shrinks with the window.
    QWidget* ClientArea();
    QMenuBar* MainMenu();
    // Print and save ("&Drucken", "Speichern (*.&JPG)"); tests replace its dialogs.
    TWindowExport& Export();

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void EnsureBuilt();
    void BuildMenu();
    void BuildControls();
    QLabel* AddPicture(const TPicturePlace& place);
    QPushButton* AddArrow(const std::string& name, QPoint topLeft);
    void SetUpKeyboard();
    void RenderForKeyboard(bool started);
    void ShowPictures(const TExerciseSetup& setup);
    std::vector<QLabel*> Controls(const std::vector<std::string>& names) const;

    void StepClick(int strip, TDirection direction);
    void btnOkClick();
    void btnNeuClick();
    void btnKoerperClick();
    void SchliessenClick();
    void Render();

    const TExerciseWindowDescription& description_;
    const TProgramLook& look_;
    const TPictureCatalog& pictures_;
    TExerciseState& state_;
    TEvaluationRunner evaluation_;
    std::function<void()> bodyViewer_;
    bool maximizeAtOpening_ = false;
    bool keyboardMode_ = false;
    const TExerciseSetup* running_ = nullptr;
    TLazyPictures* lazyPictures_;

    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    std::vector<QLabel*> counters_; // lblAnzahlKoerper, lblAnzahlVersuche, lblGesamtanzahl
    QLabel* lblText1_ = nullptr;
    QLabel* lblText2_ = nullptr;
    QPushButton* btnNeu_ = nullptr;
    QPushButton* btnOk_ = nullptr;
    QPushButton* btnKoerper_ = nullptr; // with a body viewer only
    QAction* koerper_ = nullptr;        // its menu entry
    std::unique_ptr<TWindowExport> export_;
    TDeviceScale* deviceScale_ = nullptr;
    // An arrow button and the strip and direction it steps.
    struct TArrow {
        QPushButton* Button;
        int Strip;
        TDirection Direction;
        TViewKind Kind;
    };
    std::vector<TArrow> arrows_;
    std::vector<QWidget*> readingOrder_; // keyboard mode: the buttons as Tab reaches them
    std::vector<QLabel*> backgrounds_;
    std::map<std::string, QLabel*> pictureControls_; // by name, backgrounds excluded
    std::vector<std::vector<QLabel*>> given_;        // of the running setup, [body - 1]
    std::vector<std::vector<QLabel*>> candidates_;   // of the running setup, [strip][c - 1]
};

} // namespace kubrix
