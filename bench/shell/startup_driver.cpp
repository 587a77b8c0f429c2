// Time from process start until the first paint of the Kubrix2 menu window, beside the same
// time for a minimal Qt Widgets window, both started alternately in the same run.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Milliseconds until the probe reports its first paint, or -1.
double TimeToFirstPaint(const QString& probe, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(probe, {});
    while (process.waitForReadyRead(10000)) {
        if (process.readAllStandardOutput().contains("shown")) {
            const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            process.waitForFinished(10000);
            return ms;
        }
    }
    process.kill();
    process.waitForFinished();
    return -1;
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

    std::vector<double> kubrix2;
    std::vector<double> minimal;
    for (int run = 0; run < kRuns; ++run) {
        const double k = TimeToFirstPaint(KUBRIX2_PROBE, environment);
        const double m = TimeToFirstPaint(MINIMAL_PROBE, environment);
        if (k < 0 || m < 0) {
            std::fprintf(stderr, "a probe never showed its window\n");
            return 1;
        }
        kubrix2.push_back(k);
        minimal.push_back(m);
    }
    const double k = Median(kubrix2);
    const double m = Median(minimal);
    std::printf("platform %s, %d runs each, median time from process start to first paint\n",
                qPrintable(environment.value("QT_QPA_PLATFORM", "(default)")), kRuns);
    std::printf("  Kubrix2 menu window:   %8.1f ms\n", k);
    std::printf("  minimal Qt window:     %8.1f ms (reference)\n", m);
    std::printf("  ratio:                 %8.2f\n", k / m);
    return 0;
}
