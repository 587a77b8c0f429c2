// Time from process start until the first paint of each program's menu window, and the peak
// memory until then, beside the same for a minimal Qt Widgets window (the reference) and for the
// same window with one line of text, which loads the fonts every program needs; the probes are
// started alternately in the same run. Start it on the display to measure (scripts/on-desktop).
#include "StartupProbes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct TStart {
    double Milliseconds = -1;
    double PeakMiB = 0;
};

// Until the probe reports its first paint; Milliseconds -1 when it never does.
TStart StartOnce(const QString& probe, const QStringList& arguments,
                 const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(probe, arguments);
    QByteArray output;
    while (process.waitForReadyRead(10000)) {
        output += process.readAllStandardOutput();
        if (output.contains("shown ") && output.endsWith('\n')) {
            const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            process.waitForFinished(10000);
            const QByteArray kib = output.mid(output.indexOf("shown ") + 6).trimmed();
            return {ms, kib.toDouble() / 1024};
        }
    }
    process.kill();
    process.waitForFinished();
    return {};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    constexpr int kRuns = 15;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains("DISPLAY") && !environment.contains("QT_QPA_PLATFORM")) {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    }
    struct TProbe {
        std::string Name;
        const char* Path;
        QStringList Arguments;
    };
    std::vector<TProbe> probes{{"minimal Qt window", MINIMAL_PROBE, {}},
                               {"with a line of text", MINIMAL_PROBE, {QStringLiteral("text")}}};
    for (const TProgramProbe& program : kProgramProbes) {
        probes.push_back({program.Name, program.Path, {}});
    }
    const std::size_t count = probes.size();
    std::vector<std::vector<double>> times(count);
    std::vector<std::vector<double>> peaks(count);
    for (int run = 0; run < kRuns; ++run) {
        for (std::size_t p = 0; p < count; ++p) {
            const TStart start = StartOnce(probes[p].Path, probes[p].Arguments, environment);
            if (start.Milliseconds < 0) {
                std::fprintf(stderr, "%s never showed its window\n", probes[p].Path);
                return 1;
            }
            times[p].push_back(start.Milliseconds);
            peaks[p].push_back(start.PeakMiB);
        }
    }
    std::printf("platform %s, %d runs each, medians from process start to the first paint\n",
                qPrintable(environment.value("QT_QPA_PLATFORM", "xcb")), kRuns);
    const double minimalMs = Median(times[0]);
    const double minimalMiB = Median(peaks[0]);
    std::printf("  %-19s %7.1f ms  %6.1f MiB peak (reference)\n", (probes[0].Name + ":").c_str(),
                minimalMs, minimalMiB);
    for (std::size_t p = 1; p < count; ++p) {
        const double ms = Median(times[p]);
        const double mib = Median(peaks[p]);
        std::printf("  %-19s %7.1f ms  %6.1f MiB peak   %.2fx, %+.1f MiB\n", probes[p].Name.c_str(),
                    ms, mib, ms / minimalMs, mib - minimalMiB);
    }
    return 0;
}
