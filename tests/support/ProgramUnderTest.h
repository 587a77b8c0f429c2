#pragma once

#include "engine/rules/Random.h"
#include "shell/description/ProgramDescription.h"
#include "shell/windows/ProgramEntry.h"

#include <QString>
#include <span>

namespace kubrix::test {

// Program 1, 2 or 3 as its description says.
const TProgramDescription& DescriptionOf(int program);
// Its real pictures, as embedded in the program.
std::span<const TPictureEntry> PicturesOf(int program);

// One of the three programs with every window its program entry creates, on its real
// pictures, drawing from the given generator, on a screen of the primary screen's size; keyboard:
// started with --tastatur.
class TProgramUnderTest : public TProgramWindows {
public:
    TProgramUnderTest(int program, IRandomSource& random, bool keyboard = false);
};

// The program's executable, built beside the tests.
QString ExecutableOf(int program);

} // namespace kubrix::test
