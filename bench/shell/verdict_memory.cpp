// Memory of the verdict boxes: what 1,000 exercises of Kubrix2 in which each confirmation shows
// its verdict box (answered at once) add, beside 1,000 exercises worked without a confirmation, in
// the same process and window. Each is measured over a first and a next 1,000: a cache that fills
// once grows in the first only, memory kept per verdict in both. The resident set is split into
// anonymous pages (the heap's; a page once touched stays resident after its blocks are freed) and
// file-backed ones (library code read in the first time a path of it runs).
#include "engine/rules/Random.h"
#include "program2/description/Kubrix2Description.h"
#include "program2/pictures/Kubrix2Pictures.h"
#include "shell/windows/ProgramEntry.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <malloc.h>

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
    double HeapKb; // in use by the program's allocations
    double AnonKb; // resident, anonymous
    double FileKb; // resident, file-backed

    TMemory operator-(const TMemory& other) const {
        return {HeapKb - other.HeapKb, AnonKb - other.AnonKb, FileKb - other.FileKb};
    }
};

// A field of /proc/self/status in kB ("RssAnon:    13320 kB"), 0 where it is missing.
double StatusKb(const QByteArray& status, const QByteArray& field) {
    const qsizetype at = status.indexOf("\n" + field + ":");
    if (at < 0) {
        return 0;
    }
    const qsizetype start = at + field.size() + 2;
    return status.mid(start, status.indexOf('\n', start) - start)
        .replace("kB", "")
        .trimmed()
        .toDouble();
}

TMemory Memory() {
    malloc_trim(0);
    QFile file(QStringLiteral("/proc/self/status"));
    const QByteArray status = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return {static_cast<double>(mallinfo2().uordblks) / 1024.0, StatusKb(status, "RssAnon"),
            StatusKb(status, "RssFile")};
}

struct TGrowth {
    TMemory First;
    TMemory Next;
};

// Growth over a first and a next kExercises runs of `exercise`, after a warm-up.
TGrowth Growth(const std::function<void()>& exercise) {
    const auto run = [&](int times) {
        for (int i = 0; i < times; ++i) {
            exercise();
        }
    };
    run(kWarmUp);
    const TMemory start = Memory();
    run(kExercises);
    const TMemory middle = Memory();
    run(kExercises);
    return {middle - start, Memory() - middle};
}

void Print(const char* what, const TMemory& growth) {
    std::printf("  %-44s heap %6.1f kB, resident %5.0f kB (anonymous %4.0f, file-backed %4.0f)\n",
                what, growth.HeapKb, growth.AnonKb + growth.FileKb, growth.AnonKb, growth.FileKb);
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
    const TGrowth withVerdicts = Growth([&] {
        if (ok->isEnabled()) {
            ok->click();
        }
        (next->isEnabled() ? next : right)->click();
        QCoreApplication::processEvents();
    });
    // The same window worked without confirming: steps only.
    const TGrowth withoutVerdicts = Growth([&] {
        if (right->isEnabled()) {
            right->click();
        }
        QCoreApplication::processEvents();
    });
    std::printf("grown over %d exercises of Kubrix2, after %d to warm up:\n", kExercises, kWarmUp);
    Print("with a verdict box each, the first ones:", withVerdicts.First);
    Print("with a verdict box each, the next ones:", withVerdicts.Next);
    Print("reference, without a confirmation, first:", withoutVerdicts.First);
    Print("reference, without a confirmation, next:", withoutVerdicts.Next);
    return 0;
}
