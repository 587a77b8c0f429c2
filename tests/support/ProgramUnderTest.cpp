#include "tests/support/ProgramUnderTest.h"

#include <QGuiApplication>
#include <QScreen>

namespace kubrix::test {

TProgramUnderTest::TProgramUnderTest(int program, IRandomSource& random, bool keyboard,
                                     bool bodyView)
    : TProgramWindows(DescriptionOf(program), PicturesOf(program), random,
                      QGuiApplication::primaryScreen()->size(), keyboard,
                      bodyView ? std::optional(BodiesOf(program)) : std::nullopt) {}

QString ExecutableOf(int program) {
    return QStringLiteral(KUBRIX_BINARY_DIR "/program%1/kubrix%1").arg(program);
}

} // namespace kubrix::test
