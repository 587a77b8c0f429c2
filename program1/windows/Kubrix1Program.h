#pragma once

#include "engine/rules/ExerciseState.h"
#include "engine/rules/Random.h"
#include "program1/windows/ExerciseWindows.h"
#include "program1/windows/Kubrix1Globals.h"
#include "program1/windows/PictureStore.h"
#include "shell/evaluation/Auswertung.h"
#include "shell/pictures/PictureCatalog.h"
#include "shell/windows/MenuWindow.h"

#include <QSize>
#include <memory>

namespace kubrix::program1 {

// Every window of Kubrix1, created once in the program's order: the menu, the evaluation, the
// two exercise windows and last the hidden picture store.
class TKubrix1Program {
public:
    // screen: the screen's size in pixels, read once here.
    TKubrix1Program(const TPictureCatalog& pictures, QSize screen, IRandomSource& random);
    ~TKubrix1Program();

    TfrmMenu& Menu() { return *menu_; }
    TfrmAuswertung& Evaluation() { return *evaluation_; }
    TfrmKX1Fr& Frontalriss() { return *frontalriss_; }
    TfrmKX1Gr& Normalriss() { return *normalriss_; }
    TfrmBilder& Store() { return *store_; }
    TExerciseState& State() { return state_; }
    const TKubrix1Globals& Globals() const { return globals_; }
    const TStoreLists& StoreLists() const { return lists_; }

private:
    TKubrix1Globals globals_;
    TStoreLists lists_;
    TExerciseState state_;
    std::unique_ptr<TfrmMenu> menu_;
    std::unique_ptr<TfrmAuswertung> evaluation_;
    std::unique_ptr<TfrmKX1Fr> frontalriss_;
    std::unique_ptr<TfrmKX1Gr> normalriss_;
    std::unique_ptr<TfrmBilder> store_;
};

} // namespace kubrix::program1
