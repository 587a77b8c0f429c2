#include "ProgramEntry.h"

#include "Auswertung.h"
#include "ExerciseWindow.h"
#include "Random.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace kubrix {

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
    // The menu window ends the program; the exercise windows it hides behind do not count.
    QApplication::setQuitOnLastWindowClosed(false);

    const TPictureCatalog pictures(program.Pictures);
    TfrmMenu menu(program.Menu, pictures);
    TExerciseState state(ProgramRandom()); // seeds the program's generator, once
    TfrmAuswertung evaluation(program.Program, &menu);

    std::vector<std::unique_ptr<TExerciseWindow>> windows;
    std::array<TExerciseWindow*, 4> entries{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto& window = windows.emplace_back(std::make_unique<TExerciseWindow>(
            program.Windows[i], *program.Configs[i], pictures, state, &menu));
        window->SetEvaluation([&evaluation](const TExerciseState& closing) {
            evaluation.Run(closing.BodiesUsed(), closing.CorrectAnswers(), closing.TotalAttempts());
        });
        entries[i] = window.get();
    }
    menu.SetExercises(entries);
    QObject::connect(&menu, &TfrmMenu::Closed, &application, &QApplication::quit);

    menu.show();
    return QApplication::exec();
}

} // namespace kubrix
