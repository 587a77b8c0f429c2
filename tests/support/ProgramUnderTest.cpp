#include "tests/support/ProgramUnderTest.h"

#include "program1/pictures/Kubrix1Pictures.h"
#include "program1/windows/Kubrix1Program.h"
#include "program2/pictures/Kubrix2Pictures.h"
#include "program2/windows/Kubrix2Windows.h"
#include "program3/pictures/Kubrix3Pictures.h"
#include "program3/windows/Kubrix3Windows.h"
#include "shell/windows/ProgramEntry.h"

#include <QGuiApplication>
#include <QScreen>
#include <stdexcept>

namespace kubrix::test {

struct TProgramUnderTest::TWindows {
    std::unique_ptr<TPictureCatalog> Kubrix1Pictures;
    std::unique_ptr<program1::TKubrix1Program> Kubrix1;
    std::unique_ptr<TProgramWindows> Common;
};

TProgramUnderTest::TProgramUnderTest(int program, IRandomSource& random)
    : program_(program), windows_(std::make_unique<TWindows>()) {
    switch (program) {
    case 1:
        windows_->Kubrix1Pictures = std::make_unique<TPictureCatalog>(Kubrix1Pictures());
        windows_->Kubrix1 = std::make_unique<program1::TKubrix1Program>(
            *windows_->Kubrix1Pictures, QGuiApplication::primaryScreen()->size(), random);
        break;
    case 2:
        windows_->Common =
            std::make_unique<TProgramWindows>(program2::Kubrix2Program(Kubrix2Pictures()), random);
        break;
    case 3:
        windows_->Common =
            std::make_unique<TProgramWindows>(program3::Kubrix3Program(Kubrix3Pictures()), random);
        break;
    default:
        throw std::invalid_argument("no program " + std::to_string(program));
    }
}

TProgramUnderTest::~TProgramUnderTest() = default;

TfrmMenu& TProgramUnderTest::Menu() {
    return windows_->Kubrix1 ? windows_->Kubrix1->Menu() : windows_->Common->Menu();
}

TfrmAuswertung& TProgramUnderTest::Evaluation() {
    return windows_->Kubrix1 ? windows_->Kubrix1->Evaluation() : windows_->Common->Evaluation();
}

const TExerciseState& TProgramUnderTest::State() {
    return windows_->Kubrix1 ? windows_->Kubrix1->State() : windows_->Common->State();
}

TExerciseWindow& TProgramUnderTest::Window(TMenuEntry entry) {
    const auto index = static_cast<std::size_t>(entry);
    if (windows_->Kubrix1) {
        if (index < 2) {
            return windows_->Kubrix1->Frontalriss();
        }
        return windows_->Kubrix1->Normalriss();
    }
    return windows_->Common->Window(index);
}

QString ExecutableOf(int program) {
    switch (program) {
    case 1:
        return QStringLiteral(KUBRIX1_EXECUTABLE);
    case 2:
        return QStringLiteral(KUBRIX2_EXECUTABLE);
    default:
        return QStringLiteral(KUBRIX3_EXECUTABLE);
    }
}

} // namespace kubrix::test
