#pragma once

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>

// Reports the first paint of a window on stdout ("shown" and the process's peak resident
// memory in KiB) and ends the program: the start-up probes are timed by the driver from
// process start until that line arrives.
class TFirstPaint : public QObject {
public:
    explicit TFirstPaint(QWidget& window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            std::printf("shown %lld\n", PeakKiB());
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // VmHWM of Linux's /proc/self/status; 0 where there is none.
    static long long PeakKiB() {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmHWM:")) {
                    return line.mid(6).trimmed().split(' ').first().toLongLong();
                }
            }
        }
        return 0;
    }

    bool reported_ = false;
};
