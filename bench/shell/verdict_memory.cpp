// Memory of the verdict boxes: the heap in use grown over 1,000 exercises of Kubrix2 in which
// each confirmation shows its verdict box (answered at once), beside 1,000 exercises worked
// without a confirmation, in the same process and window.
#include "engine/rules/Random.h"
#include "program2/description/Kubrix2Description.h"
#include "program2/pictures/Kubrix2Pictures.h"
#include "shell/windows/ProgramEntry.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int kExercises = 1000;
constexpr int kWarmUp = 50;

// Closes every message box as soon as it shows, as a pupil's click would.
class TBoxCloser : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
            }
        }
        return false;
    }
};

struct TMemory {
    double HeapKb;     // in use by the program's allocations
    double ResidentKb; // the process's resident set, as a task manager shows it
};

TMemory Memory() {
    malloc_trim(0);
    long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        long size = 0;
        if (std::fscanf(statm, "%ld %ld", &size, &pages) != 2) {
            pages = 0;
        }
        std::fclose(statm);
    }
    return {static_cast<double>(mallinfo2().uordblks) / 1024.0,
            static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0};
}

// Growth over kExercises runs of `exercise`, after a warm-up.
TMemory Growth(const std::function<void()>& exercise) {
    for (int i = 0; i < kWarmUp; ++i) {
        exercise();
    }
    const TMemory before = Memory();
    for (int i = 0; i < kExercises; ++i) {
        exercise();
    }
    const TMemory after = Memory();
    return {after.HeapKb - before.HeapKb, after.ResidentKb - before.ResidentKb};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    TBoxCloser closer;
    application.installEventFilter(&closer);

    kubrix::TMersenneRandom random(1);
    kubrix::TProgramWindows windows(kubrix::program2::Kubrix2Description(),
                                    kubrix::Kubrix2Pictures(), random, {1024, 768});
    kubrix::TExerciseWindow& window = windows.Window(kubrix::TMenuEntry::Frontalriss1);
    window.Open(0);
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the exercise window was never shown\n");
        return 1;
    }
    const auto button = [&](const char* name) {
        return window.ClientArea()->findChild<QPushButton*>(QLatin1String(name));
    };
    QPushButton* ok = button("btnOk");
    QPushButton* next = button("btnNeu");
    QPushButton* right = button("btnRechts");

    // One exercise: confirm (a verdict box), step on after a wrong answer, draw the next body
    // after a right one.
    const TMemory withVerdicts = Growth([&] {
        if (ok->isEnabled()) {
            ok->click();
        }
        (next->isEnabled() ? next : right)->click();
        QCoreApplication::processEvents();
    });
    // The same window worked without confirming: steps only.
    const TMemory withoutVerdicts = Growth([&] {
        if (right->isEnabled()) {
            right->click();
        }
        QCoreApplication::processEvents();
    });
    std::printf("grown over %d exercises with a verdict box each: heap %.1f kB, resident %.1f kB\n",
                kExercises, withVerdicts.HeapKb, withVerdicts.ResidentKb);
    std::printf("reference, %d exercises without a confirmation:  heap %.1f kB, resident %.1f kB\n",
                kExercises, withoutVerdicts.HeapKb, withoutVerdicts.ResidentKb);
    return 0;
}
