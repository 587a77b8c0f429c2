/*
 * Takes a program from its command line to its exit code: options are read, the application is set
 * up, the windows are built and wired, and the event loop runs. The exercise windows share one
 * picture catalogue, one exercise state and one evaluation window, all held by TProgramWindows.
 * Members are built in the order of their declaration, so the menu exists before the evaluation
 * gets its address, and the exercise windows, declared last, are destroyed first.
 */
#include "shell/windows/ProgramEntry.h"

#include "shell/bodyview/KoerperWindow.h"
#include "shell/export/WindowExport.h"
#include "shell/font/DesignFont.h"
#include "shell/settings/SiteSettings.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <string_view>

namespace kubrix {

TProgramWindows::TProgramWindows(const TProgramDescription& program,
                                 std::span<const TPictureEntry> pictures, IRandomSource& random,
                                 QSize screen, bool keyboard,
                                 std::optional<std::string_view> bodies)
    : program_(program), pictures_(pictures),
      maximizeOn800x600_(program.MaximizeOn800x600 && screen == QSize(800, 600)),
      menu_(program, pictures_), state_(random), evaluation_(program.Look.Evaluation, &menu_) {
    if (maximizeOn800x600_) {
        menu_.setWindowState(Qt::WindowMaximized);
    }
    if (bodies) {
        bodies_.emplace(program, *bodies);
    }
    std::vector<TExerciseWindow*> windows;
    for (const TExerciseWindowDescription& description : program.Windows) {
        auto& window = windows_.emplace_back(std::make_unique<TExerciseWindow>(
            description, program.Look, pictures_, state_, &menu_));
        window->SetMaximizeAtOpening(maximizeOn800x600_);
        window->SetKeyboardMode(keyboard);
        if (bodies_) {
            // Captures the raw pointer, not the reference window: that refers to an element of
            // windows_, which moves when the vector grows, while the window itself stays put.
            window->SetBodyViewer([this, w = window.get()] { ShowBody(*w); });
        }
        window->SetEvaluation([this](const TExerciseState& closing) {
            evaluation_.Run(closing.BodiesUsed(), closing.CorrectAnswers(),
                            closing.TotalAttempts());
        });
        windows.push_back(window.get());
    }
    // The list keeps the description's order because the menu entries name their windows by index
    // into it.
    menu_.SetExercises(windows);
}

TExerciseWindow& TProgramWindows::Window(TMenuEntry entry) {
    // An index outside the list throws std::out_of_range here, whereas the menu's Open ignores it.
    return *windows_.at(program_.Menu[static_cast<std::size_t>(entry)].Window);
}

// Needs bodies_ to be filled and an exercise to be running, since both are dereferenced; the
// constructor sets this viewer only when bodies_ is there.
void TProgramWindows::ShowBody(TExerciseWindow& window) {
    std::vector<int> candidates;
    for (int s = 0; s < state_.StripCount(); ++s) {
        candidates.push_back(state_.Candidate(s));
    }
    const TAnswerReview review =
        ReviewAnswer(window.Description(), *window.Running(), state_.CurrentBody(), candidates);
    // exec() blocks until the dialog closes, so the local review outlives its use.
    TfrmKoerper koerper(review, *bodies_, pictures_, &window);
    koerper.exec();
}

void InstallGermanTranslations(QApplication& application) {
    // Owned by the application. If neither place has the file, it is not installed and Qt's texts
    // stay untranslated.
    auto* translator = new QTranslator(&application);
    // The Windows programs carry Qt's German texts inside; elsewhere they are Qt's own.
    if (translator->load(QStringLiteral("qtbase_de"), QStringLiteral(":/translations")) ||
        translator->load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

int RunProgram(int argc, char** argv, const TProgramDescription& program,
               std::span<const TPictureEntry> pictures, std::string_view bodies) {
    const TSiteSettings site = ReadSiteSettings();
    const TStartOptions options = StartOptions(argc, argv, site);
    SetConfiguredSaveFolder(site.SaveFolder);
    // QApplication keeps a reference to the count and uses the array, so both must live as long as
    // it does.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    // Created before the windows, so that it is also destroyed after them; widgets need a living
    // application.
    QApplication application(qtArgc, qtArgv);
    InstallGermanTranslations(application);
    InstallDesignFont();
    // Only the menu window ends the program, not the moment it hides behind an exercise.
    QApplication::setQuitOnLastWindowClosed(false);

    // The program's one generator is seeded here, when the windows are created; the screen's
    // size is read once, now.
    TProgramWindows windows(program, pictures, ProgramRandom(),
                            QGuiApplication::primaryScreen()->size(), options.Keyboard,
                            options.BodyView ? std::optional(bodies) : std::nullopt);
    // With quitting on the last closed window switched off, this connection is what ends exec().
    QObject::connect(&windows.Menu(), &TfrmMenu::Closed, &application, &QApplication::quit);
    windows.Menu().show();
    return QApplication::exec();
}

} // namespace kubrix
