/*
 * Builds the program's windows for tests, with pictures generated from the same description that
 * the windows are made from. Kubrix2Synthetic covers the exercise windows and the start picture,
 * and the two lookups throw on an unknown window class, so that a misspelt name ends the test with
 * a clear message.
 */
#include "program2/tests/Kubrix2Fixture.h"

#include "program2/description/Kubrix2Description.h"
#include "shell/windows/DesignLook.h"
#include "shell/windows/testing/WindowProbe.h"

#include <stdexcept>

namespace kubrix::test {

namespace {

TSyntheticPictures Kubrix2Synthetic() {
    TSyntheticPictures pictures;
    for (const TExerciseWindowDescription& window : program2::Kubrix2Description().Windows) {
        AddWindowPictures(pictures, window);
    }
    pictures.AddStartPicture(ToQt(program2::Kubrix2Description().StartPicture.Size));
    return pictures;
}

} // namespace

const TExerciseWindowDescription& Kubrix2Window(const QString& windowClass) {
    for (const TExerciseWindowDescription& window : program2::Kubrix2Description().Windows) {
        if (QString::fromStdString(window.WindowClass) == windowClass) {
            return window;
        }
    }
    throw std::invalid_argument("no Kubrix2 window " + windowClass.toStdString());
}

// Members are built in the order of the class: Random and synthetic_ must exist before windows_,
// which receives both.
TKubrix2::TKubrix2()
    : synthetic_(Kubrix2Synthetic()),
      windows_(program2::Kubrix2Description(), synthetic_.Entries(), Random, QSize(1024, 768)) {
    // An empty pause keeps the evaluation from waiting in tests.
    Evaluation().SetPause([](std::chrono::milliseconds) {});
}

TExerciseWindow& TKubrix2::Window(const QString& windowClass) {
    for (const TMenuEntry entry : {TMenuEntry::Frontalriss1, TMenuEntry::Frontalriss2,
                                   TMenuEntry::Normalriss1, TMenuEntry::Normalriss2}) {
        TExerciseWindow& window = windows_.Window(entry);
        if (QString::fromStdString(window.Description().WindowClass) == windowClass) {
            return window;
        }
    }
    throw std::invalid_argument("no Kubrix2 window " + windowClass.toStdString());
}

} // namespace kubrix::test
