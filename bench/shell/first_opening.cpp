// Time of an exercise window's first opening (every window of every program, real pictures):
// from the menu's call until the window has been painted, at display scales 1.5, 2 and 3 beside
// scale 1 (the reference), where the pictures are not drawn again. Each program and scale runs in
// a process of its own, as a scale holds for a whole process; the runs alternate.
#include "engine/rules/Random.h"
#include "programs/ProgramPictures.h"
#include "programs/Programs.h"
#include "shell/windows/ProgramEntry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>
#include <vector>

namespace {

constexpr kubrix::TMenuEntry kEntries[] = {
    kubrix::TMenuEntry::Frontalriss1, kubrix::TMenuEntry::Frontalriss2,
    kubrix::TMenuEntry::Normalriss1, kubrix::TMenuEntry::Normalriss2};

// In a process of its own: each window of program `number` opened for the first time, by the
// first menu entry that opens it; one line each, its class and the microseconds.
int Probe(int argc, char** argv, int number) {
    QApplication application(argc, argv);
    kubrix::TMersenneRandom random(1);
    kubrix::TProgramWindows windows(kubrix::DescriptionOf(number), kubrix::PicturesOf(number),
                                    random, {1024, 768});
    std::set<const kubrix::TExerciseWindow*> opened;
    for (const kubrix::TMenuEntry entry : kEntries) {
        kubrix::TExerciseWindow& exercise = windows.Window(entry);
        if (!opened.insert(&exercise).second) {
            continue;
        }
        QElapsedTimer timer;
        timer.start();
        windows.Menu().Open(entry);
        if (!QTest::qWaitForWindowExposed(&exercise)) {
            std::fprintf(stderr, "the exercise window was never shown\n");
            return 1;
        }
        exercise.repaint();
        const double microseconds = static_cast<double>(timer.nsecsElapsed()) / 1e3;
        std::printf("%s %.0f\n", exercise.Description().WindowClass.c_str(), microseconds);
        exercise.close();
    }
    return 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

using TTimes = std::map<QString, std::map<QString, std::vector<double>>>; // window, scale, ms

// One probe of program `number` at `scale`, its figures added to `times`; false when it failed.
bool RunProbe(const char* self, int number, const QString& scale, TTimes& times) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", scale);
    probe.setProcessEnvironment(environment);
    probe.start(QString::fromLocal8Bit(self), {"--probe", QString::number(number)});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0) {
        return false;
    }
    for (const QByteArray& line : probe.readAllStandardOutput().trimmed().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2) {
            times[QString::fromLatin1(fields[0])][scale].push_back(fields[1].toDouble() / 1e3);
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc > 2 && std::string_view(argv[1]) == "--probe") {
        return Probe(argc, argv, std::atoi(argv[2]));
    }
    constexpr int kRuns = 9;
    const std::vector<QString> scales{"1", "1.5", "2", "3"};
    std::printf("first opening until painted, median of %d processes per scale, ms\n", kRuns);
    for (const kubrix::TProgram& program : kubrix::Programs()) {
        TTimes times;
        for (int run = 0; run < kRuns; ++run) {
            for (const QString& scale : scales) {
                if (!RunProbe(argv[0], program.Number, scale, times)) {
                    std::fprintf(stderr, "the probe of Kubrix%d at scale %s failed\n",
                                 program.Number, qPrintable(scale));
                    return 1;
                }
            }
        }
        QString slowest;
        for (const auto& [window, perScale] : times) {
            if (slowest.isEmpty() || Median(perScale.at("1")) > Median(times[slowest].at("1"))) {
                slowest = window;
            }
        }
        for (const auto& [window, perScale] : times) {
            const double reference = Median(perScale.at("1"));
            std::printf("  Kubrix%d %s scale 1:    %7.1f ms (reference)%s\n", program.Number,
                        qPrintable(window), reference,
                        window == slowest ? ", the program's slowest" : "");
            for (const QString& scale : scales) {
                if (scale != "1") {
                    const double at = Median(perScale.at(scale));
                    std::printf("  Kubrix%d %s scale %-4s %7.1f ms  ratio %.2f\n", program.Number,
                                qPrintable(window), qPrintable(scale + ":"), at, at / reference);
                }
            }
        }
    }
    return 0;
}
