// The programs on an X server with a window manager: what only a real desktop shows, the
// frames, titles, the window manager's close and real exposes.
#include "shell/export/tests/FileSystemTraps.h"
#include "shell/windows/Auswertung.h"
#include "shell/windows/Gauge.h"
#include "shell/windows/testing/ModalAnswerer.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/VisibleWindows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

using namespace kubrix;
using namespace kubrix::test;

namespace {

// What an X tool prints, or an empty string when it fails. A minute's patience: on a busy
// machine a program's window can take more than ten seconds to show.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString WindowId(const QWidget& window) {
    return QString::number(window.winId());
}

// The window's outer size as the window manager has framed it: the client from the X server,
// the frame from _NET_FRAME_EXTENTS.
QSize OuterSizeOnServer(const QWidget& window) {
    const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), WindowId(window)});
    const QString extents = Run(QStringLiteral("xprop"), {QStringLiteral("-id"), WindowId(window),
                                                          QStringLiteral("_NET_FRAME_EXTENTS")});
    const auto number = [&](const QString& text, const QString& pattern) {
        return QRegularExpression(pattern).match(text).captured(1).toInt();
    };
    const QRegularExpressionMatch frame =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
    if (!frame.hasMatch()) {
        return {};
    }
    return {number(info, QStringLiteral("Width: (\\d+)")) + frame.captured(1).toInt() +
                frame.captured(2).toInt(),
            number(info, QStringLiteral("Height: (\\d+)")) + frame.captured(3).toInt() +
                frame.captured(4).toInt()};
}

void PressAltF4(const QWidget& window) {
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), WindowId(window)});
    Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")});
}

// The exposes the X server sends a window and its visibility, heard on a connection of the
// test's own and marked with the animation's runs: an expose after a run has started is a
// repaint the window system asked for (another window or the window manager's restacking
// uncovered it), which runs the animation once more; one the server sent before may not.
class TExposeWitness {
public:
    explicit TExposeWitness(WId window) : connection_(xcb_connect(nullptr, nullptr)) {
        const quint32 mask = XCB_EVENT_MASK_VISIBILITY_CHANGE | XCB_EVENT_MASK_EXPOSURE;
        free(xcb_request_check(connection_, xcb_change_window_attributes_checked(
                                                connection_, static_cast<xcb_window_t>(window),
                                                XCB_CW_EVENT_MASK, &mask)));
    }
    ~TExposeWitness() { xcb_disconnect(connection_); }
    TExposeWitness(const TExposeWitness&) = delete;
    TExposeWitness& operator=(const TExposeWitness&) = delete;

    void MarkRun() {
        Take();
        if (firstRun_ < 0) {
            firstRun_ = static_cast<int>(log_.size());
        }
        log_.push_back({QStringLiteral("run %1").arg(++runs_), false});
    }

    // The exposes (each a batch of rectangles) sent after the first run started.
    int ExposesAfterFirstRun() {
        Take();
        if (firstRun_ < 0) {
            return 0;
        }
        return static_cast<int>(std::count_if(log_.begin() + firstRun_, log_.end(),
                                              [](const TEntry& entry) { return entry.Expose; }));
    }

    QString Log() {
        Take();
        QStringList texts;
        for (const TEntry& entry : log_) {
            texts << entry.Text;
        }
        return texts.join(QStringLiteral(", "));
    }

private:
    struct TEntry {
        QString Text;
        bool Expose;
    };
    xcb_connection_t* connection_;
    std::vector<TEntry> log_;
    int runs_ = 0;
    int firstRun_ = -1; // where the first run's mark stands in the log

    void Take() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_VISIBILITY_NOTIFY) {
                static const char* const states[] = {"unobscured", "partly obscured", "obscured"};
                const auto* visibility = reinterpret_cast<xcb_visibility_notify_event_t*>(event);
                log_.push_back({QLatin1String(states[visibility->state % 3]), false});
            } else if ((event->response_type & 0x7f) == XCB_EXPOSE &&
                       reinterpret_cast<xcb_expose_event_t*>(event)->count == 0) {
                log_.push_back({QStringLiteral("expose"), true});
            }
            free(event);
        }
    }
};

// Counts the evaluation's animation runs (a run starts with Richtig at 0) and lets each step
// take a few real milliseconds, so the run blocks the program as it does for a pupil. It notes
// the outer size at every step as the window system reports it to the program, and at each run's
// start as the X server and the window manager have it, which is what the pupil sees.
class TRunCounter {
public:
    explicit TRunCounter(TfrmAuswertung& form) : form_(form) {
        auto* richtig = form.findChild<TGauge*>(QStringLiteral("Richtig"));
        form.SetPause([this, richtig](std::chrono::milliseconds) {
            if (richtig->Value() == 0) {
                ++runs_;
                if (witness_ != nullptr) {
                    witness_->MarkRun();
                }
                Note(OuterSizeOnServer(form_));
            }
            lastValue_ = richtig->Value();
            Note(form_.windowHandle()->frameGeometry().size());
            QThread::msleep(8);
        });
    }
    ~TRunCounter() {
        form_.SetPause([](std::chrono::milliseconds) {});
    }

    void SetWitness(TExposeWitness* witness) { witness_ = witness; }
    int Runs() const { return runs_; }
    int LastValue() const { return lastValue_; }
    // The distinct outer sizes seen during the runs, "390 x 435".
    const QStringList& Sizes() const { return sizes_; }

private:
    TfrmAuswertung& form_;
    TExposeWitness* witness_ = nullptr;
    int runs_ = 0;
    int lastValue_ = -1;
    QStringList sizes_;

    void Note(QSize size) {
        const QString text = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
        if (!sizes_.contains(text)) {
            sizes_ << text;
        }
    }
};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A tmpfs of 64 KiB mounted on a folder while this lives.
class TSmallFileSystem {
public:
    explicit TSmallFileSystem(const QString& folder) : folder_(QFile::encodeName(folder)) {
        mounted_ = geteuid() == 0 &&
                   mount("kubrix-test", folder_.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~TSmallFileSystem() {
        if (mounted_) {
            umount(folder_.constData());
        }
    }
    TSmallFileSystem(const TSmallFileSystem&) = delete;
    TSmallFileSystem& operator=(const TSmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void menuTitleBarIsEmpty_data();
    void menuTitleBarIsEmpty();
    void evaluationOnTheDesktop_data();
    void evaluationOnTheDesktop();
    void saveIntoFullFileSystemKeepsEarlierPicture();
    void printIntoFullFileSystemKeepsEarlierFileAndPrintsAgain();
    void windowPartlyOffTheScreenIsSavedWhole();

private:
    void WatchEvaluation(TfrmAuswertung& form, TRunCounter& counter, TExposeWitness& witness,
                         int& runs);
};

void TestDesktop::menuTitleBarIsEmpty_data() {
    QTest::addColumn<int>("program");
    for (const TProgram& program : Programs()) {
        QTest::addRow("Kubrix%d", program.Number) << program.Number;
    }
}

// The real executable, as the window manager sees its title.
void TestDesktop::menuTitleBarIsEmpty() {
    QFETCH(int, program);
    QProcess kubrix;
    kubrix.start(ExecutableOf(program), {});
    QVERIFY2(kubrix.waitForStarted(), qPrintable(kubrix.errorString()));
    const QString window = VisibleWindowsOf(kubrix.processId(), 60000).value(0).trimmed();
    const QString title =
        Run(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_NAME"),
                                      QStringLiteral("WM_NAME")});
    kubrix.kill();
    kubrix.waitForFinished();
    QVERIFY2(!window.isEmpty(), "the menu window never showed");
    for (const QString& line : title.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString value = line.section(QLatin1Char('='), 1).trimmed();
        QVERIFY2(value == QStringLiteral("\"\"") || value == QStringLiteral("\" \""),
                 qPrintable(QStringLiteral("title bar shows %1").arg(line)));
    }
}

void TestDesktop::evaluationOnTheDesktop_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<TMenuEntry>("entry");
    QTest::newRow("TfrmKX1Gr") << 1 << TMenuEntry::Normalriss1;
    QTest::newRow("TKX2FS") << 2 << TMenuEntry::Frontalriss2;
    QTest::newRow("TKX3FL") << 3 << TMenuEntry::Frontalriss1;
}

// From a right answer to the evaluation: outer size and a single run at the first display,
// Alt+F4 refused, covering and uncovering runs it once more, btnSchliessen closes it. The
// evaluation is shown twice, each showing a first display of its own.
void TestDesktop::evaluationOnTheDesktop() {
    QFETCH(int, program);
    QFETCH(TMenuEntry, entry);
    TMersenneRandom random(20261216);
    TProgramUnderTest kubrix(program, random);
    kubrix.Menu().show();
    QVERIFY(QTest::qWaitForWindowExposed(&kubrix.Menu()));
    TRunCounter counter(kubrix.Evaluation());

    for (int showing = 1; showing <= 2; ++showing) {
        kubrix.Menu().Open(entry);
        TExerciseWindow& window = kubrix.Window(entry);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Steps the strips to the right candidates, then confirms.
        const TExerciseState& state = kubrix.State();
        StepToTheRightAnswer(window, state);
        {
            TMessageBoxAnswerer verdicts;
            QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnOk")),
                              Qt::LeftButton);
            QCOMPARE(verdicts.Boxes().size(), std::size_t{1});
        }

        TExposeWitness witness(kubrix.Evaluation().winId());
        counter.SetWitness(&witness);
        bool watched = false;
        int runsSeen = 0;
        QTimer::singleShot(0, &window, [&] {
            WatchEvaluation(kubrix.Evaluation(), counter, witness, runsSeen);
            watched = true;
            // Closes the window however the checks ended.
            kubrix.Evaluation().done(QDialog::Accepted);
        });
        const int runsBefore = counter.Runs();
        window.MainMenu()->findChild<QAction*>(QStringLiteral("Schliessen"))->trigger();
        counter.SetWitness(nullptr);
        QVERIFY(watched);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(counter.Runs() - runsBefore, runsSeen);
        QTRY_VERIFY(kubrix.Menu().isVisible());
        QVERIFY(!window.isVisible());
    }
}

// Gives the runs it saw, that no run follows.
void TestDesktop::WatchEvaluation(TfrmAuswertung& form, TRunCounter& counter,
                                  TExposeWitness& witness, int& runs) {
    auto* button = form.findChild<QPushButton*>(QStringLiteral("btnSchliessen"));
    const int before = counter.Runs();
    // One run at the first display; every further run follows an expose the X server sent after
    // the first had started (another window uncovered it, or on a busy machine the window manager
    // restacked it late), exposes queued behind a blocked run giving one run between them.
    const auto runsFollowExposes = [&] {
        const int seen = counter.Runs() - before;
        const int exposes = witness.ExposesAfterFirstRun();
        return exposes == 0 ? seen == 1 : seen >= 2 && seen <= 1 + exposes;
    };
    const auto settled = [&] { return counter.LastValue() == 100 && runsFollowExposes(); };
    const auto story = [&] {
        return QStringLiteral("%1 runs; the X server sent: %2")
            .arg(counter.Runs() - before)
            .arg(witness.Log());
    };
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Nothing more once the window has settled; the window has its outer size throughout.
    QTRY_VERIFY2_WITH_TIMEOUT(counter.Runs() > before && settled(), qPrintable(story()), 30000);
    QTest::qWait(1000);
    QVERIFY2(runsFollowExposes(), qPrintable(story()));
    const int firstDisplay = counter.Runs() - before;
    QVERIFY(button->isVisible());
    QCOMPARE(counter.Sizes(), QStringList{QStringLiteral("390 x 435")});
    QCOMPARE(form.windowHandle()->frameGeometry().size(), QSize(390, 435));
    QCOMPARE(OuterSizeOnServer(form), QSize(390, 435));

    PressAltF4(form);
    QTest::qWait(500);
    QVERIFY2(form.isVisible(), "Alt+F4 closed the evaluation");

    // Covered by another program's window, then uncovered: one more run.
    const QRect frame = form.frameGeometry();
    QProcess cover;
    cover.start(QStringLiteral("xmessage"),
                {QStringLiteral("-geometry"),
                 QStringLiteral("%1x%2+%3+%4")
                     .arg(frame.width() + 40)
                     .arg(frame.height() + 40)
                     .arg(frame.x() - 20)
                     .arg(frame.y() - 20),
                 QStringLiteral("-timeout"), QStringLiteral("1"), QStringLiteral("Abdeckung")});
    QVERIFY(cover.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(cover.state() == QProcess::NotRunning, 5000);
    // Pressed while the second run blocks the program: handled after it, and refused.
    PressAltF4(form);
    QTRY_VERIFY2_WITH_TIMEOUT(counter.Runs() - before > firstDisplay && settled(),
                              qPrintable(story()), 10000);
    QTest::qWait(1000);
    QVERIFY2(runsFollowExposes(), qPrintable(story()));
    runs = counter.Runs() - before;
    QVERIFY2(form.isVisible(), "Alt+F4 closed the evaluation");

    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(!form.isVisible());
}

// A picture under 16 KiB, from a shrunk sizeable window, saved over an earlier picture on a
// full disk: the error shows and the earlier picture stays as it was.
void TestDesktop::saveIntoFullFileSystemKeepsEarlierPicture() {
    QTemporaryDir dir;
    TSmallFileSystem disk(dir.path());
    if (!disk.Mounted()) {
        QSKIP("mounting a small tmpfs needs root; the file-size limit test covers the rest");
    }
    const QString path = dir.filePath(QStringLiteral("bild.jpg"));
    QByteArray earlier(20000, '\0');
    for (int i = 0; i < earlier.size(); ++i) {
        earlier[i] = static_cast<char>(i * 7);
    }
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), earlier.size());
    }
    {
        QFile filler(dir.filePath(QStringLiteral("voll")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) {
        }
    }

    TMersenneRandom random(1);
    TProgramUnderTest kubrix(2, random);
    kubrix.Menu().show();
    kubrix.Menu().Open(TMenuEntry::Frontalriss2);
    TExerciseWindow& window = kubrix.Window(TMenuEntry::Frontalriss2);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(200, 150);
    QTRY_COMPARE(window.size(), QSize(200, 150));
    QTest::qWait(200);

    window.Export().SetSaveDialog(
        [&](QWidget*, const QString&, const QString&) { return std::optional<QString>(path); });
    TMessageBoxAnswerer boxes;
    window.MainMenu()->findChild<QAction*>(QStringLiteral("Grafik"))->trigger();

    QCOMPARE(boxes.Boxes().size(), std::size_t{1});
    QCOMPARE(boxes.Boxes()[0].Text, QStringLiteral("Datei bild.jpg kann nicht geschrieben werden"));
    QCOMPARE(ReadAll(path), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("bild.jpg"), QStringLiteral("voll")}));
    window.close();
}

// Printing into a PDF file on a full disk: the error shows, the earlier file stays as it was
// and no temporary file is left; the next print, into a folder with room, is a whole PDF.
void TestDesktop::printIntoFullFileSystemKeepsEarlierFileAndPrintsAgain() {
    QTemporaryDir dir;
    QTemporaryDir roomy;
    TSmallFileSystem disk(dir.path());
    if (!disk.Mounted()) {
        QSKIP("mounting a small tmpfs needs root");
    }
    const QString full = dir.filePath(QStringLiteral("seite.pdf"));
    const QByteArray earlier = QByteArray("%PDF-1.4 an earlier print\n").repeated(700);
    {
        QFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), earlier.size());
        QFile filler(dir.filePath(QStringLiteral("voll")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) {
        }
    }

    TMersenneRandom random(3);
    TProgramUnderTest kubrix(2, random);
    kubrix.Menu().show();
    kubrix.Menu().Open(TMenuEntry::Normalriss1);
    TExerciseWindow& window = kubrix.Window(TMenuEntry::Normalriss1);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString target = full;
    window.Export().SetPrintDialog([&](QPrinter& printer, QWidget*, const QString&) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        return true;
    });
    QAction* drucken = window.MainMenu()->findChild<QAction*>(QStringLiteral("Drucken"));
    {
        TMessageBoxAnswerer boxes;
        drucken->trigger();
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(boxes.Boxes()[0].Text,
                 QStringLiteral("Datei %1 kann nicht geschrieben werden").arg(full));
    }
    QCOMPARE(ReadAll(full), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("seite.pdf"), QStringLiteral("voll")}));

    target = roomy.filePath(QStringLiteral("seite.pdf"));
    {
        TMessageBoxAnswerer boxes;
        drucken->trigger();
        QVERIFY(boxes.Boxes().empty());
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {target});
    QVERIFY(info.waitForFinished(10000));
    QVERIFY2(info.exitCode() == 0, info.readAllStandardError().constData());
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                .contains(QRegularExpression(QStringLiteral("Pages: +1\n"))));
    window.close();
}

// A window reaching beyond the screen's edge is saved whole, at the screen's device pixels: no
// part of the picture is black where the window lay off the screen, and the title bar is in it.
// Run at scale 1 and, as test_desktop_scale3, at QT_SCALE_FACTOR=3, where the window is larger
// than the screen.
void TestDesktop::windowPartlyOffTheScreenIsSavedWhole() {
    QTemporaryDir dir;
    TMersenneRandom random(4);
    TProgramUnderTest kubrix(2, random);
    kubrix.Menu().show();
    kubrix.Menu().Open(TMenuEntry::Frontalriss2);
    TExerciseWindow& window = kubrix.Window(TMenuEntry::Frontalriss2);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->geometry();
    window.move(screen.right() - 300, screen.bottom() - 200);
    QTRY_VERIFY(!screen.contains(window.windowHandle()->frameGeometry()));
    QTest::qWait(200);

    const QString path = dir.filePath(QStringLiteral("bild.jpg"));
    window.Export().SetSaveDialog(
        [&](QWidget*, const QString&, const QString&) { return std::optional<QString>(path); });
    TMessageBoxAnswerer boxes;
    window.MainMenu()->findChild<QAction*>(QStringLiteral("Grafik"))->trigger();
    QVERIFY(boxes.Boxes().empty());

    // The window manager's frame is whole device pixels, the program's view of it whole logical
    // pixels: the sizes agree to within one logical pixel.
    const QImage picture(path);
    const QSize onServer = OuterSizeOnServer(window);
    const int ratio = qRound(window.devicePixelRatioF());
    QVERIFY2(std::abs(picture.width() - onServer.width()) <= ratio &&
                 std::abs(picture.height() - onServer.height()) <= ratio,
             qPrintable(QStringLiteral("picture %1 x %2, window %3 x %4")
                            .arg(picture.width())
                            .arg(picture.height())
                            .arg(onServer.width())
                            .arg(onServer.height())));
    const auto blackShare = [&](const QRect& part) {
        int black = 0;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                black += qGray(picture.pixel(x, y)) < 16 ? 1 : 0;
            }
        }
        return static_cast<double>(black) / (part.width() * part.height());
    };
    const QRect offScreen = picture.rect().adjusted(400 * ratio, 300 * ratio, 0, 0);
    const QWindow& native = *window.windowHandle();
    const int titleHeight = (native.geometry().top() - native.frameGeometry().top()) * ratio;
    QVERIFY2(blackShare(offScreen) < 0.2, "the part off the screen is black");
    QVERIFY2(titleHeight > 0 && blackShare(QRect(0, 0, picture.width(), titleHeight)) < 0.5,
             "no title bar");
    window.close();
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
