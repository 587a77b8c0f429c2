// The body view at a display scale of 2 (unless QT_SCALE_FACTOR says otherwise): the time of
// one frame of the largest body of all programs while it turns, beside a repaint of a label of
// the same size showing an exercise picture; and opening the window after a wrong answer until
// its first paint, beside opening the verdict box the same way.
#include "engine/rules/Random.h"
#include "programs/ProgramPictures.h"
#include "programs/Programs.h"
#include "shell/bodyview/BodyCanvas.h"
#include "shell/bodyview/KoerperWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace kubrix;

namespace {

constexpr int kFrames = 300;
constexpr int kOpenings = 20;

double MedianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Median milliseconds of `frame` followed by a synchronous repaint of `widget`.
double FrameTime(QWidget& widget, const std::function<void()>& frame) {
    std::vector<double> times;
    for (int i = 0; i < kFrames; ++i) {
        QElapsedTimer timer;
        timer.start();
        frame();
        widget.repaint();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return MedianOf(times);
}

// Median milliseconds from making a window to its first paint on the screen.
double OpeningTime(const std::function<QWidget*()>& open) {
    std::vector<double> times;
    for (int i = 0; i < kOpenings; ++i) {
        QElapsedTimer timer;
        timer.start();
        QWidget* window = open();
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) {
            std::fprintf(stderr, "a window was never shown\n");
            std::exit(1);
        }
        window->repaint();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        delete window;
    }
    return MedianOf(times);
}

struct TLargest {
    int Program = 0;
    int Difficulty = 0;
    int Body = 0;
    std::size_t Cells = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        qputenv("QT_SCALE_FACTOR", "2");
    }
    QApplication application(argc, argv);

    // The largest body of all programs, by its cells.
    TLargest largest;
    for (const TProgram& program : Programs()) {
        const TBodyShelf shelf(program.Description(), BodiesOf(program.Number));
        for (const TLevel& level : program.Description().Levels) {
            for (int k = 1; k <= static_cast<int>(level.Bodies.size()); ++k) {
                const auto& cells = shelf.Body(level.Difficulty, k).Cells;
                const auto count = static_cast<std::size_t>(
                    std::count_if(cells.begin(), cells.end(),
                                  [](drawing::TCell c) { return c != drawing::TCell::Empty; }));
                if (count > largest.Cells) {
                    largest = {program.Number, level.Difficulty, k, count};
                }
            }
        }
    }
    const TProgramDescription& description = DescriptionOf(largest.Program);
    const TBodyShelf shelf(description, BodiesOf(largest.Program));
    const TPictureCatalog pictures(PicturesOf(largest.Program));

    // A wrong answer on the Frontalriss exercise of the body's level: two bodies, three views.
    const TExerciseWindowDescription* window = nullptr;
    const TExerciseSetup* setup = nullptr;
    for (const TExerciseWindowDescription& candidate : description.Windows) {
        for (const TExerciseSetup& each : candidate.Setups) {
            if (each.Config.Difficulty == largest.Difficulty &&
                each.Config.Selectors.front().ViewKind == TViewKind::vkFrontalriss) {
                window = &candidate;
                setup = &each;
            }
        }
    }
    const int other = largest.Body == 1 ? 2 : 1;
    const TAnswerReview review = ReviewAnswer(*window, *setup, largest.Body, std::vector{other});

    TfrmKoerper koerper(review, shelf, pictures, nullptr);
    koerper.show();
    if (!QTest::qWaitForWindowExposed(&koerper)) {
        std::fprintf(stderr, "the body view was never shown\n");
        return 1;
    }
    TBodyCanvas& canvas = *koerper.Canvases().front();
    const double frame = FrameTime(canvas, [&] { koerper.Turn().Turn(1, 0.3); });
    koerper.hide();

    QLabel picture;
    const TPictureRef frontalriss = setup->Pictures.front().second;
    picture.setPixmap(pictures.Pixmap(frontalriss, picture.devicePixelRatioF()));
    picture.resize(canvas.size());
    picture.show();
    if (!QTest::qWaitForWindowExposed(&picture)) {
        std::fprintf(stderr, "the picture was never shown\n");
        return 1;
    }
    const double pictureFrame = FrameTime(picture, [&] { picture.update(); });
    picture.hide();

    const double opening =
        OpeningTime([&] { return new TfrmKoerper(review, shelf, pictures, nullptr); });
    const double box = OpeningTime([] {
        auto* verdict =
            new QMessageBox(QMessageBox::Critical, QStringLiteral("Fehler"),
                            QStringLiteral("Deine Auswahl ist leider falsch !"), QMessageBox::Ok);
        return verdict;
    });

    std::printf("platform %s, device pixel ratio %.2f; Kubrix%d, difficulty %d, body %d (%zu "
                "cells), medians\n",
                qPrintable(QGuiApplication::platformName()), canvas.devicePixelRatioF(),
                largest.Program, largest.Difficulty, largest.Body, largest.Cells);
    std::printf("  body turned, one frame:       %8.2f ms (goal under 4 ms)\n", frame);
    std::printf("  exercise picture repainted:   %8.2f ms (reference)\n", pictureFrame);
    std::printf("  body view opened, first paint:%8.2f ms (goal under 100 ms)\n", opening);
    std::printf("  verdict box opened:           %8.2f ms (reference)\n", box);
    return 0;
}
