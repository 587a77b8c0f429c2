// Time of an exercise window's first opening (TKX2GL and TKX2FL, real pictures): from the menu's
// call until the window has been painted, at display scales 1.5, 2 and 3 beside scale 1 (the
// reference), where the pictures are not drawn again. Each scale runs in a process of its own,
// as a scale holds for a whole process; the runs alternate.
#include "engine/rules/Random.h"
#include "program2/description/Kubrix2Description.h"
#include "program2/pictures/Kubrix2Pictures.h"
#include "shell/windows/ProgramEntry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

namespace {

constexpr std::array kWindows{kubrix::TMenuEntry::Normalriss1, kubrix::TMenuEntry::Frontalriss1};

// In a process of its own: microseconds of each window's first opening, one line each.
int Probe(int argc, char** argv) {
    QApplication application(argc, argv);
    kubrix::TMersenneRandom random(1);
    kubrix::TProgramWindows windows(kubrix::program2::Kubrix2Description(),
                                    kubrix::Kubrix2Pictures(), random, {1024, 768});
    for (const kubrix::TMenuEntry entry : kWindows) {
        kubrix::TExerciseWindow& exercise = windows.Window(entry);
        QElapsedTimer timer;
        timer.start();
        windows.Menu().Open(entry);
        if (!QTest::qWaitForWindowExposed(&exercise)) {
            std::fprintf(stderr, "the exercise window was never shown\n");
            return 1;
        }
        exercise.repaint();
        std::printf("%.0f\n", static_cast<double>(timer.nsecsElapsed()) / 1e3);
        exercise.close();
    }
    return 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc > 1 && std::string_view(argv[1]) == "--probe") {
        return Probe(argc, argv);
    }
    constexpr int kRuns = 9;
    const std::vector<QString> scales{"1", "1.5", "2", "3"};
    std::map<QString, std::vector<std::vector<double>>> times; // scale -> window -> runs
    for (int run = 0; run < kRuns; ++run) {
        for (const QString& scale : scales) {
            QProcess probe;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("QT_SCALE_FACTOR", scale);
            probe.setProcessEnvironment(environment);
            probe.start(QString::fromLocal8Bit(argv[0]), {"--probe"});
            if (!probe.waitForFinished(60000) || probe.exitCode() != 0) {
                std::fprintf(stderr, "the probe at scale %s failed\n", qPrintable(scale));
                return 1;
            }
            const QList<QByteArray> lines = probe.readAllStandardOutput().trimmed().split('\n');
            auto& perWindow = times[scale];
            perWindow.resize(kWindows.size());
            for (std::size_t i = 0; i < kWindows.size() && i < std::size_t(lines.size()); ++i) {
                perWindow[i].push_back(lines[static_cast<qsizetype>(i)].toDouble() / 1e3);
            }
        }
    }
    std::printf("first opening until painted, median of %d processes per scale, ms\n", kRuns);
    const char* names[] = {"TKX2GL", "TKX2FL"};
    for (std::size_t i = 0; i < kWindows.size(); ++i) {
        const double reference = Median(times["1"][i]);
        std::printf("  %s scale 1:   %7.1f ms (reference)\n", names[i], reference);
        for (const QString& scale : scales) {
            if (scale != "1") {
                const double at = Median(times[scale][i]);
                std::printf("  %s scale %-4s %7.1f ms  ratio %.2f\n", names[i],
                            qPrintable(scale + ":"), at, at / reference);
            }
        }
    }
    return 0;
}
