/*
 * Creates the windows of one program and connects them through shared objects: the exercise state,
 * the globals and the picture lists. The menu stores the chosen difficulty in the globals before
 * an exercise opens, and each exercise window gets a callback that hands its counts to the
 * evaluation window.
 */
#include "program1/windows/Kubrix1Program.h"

#include "program1/exercises/Kubrix1Exercises.h"

#include <stdexcept>
#include <string>

namespace kubrix::program1 {

namespace {

// Entry 0 is the exercise found for 1, entry 1 the one found for 2. A missing exercise throws
// here, so the window constructors receive two non-null pointers.
std::array<const TExerciseConfig*, 2> Configs(const char* windowClass) {
    const std::array<const TExerciseConfig*, 2> configs{FindKubrix1Exercise(windowClass, 1),
                                                        FindKubrix1Exercise(windowClass, 2)};
    if (configs[0] == nullptr || configs[1] == nullptr) {
        throw std::logic_error(std::string("no Kubrix1 exercise for ") + windowClass);
    }
    return configs;
}

} // namespace

TKubrix1Program::TKubrix1Program(const TPictureCatalog& pictures, QSize screen,
                                 IRandomSource& random)
    : state_(random) {
    menu_ = std::make_unique<TfrmMenu>(
        TMenuRow{QStringLiteral("Frontalriss"), QStringLiteral("Normalriss")}, pictures);
    globals_.MaximizeOn800x600 = IsScreen800x600(screen);
    if (globals_.MaximizeOn800x600) {
        menu_->setWindowState(Qt::WindowMaximized);
    }
    evaluation_ = std::make_unique<TfrmAuswertung>(1, menu_.get());
    frontalriss_ = std::make_unique<TfrmKX1Fr>(Configs("TfrmKX1Fr"), pictures, state_, menu_.get(),
                                               globals_, lists_);
    normalriss_ = std::make_unique<TfrmKX1Gr>(Configs("TfrmKX1Gr"), pictures, state_, menu_.get(),
                                              globals_, lists_);
    // The store's constructor fills lists_, so the lists are still empty while the exercise
    // windows above are being constructed.
    store_ = std::make_unique<TfrmBilder>(pictures, lists_);

    for (TExerciseWindow* window :
         std::initializer_list<TExerciseWindow*>{frontalriss_.get(), normalriss_.get()}) {
        window->SetEvaluation([this](const TExerciseState& closing) {
            evaluation_->Run(closing.BodiesUsed(), closing.CorrectAnswers(),
                             closing.TotalAttempts());
        });
    }
    // Each window stands here twice because it serves two difficulties; the number passed to the
    // callback below tells the two entries apart.
    menu_->SetExercises(
        {frontalriss_.get(), frontalriss_.get(), normalriss_.get(), normalriss_.get()});
    menu_->SetBeforeOpen([this](int difficulty) { globals_.SelectedDifficulty = difficulty; });
}

TKubrix1Program::~TKubrix1Program() = default;

} // namespace kubrix::program1
