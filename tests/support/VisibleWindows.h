#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>

namespace kubrix::test {

// The visible windows of a process, once one shows, or none when none shows within the time
// given. xdotool's search ends with an X error when a window it looks at vanishes meanwhile, as
// those of a program just ended do: it is asked again.
inline QStringList VisibleWindowsOf(qint64 pid, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--all"),
                      QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                      QString::number(pid)});
        if (search.waitForFinished(static_cast<int>(deadline.remainingTime())) &&
            search.exitCode() == 0) {
            return QString::fromUtf8(search.readAllStandardOutput())
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }
        search.kill();
        search.waitForFinished();
        QThread::msleep(100);
    }
    return {};
}

} // namespace kubrix::test
