#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace kubrix::test {

// Answers modal windows from a timer while the code under test blocks in their event loop.
// Every window that `matches` is handed to `answer` once, which must close it. A test reads
// Count() afterwards: a window that never came leaves it at 0, and the test fails on that
// instead of hanging.
class TModalAnswerer : public QObject {
public:
    using TMatch = std::function<bool(QWidget*)>;
    using TAnswer = std::function<void(QWidget*)>;

    TModalAnswerer(TMatch match, TAnswer answer);

    int Count() const { return count_; }

private:
    void Poll();

    TMatch match_;
    TAnswer answer_;
    QTimer timer_;
    QPointer<QWidget> last_;
    int count_ = 0;
};

struct TBoxRecord {
    QString Title;
    QMessageBox::Icon Icon;
    QString Text;
    QStringList Buttons;
    bool WaitCursor; // the hourglass was still up while the box showed
};

// Answers every message box with its first button, or the one captioned `press`, after
// recording it and running `whileOpen` (to look at the window behind the box while the box is
// still open).
class TMessageBoxAnswerer {
public:
    explicit TMessageBoxAnswerer(std::function<void()> whileOpen = {}, const QString& press = {});

    const std::vector<TBoxRecord>& Boxes() const { return boxes_; }

private:
    std::vector<TBoxRecord> boxes_;
    std::function<void()> whileOpen_;
    TModalAnswerer answerer_;
};

} // namespace kubrix::test
