#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <optional>

namespace kubrix::test {

// A Wine prefix of its own, made on construction and removed with every program in it on
// destruction; Windows programs run in it on the X display of the process (the desktop stage).
class TWine {
public:
    TWine();
    ~TWine();
    TWine(const TWine&) = delete;
    TWine& operator=(const TWine&) = delete;

    bool Ready() const { return ready_; }
    // Runs a Windows program (or Wine's own, such as "reg") to its end; its exit status, or -1
    // when it did not end in time.
    int Run(const QStringList& args, std::chrono::seconds timeout,
            const QStringList& environment = {});
    // Starts a program and leaves it running.
    void Start(const QStringList& args);
    // Ends every program running in the prefix.
    void EndPrograms();
    // The Unix path of a path on drive C: ("Program Files/Kubrix").
    QString DriveC(const QString& path) const;
    // The Windows path (drive Z:) of a Unix path.
    static QString WindowsPath(const QString& unixPath);
    QString Output() const { return output_; }

private:
    QProcessEnvironment Environment(const QStringList& extra) const;

    QTemporaryDir prefix_;
    bool ready_ = false;
    QString output_;
    std::vector<std::unique_ptr<QProcess>> started_;
};

// The X server's view of the windows, and the user's mouse and keyboard, through xdotool.
namespace x11 {

// The visible windows whose title matches the pattern (a regular expression), or whose class
// (a Wine program's is its executable's name) does.
QStringList WindowsNamed(const QString& pattern);
QStringList WindowsOfClass(const QString& pattern);
// Waits up to `timeout` for one visible window with a matching title.
std::optional<QString> WaitForWindowNamed(const QString& pattern,
                                          std::chrono::milliseconds timeout);
// Waits up to `timeout` for one visible window of a matching class that is not among `known`:
// Wine leaves the title of the system's own dialogs empty.
std::optional<QString> WaitForNewWindowOfClass(const QString& pattern, const QStringList& known,
                                               std::chrono::milliseconds timeout);
// Waits up to `timeout` until the window is no longer visible.
bool WaitUntilGone(const QString& window, std::chrono::milliseconds timeout);
// The window's inside (what the window manager frames) on the screen.
QRect Geometry(const QString& window);
void Click(QPoint onScreen);
// The left button pressed at `from`, moved to `to` in a few steps and let go there.
void Drag(QPoint from, QPoint to);
// Makes the window active and types the keys (xdotool's names: "alt+f", "Return").
void Keys(const QString& window, const QStringList& keys);
void Type(const QString& window, const QString& text);
// What the screen shows in the rectangle.
QImage Grab(const QRect& onScreen);

} // namespace x11

// The rectangle of `image` at `topLeft` in `screen` shows exactly the image's opaque pixels.
bool ShowsExactly(const QImage& screen, QPoint topLeft, const QImage& image);

} // namespace kubrix::test
