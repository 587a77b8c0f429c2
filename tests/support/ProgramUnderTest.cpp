#include "tests/support/ProgramUnderTest.h"

#include "program1/description/Kubrix1Description.h"
#include "program1/pictures/Kubrix1Pictures.h"
#include "program2/description/Kubrix2Description.h"
#include "program2/pictures/Kubrix2Pictures.h"
#include "program3/description/Kubrix3Description.h"
#include "program3/pictures/Kubrix3Pictures.h"

#include <QGuiApplication>
#include <QScreen>
#include <stdexcept>

namespace kubrix::test {

const TProgramDescription& DescriptionOf(int program) {
    switch (program) {
    case 1:
        return program1::Kubrix1Description();
    case 2:
        return program2::Kubrix2Description();
    case 3:
        return program3::Kubrix3Description();
    }
    throw std::invalid_argument("no program " + std::to_string(program));
}

std::span<const TPictureEntry> PicturesOf(int program) {
    switch (program) {
    case 1:
        return Kubrix1Pictures();
    case 2:
        return Kubrix2Pictures();
    case 3:
        return Kubrix3Pictures();
    }
    throw std::invalid_argument("no program " + std::to_string(program));
}

TProgramUnderTest::TProgramUnderTest(int program, IRandomSource& random, bool keyboard)
    : TProgramWindows(DescriptionOf(program), PicturesOf(program), random,
                      QGuiApplication::primaryScreen()->size(), keyboard) {}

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
