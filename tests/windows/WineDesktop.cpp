/*
 * Runs Windows programs in a Wine prefix of the tests' own, and watches and drives their windows
 * from outside, through X tools and screen grabs. The environment given to each wine process names
 * the prefix. The window functions keep no state: a search gives a window's id as text, Geometry
 * turns it into a screen rectangle, and clicks and grabs take screen coordinates. A tool that
 * fails counts as one that printed nothing, so waiting means asking again until the answer fits or
 * time is up.
 */
#include "tests/windows/WineDesktop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <functional>

namespace kubrix::test {

namespace {

using namespace std::chrono_literals;

// Empty text stands for a tool that did not start, crashed or ran beyond 20 s, but also for one
// with nothing to print. The exit code is not looked at: xdotool's search ends with an error when
// it merely finds no window.
QString RunTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList Lines(const QString& text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TWine::TWine() {
    // An empty prefix is made on first use; wineboot runs alone so that no later program pays.
    ready_ =
        prefix_.isValid() && Run({QStringLiteral("wineboot"), QStringLiteral("--init")}, 180s) == 0;
}

// The body runs before the members are destroyed, so the programs are ended before QTemporaryDir
// deletes the folder they live in.
TWine::~TWine() {
    EndPrograms();
}

void TWine::EndPrograms() {
    for (auto& process : started_) {
        process->kill();
        process->waitForFinished(5000);
    }
    started_.clear();
    // A killed wine process may leave programs it launched running; wineserver -k, given the
    // prefix by its environment, ends these too.
    QProcess server;
    server.setProcessEnvironment(Environment({}));
    server.start(QStringLiteral("wineserver"), {QStringLiteral("-k")});
    server.waitForFinished(20000);
}

QProcessEnvironment TWine::Environment(const QStringList& extra) const {
    // Read anew on each call: a variable the test has set with qputenv reaches the programs
    // started after it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), prefix_.path());
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // No menu entries for the Linux desktop, no offer to fetch Mono or Gecko.
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"),
                       QStringLiteral("winemenubuilder.exe=d;mscoree,mshtml="));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const QString& setting : extra) {
        // Cut at the first equals sign: "A=b=c" sets A to "b=c". Coming last, a setting here
        // replaces one of the same name above.
        const auto equals = setting.indexOf(QLatin1Char('='));
        environment.insert(setting.left(equals), setting.mid(equals + 1));
    }
    return environment;
}

int TWine::Run(const QStringList& args, std::chrono::seconds timeout,
               const QStringList& environment) {
    QProcess process;
    process.setProcessEnvironment(Environment(environment));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("wine"), args);
    const bool ended = process.waitForFinished(static_cast<int>(timeout.count() * 1000));
    // Read before the kill, so that a program that ran out of time still leaves what it had
    // printed. Each run replaces the output of the one before.
    output_ = QString::fromUtf8(process.readAll());
    if (!ended) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Destroying a QProcess kills what it runs, so it is kept in started_ until EndPrograms. The
// channels are forwarded: the output goes to the test's own, not into output_.
void TWine::Start(const QStringList& args) {
    auto& process = started_.emplace_back(std::make_unique<QProcess>());
    process->setProcessEnvironment(Environment({}));
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QStringLiteral("wine"), args);
}

QString TWine::DriveC(const QString& path) const {
    return prefix_.filePath(QStringLiteral("drive_c/") + path);
}

QString TWine::WindowsPath(const QString& unixPath) {
    return QStringLiteral("Z:") +
           QDir(unixPath).absolutePath().replace(QLatin1Char('/'), QLatin1Char('\\'));
}

namespace x11 {

QStringList WindowsNamed(const QString& pattern) {
    return Lines(RunTool(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--name"), pattern}));
}

QStringList WindowsOfClass(const QString& pattern) {
    return Lines(RunTool(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--class"), pattern}));
}

namespace {

// Waits up to `timeout` until `find` gives exactly one window.
std::optional<QString> WaitForOne(const std::function<QStringList()>& find,
                                  std::chrono::milliseconds timeout) {
    QElapsedTimer clock;
    clock.start();
    do {
        const QStringList found = find();
        // Two matches are waited out like none, since the id would be ambiguous. The search runs
        // once even with a timeout of 0, the clock being read after it.
        if (found.size() == 1) {
            return found.front();
        }
        QThread::msleep(100);
    } while (clock.elapsed() < timeout.count());
    return std::nullopt;
}

} // namespace

std::optional<QString> WaitForWindowNamed(const QString& pattern,
                                          std::chrono::milliseconds timeout) {
    return WaitForOne([&] { return WindowsNamed(pattern); }, timeout);
}

std::optional<QString> WaitForNewWindowOfClass(const QString& pattern, const QStringList& known,
                                               std::chrono::milliseconds timeout) {
    return WaitForOne(
        [&] {
            QStringList found = WindowsOfClass(pattern);
            found.removeIf([&](const QString& window) { return known.contains(window); });
            return found;
        },
        timeout);
}

bool WaitUntilGone(const QString& window, std::chrono::milliseconds timeout) {
    QElapsedTimer clock;
    clock.start();
    do {
        const QString state = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
        // A window destroyed meanwhile has no map state to print, so it counts as gone like one
        // merely unmapped.
        if (!state.contains(QStringLiteral("IsViewable"))) {
            return true;
        }
        QThread::msleep(100);
    } while (clock.elapsed() < timeout.count());
    return false;
}

QRect Geometry(const QString& window) {
    // xwininfo, not xdotool: xdotool adds the window manager's frame to the position once more.
    const QString info = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    // The label's first match counts, and a label not found gives 0: a window that has vanished
    // yields an empty rectangle at 0, 0. The sign is for a window reaching past the screen's left
    // or upper edge.
    const auto value = [&](const char* label) {
        return QRegularExpression(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(label)))
            .match(info)
            .captured(1)
            .toInt();
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
            value("Height")};
}

void Click(QPoint onScreen) {
    // No --sync: it waits for the pointer to move, forever when it is there already (a second
    // click on the same arrow).
    RunTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(onScreen.x()),
             QString::number(onScreen.y()), QStringLiteral("sleep"), QStringLiteral("0.2"),
             QStringLiteral("click"), QStringLiteral("1")});
}

void Drag(QPoint from, QPoint to) {
    QStringList arguments{QStringLiteral("mousemove"), QString::number(from.x()),
                          QString::number(from.y()),   QStringLiteral("sleep"),
                          QStringLiteral("0.2"),       QStringLiteral("mousedown"),
                          QStringLiteral("1")};
    for (int step = 1; step <= 4; ++step) {
        // Multiplied before it is divided, so the fourth step lands exactly on the end point: a
        // drag by (60, 30) passes (15, 8), (30, 15) and (45, 23), the halves rounded.
        const QPoint at = from + (to - from) * step / 4;
        arguments << QStringLiteral("mousemove") << QString::number(at.x())
                  << QString::number(at.y()) << QStringLiteral("sleep") << QStringLiteral("0.1");
    }
    arguments << QStringLiteral("mouseup") << QStringLiteral("1");
    RunTool(QStringLiteral("xdotool"), arguments);
}

// xdotool's key goes to whichever window has the focus, so the window has to be active first. The
// pause after each key leaves a menu time to open before the next.
void Keys(const QString& window, const QStringList& keys) {
    RunTool(QStringLiteral("xdotool"),
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    for (const QString& key : keys) {
        RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
        QThread::msleep(200);
    }
}

void Type(const QString& window, const QString& text) {
    RunTool(QStringLiteral("xdotool"),
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    RunTool(QStringLiteral("xdotool"),
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

// Window 0 is the whole screen: the rectangle is in the coordinates Geometry gives, and anything
// lying over the window is grabbed with it.
QImage Grab(const QRect& onScreen) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace x11

bool ShowsExactly(const QImage& screen, QPoint topLeft, const QImage& image) {
    const QImage expected = image.convertToFormat(QImage::Format_ARGB32);
    if (!screen.rect().contains(QRect(topLeft, expected.size()))) {
        return false;
    }
    // Where the picture is transparent the window's own colour shows, which is the style's.
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            // Only alpha 255 is compared, so a half-transparent pixel passes whatever the screen
            // shows, and a picture without opaque pixels matches anywhere inside the screen image.
            if (qAlpha(want) == 255 &&
                (screen.pixel(topLeft.x() + x, topLeft.y() + y) & 0xFFFFFF) != (want & 0xFFFFFF)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace kubrix::test
