#include "shell/windows/ProgramEntry.h"

#include "engine/rules/Random.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kubrix {

TProgramWindows::TProgramWindows(const TProgramDefinition& program, IRandomSource& random)
    : pictures_(program.Pictures), menu_(program.Menu, pictures_), state_(random),
      evaluation_(program.Program, &menu_) {
    std::array<TExerciseWindow*, 4> entries{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto& window = windows_.emplace_back(std::make_unique<TExerciseWindow>(
            program.Windows[i], *program.Configs[i], pictures_, state_, &menu_));
        window->SetEvaluation([this](const TExerciseState& closing) {
            evaluation_.Run(closing.BodiesUsed(), closing.CorrectAnswers(),
                            closing.TotalAttempts());
        });
        entries[i] = window.get();
    }
    menu_.SetExercises(entries);
}

void InstallGermanTranslations(QApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

int RunProgram(const char* executable, const TProgramDefinition& program) {
    int argc = 1;
    char* argv[] = {const_cast<char*>(executable), nullptr};
    QApplication application(argc, argv);
    InstallGermanTranslations(application);
    // Only the menu window ends the program, not the moment it hides behind an exercise.
    QApplication::setQuitOnLastWindowClosed(false);

    // The program's one generator is seeded here, when the windows are created.
    TProgramWindows windows(program, ProgramRandom());
    QObject::connect(&windows.Menu(), &TfrmMenu::Closed, &application, &QApplication::quit);
    windows.Menu().show();
    return QApplication::exec();
}

} // namespace kubrix
