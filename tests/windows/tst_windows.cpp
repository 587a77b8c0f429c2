// The Windows programs as a school installs and a pupil uses them: the installer run silently
// under Wine on the desktop stage, every program started from its Start-menu entry and driven by
// clicks at the places its description gives, what the screen shows compared with the pictures
// the Linux build embeds, a JPEG saved, a worksheet made, and the uninstaller leaving nothing.
// It runs on the desktop stage, KUBRIX_WINDOWS_INSTALLER naming the installer (scripts/package-
// windows makes it): KUBRIX_WINDOWS_INSTALLER=build/mingw/Kubrix-2.0-Setup.exe
// scripts/on-desktop build/dev/tests/windows/test_windows_programs
// KUBRIX_WINDOWS_SHOTS=FOLDER keeps a screenshot of every window met, to look at.
#include "shell/pictures/PictureCatalog.h"
#include "shell/windows/FamilyLayout.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/windows/WineDesktop.h"
#include "worksheet/tests/SheetTools.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <map>

using namespace kubrix;
using namespace kubrix::test;
using namespace std::chrono_literals;

namespace {

constexpr QSize kClientSize{792, 554};
const QString kInstallFolder = QStringLiteral("Program Files/Kubrix");
const QString kMenuFolder =
    QStringLiteral("ProgramData/Microsoft/Windows/Start Menu/Programs/Kubrix");
const QString kUninstallKey =
    QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kubrix");

QString Exactly(const QString& title) {
    return QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
}

void KeepShot(const QString& name, const QRect& onScreen) {
    const QString folder = qEnvironmentVariable("KUBRIX_WINDOWS_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        x11::Grab(onScreen).save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
}

bool OneColour(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0)) {
                return false;
            }
        }
    }
    return true;
}

QPoint Centre(const TRect& rect) {
    return {rect.Left + rect.Width / 2, rect.Top + rect.Height / 2};
}

int ArrowSuffix(TViewKind kind) {
    switch (kind) {
    case TViewKind::vkFrontalriss:
        return 0;
    case TViewKind::vkGrundriss:
        return 1;
    case TViewKind::vkAufriss:
        return 2;
    case TViewKind::vkKreuzriss:
        return 3;
    }
    return -1;
}

// An exercise window of a running program, seen from outside: where its client area lies on
// the screen, which body and candidates the screen shows, and the clicks a pupil makes.
class TExerciseOnScreen {
public:
    TExerciseOnScreen(const TProgramDescription& program, const TPictureCatalog& pictures,
                      const TExerciseWindowDescription& window, const TExerciseSetup& setup,
                      QString id)
        : program_(program), pictures_(pictures), window_(window), setup_(setup),
          id_(std::move(id)),
          layout_(FamilyLayout(window.Family, setup.Strips.size(), program.Look.BigFrame)) {
        for (const auto& [control, picture] : setup.Pictures) {
            pictureOf_[control] = picture;
        }
        // The client area lies below the menu bar, at the bottom of the window's inside.
        const QRect inside = x11::Geometry(id_);
        client_ = {inside.left(), inside.bottom() + 1 - kClientSize.height()};
    }

    const QString& Id() const { return id_; }
    const TProgramDescription& Program() const { return program_; }
    const TExerciseSetup& Setup() const { return setup_; }
    QRect ClientOnScreen() const { return {client_, kClientSize}; }

    // Every background picture where the description puts it: the client area is found.
    bool ShowsBackgrounds() const {
        const QImage screen = x11::Grab(ClientOnScreen());
        for (const TPicturePlace& place : window_.Backgrounds) {
            const QImage* image = pictures_.Find({window_.WindowClass, place.Name});
            if (image == nullptr) {
                return false;
            }
            // The pictures above it hide it where they lie.
            QImage visible = image->convertToFormat(QImage::Format_ARGB32);
            QPainter painter(&visible);
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            for (const TPicturePlace& above : window_.Pictures) {
                painter.fillRect(QRect(ToQt(above.TopLeft) - ToQt(place.TopLeft),
                                       QSize(above.Size.Width, above.Size.Height)),
                                 Qt::transparent);
            }
            painter.end();
            if (!ShowsExactly(screen, ToQt(place.TopLeft), visible)) {
                return false;
            }
        }
        return true;
    }

    // The bodies whose given pictures all show at their places (one, unless the screen is wrong).
    std::vector<int> BodiesShown() const {
        const QImage screen = x11::Grab(ClientOnScreen());
        std::vector<int> bodies;
        for (std::size_t b = 0; b < setup_.Given.size(); ++b) {
            const bool all =
                std::all_of(setup_.Given[b].begin(), setup_.Given[b].end(),
                            [&](const std::string& control) { return Shows(screen, control); });
            if (all) {
                bodies.push_back(static_cast<int>(b) + 1);
            }
        }
        return bodies;
    }

    // The candidates of the strip whose picture shows at its place.
    std::vector<int> CandidatesShown(std::size_t strip) const {
        const QImage screen = x11::Grab(ClientOnScreen());
        std::vector<int> shown;
        for (std::size_t c = 0; c < setup_.Strips[strip].size(); ++c) {
            if (Shows(screen, setup_.Strips[strip][c])) {
                shown.push_back(static_cast<int>(c) + 1);
            }
        }
        return shown;
    }

    void ClickRechts(std::size_t strip) const {
        const int suffix = ArrowSuffix(setup_.Config.Selectors[strip].ViewKind);
        const auto arrow =
            std::find_if(layout_.Arrows.begin(), layout_.Arrows.end(),
                         [&](const TArrowPlace& place) { return place.ButtonSuffix == suffix; });
        QVERIFY(arrow != layout_.Arrows.end());
        x11::Click(client_ + arrow->Rechts +
                   QPoint(kArrowButtonSize.width() / 2, kArrowButtonSize.height() / 2));
    }
    void ClickOk() const { x11::Click(client_ + Centre(program_.Look.OkButton)); }
    void ClickNeu() const { x11::Click(client_ + Centre(program_.Look.NeuButton)); }

private:
    static QPoint ToQt(TPoint point) { return {point.X, point.Y}; }

    bool Shows(const QImage& screen, const std::string& control) const {
        const auto place = std::find_if(window_.Pictures.begin(), window_.Pictures.end(),
                                        [&](const TPicturePlace& p) { return p.Name == control; });
        const QImage* image = pictures_.Find(pictureOf_.at(control));
        return place != window_.Pictures.end() && image != nullptr &&
               ShowsExactly(screen, ToQt(place->TopLeft), *image);
    }

    const TProgramDescription& program_;
    const TPictureCatalog& pictures_;
    const TExerciseWindowDescription& window_;
    const TExerciseSetup& setup_;
    QString id_;
    TFamilyLayout layout_;
    std::map<std::string, TPictureRef> pictureOf_;
    QPoint client_;
};

QString ProgramName(int program) {
    return QStringLiteral("kubrix%1").arg(program);
}

} // namespace

class TestWindowsPrograms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void installsSilently();
    void drivesEveryExerciseKind_data();
    void drivesEveryExerciseKind();
    void savesTheWindowAsJpeg();
    void makesTheSameWorksheetAsLinux();
    void uninstallsEveryFile();

private:
    // Starts the program from its Start-menu entry; its menu window.
    QString StartFromMenuEntry(const QString& program);
    // Opens the exercise of the menu entry; the exercise window once it shows.
    std::optional<TExerciseOnScreen> OpenExercise(int program, const QString& menuWindow,
                                                  TMenuEntry entry);
    // The verdict box that the click on "OK" brings up: its title; the box is closed by Enter.
    QString AnswerVerdict(const TExerciseOnScreen& exercise, const QString& shot);
    void Drive(TExerciseOnScreen& exercise, const QString& shot);
    void TurnTheBody(const TExerciseOnScreen& exercise, const QString& shot);
    void Quit(const QString& menuWindow);

    std::unique_ptr<TWine> wine_;
    QString installer_;
    QStringList installedFiles_;
};

void TestWindowsPrograms::initTestCase() {
    installer_ = qEnvironmentVariable("KUBRIX_WINDOWS_INSTALLER");
    QVERIFY2(QFile::exists(installer_),
             "KUBRIX_WINDOWS_INSTALLER names no installer (scripts/package-windows makes it)");
    wine_ = std::make_unique<TWine>();
    QVERIFY2(wine_->Ready(), qPrintable(wine_->Output()));
}

void TestWindowsPrograms::installsSilently() {
    QCOMPARE(wine_->Run({installer_, QStringLiteral("/S")}, 120s), 0);

    for (const QString& program :
         {QStringLiteral("kubrix1"), QStringLiteral("kubrix2"), QStringLiteral("kubrix3"),
          QStringLiteral("kubrix-arbeitsblatt")}) {
        QVERIFY2(QFile::exists(wine_->DriveC(kInstallFolder + QLatin1Char('/') + program +
                                             QStringLiteral(".exe"))),
                 qPrintable(program));
    }
    for (const QString& licence :
         {QStringLiteral("Lizenzen/Kubrix/COPYING.txt"),
          QStringLiteral("Lizenzen/qt6-base/copyright"),
          QStringLiteral("Lizenzen/libjpeg-turbo/LICENSE.md"), QStringLiteral("Quellen.txt")}) {
        QVERIFY2(QFile::exists(wine_->DriveC(kInstallFolder + QLatin1Char('/') + licence)),
                 qPrintable(licence));
    }
    const QStringList entries =
        QDir(wine_->DriveC(kMenuFolder)).entryList({QStringLiteral("*.lnk")}, QDir::Files);
    QCOMPARE(entries.size(), 4);

    QCOMPARE(wine_->Run({QStringLiteral("reg"), QStringLiteral("query"), kUninstallKey}, 60s), 0);
    QVERIFY2(wine_->Output().contains(QStringLiteral("Deinstallieren.exe\" /S")),
             qPrintable(wine_->Output()));

    QDirIterator files(wine_->DriveC(kInstallFolder), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        installedFiles_ << files.next();
    }
}

QString TestWindowsPrograms::StartFromMenuEntry(const QString& program) {
    // The entry whose shortcut points at the program, as Windows' shell would follow it.
    const QDir menu(wine_->DriveC(kMenuFolder));
    for (const QString& entry : menu.entryList({QStringLiteral("*.lnk")}, QDir::Files)) {
        QFile link(menu.filePath(entry));
        if (!link.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray target = (program + QStringLiteral(".exe")).toLatin1();
        if (link.readAll().contains(target)) {
            wine_->Start({QStringLiteral("start"), QStringLiteral("/unix"), menu.filePath(entry)});
            break;
        }
    }
    // The menu window has no title; it is the program's one window at start. It takes keys once
    // it has drawn itself: before, it is one colour (black under Wine).
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        const QStringList windows = x11::WindowsOfClass(Exactly(program + QStringLiteral(".exe")));
        if (windows.size() == 1 && !OneColour(x11::Grab(x11::Geometry(windows.front())))) {
            return windows.front();
        }
        QTest::qWait(200);
    }
    return {};
}

std::optional<TExerciseOnScreen>
TestWindowsPrograms::OpenExercise(int program, const QString& menuWindow, TMenuEntry entry) {
    const TProgramDescription& description = DescriptionOf(program);
    const TMenuTarget target = description.Menu[static_cast<std::size_t>(entry)];
    const TExerciseWindowDescription& window = description.Windows[target.Window];
    const TExerciseSetup& setup = window.Setups[target.Setup];
    const bool frontal = entry == TMenuEntry::Frontalriss1 || entry == TMenuEntry::Frontalriss2;
    const bool first = entry == TMenuEntry::Frontalriss1 || entry == TMenuEntry::Normalriss1;
    x11::Keys(menuWindow, {frontal ? QStringLiteral("alt+f") : QStringLiteral("alt+n"),
                           first ? QStringLiteral("1") : QStringLiteral("2")});
    const auto id =
        x11::WaitForWindowNamed(Exactly(QString::fromStdString(setup.Config.Caption)), 20s);
    if (!id) {
        return std::nullopt;
    }
    static std::map<int, TPictureCatalog> catalogues;
    const auto& pictures = catalogues.try_emplace(program, PicturesOf(program)).first->second;
    return std::optional<TExerciseOnScreen>(std::in_place, description, pictures, window, setup,
                                            *id);
}

QString TestWindowsPrograms::AnswerVerdict(const TExerciseOnScreen& exercise, const QString& shot) {
    exercise.ClickOk();
    const auto box = x11::WaitForWindowNamed(QStringLiteral("^(Information|Fehler)$"), 20s);
    if (!box) {
        return {};
    }
    const QString title = x11::WindowsNamed(QStringLiteral("^Information$")).contains(*box)
                              ? QStringLiteral("Information")
                              : QStringLiteral("Fehler");
    KeepShot(shot, x11::Geometry(*box));
    x11::Keys(*box, {QStringLiteral("Return")});
    return x11::WaitUntilGone(*box, 10s) ? title : QString();
}

// One body answered wrong, then right, the next body drawn, and the exercise closed through its
// menu with the evaluation, closed by its button.
void TestWindowsPrograms::Drive(TExerciseOnScreen& exercise, const QString& shot) {
    // Wine maps the window before it has painted it.
    const bool framed = QTest::qWaitFor([&] { return exercise.ShowsBackgrounds(); }, 10000);
    KeepShot(shot, exercise.ClientOnScreen());
    QVERIFY2(framed, "the frames are not where the description puts them");
    const TExerciseConfig& config = exercise.Setup().Config;
    std::vector<int> bodies;
    QTRY_COMPARE_WITH_TIMEOUT((bodies = exercise.BodiesShown()).size(), std::size_t{1}, 10000);
    const int body = bodies.front();

    // Candidate by candidate to the right one; each step shows the next picture. A combination
    // that is right by chance is stepped past once first, for the wrong answer.
    const auto candidate = [&](std::size_t strip) {
        const std::vector<int> shown = exercise.CandidatesShown(strip);
        return shown.size() == 1 ? shown.front() : 0;
    };
    const auto step = [&](std::size_t strip) {
        const int before = candidate(strip);
        const int count = config.Selectors[strip].CandidateCount;
        exercise.ClickRechts(strip);
        QTRY_COMPARE_WITH_TIMEOUT(candidate(strip), before % count + 1, 5000);
    };
    bool right = true;
    for (std::size_t s = 0; s < config.Selectors.size(); ++s) {
        right = right && candidate(s) == config.Selectors[s].CorrectIndex(body);
    }
    if (right) {
        step(0);
    }
    QCOMPARE(AnswerVerdict(exercise, shot + QStringLiteral("-falsch")), QStringLiteral("Fehler"));
    if (exercise.Program().Title == "Kubrix 2") {
        TurnTheBody(exercise, shot + QStringLiteral("-koerper"));
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    for (std::size_t s = 0; s < config.Selectors.size(); ++s) {
        while (candidate(s) != config.Selectors[s].CorrectIndex(body)) {
            step(s);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }
    QCOMPARE(AnswerVerdict(exercise, shot + QStringLiteral("-richtig")),
             QStringLiteral("Information"));

    exercise.ClickNeu();
    QTRY_VERIFY_WITH_TIMEOUT(
        (bodies = exercise.BodiesShown()).size() == 1 && bodies.front() != body, 5000);

    x11::Keys(exercise.Id(), {QStringLiteral("alt+s")});
    const auto evaluation = x11::WaitForWindowNamed(QStringLiteral("^Auswertung$"), 20s);
    QVERIFY(evaluation);
    const QRect inside = x11::Geometry(*evaluation);
    const TRect& button = exercise.Program().Look.Evaluation.CloseButton;
    // The button shows when the gauges have risen; until then a click falls on nothing.
    QElapsedTimer clock;
    clock.start();
    while (!x11::WaitUntilGone(*evaluation, 500ms) && clock.elapsed() < 30000) {
        KeepShot(shot + QStringLiteral("-auswertung"), inside);
        x11::Click(inside.topLeft() + Centre(button));
    }
    QVERIFY2(x11::WaitUntilGone(*evaluation, 1s), "the evaluation did not close by its button");
    QVERIFY2(x11::WaitUntilGone(exercise.Id(), 10s), "the exercise did not close after it");
}

// After the wrong answer "Körper ansehen" opens the body, which a drag turns: the body drawn
// with QPainter, no OpenGL, under Wine as on Linux.
void TestWindowsPrograms::TurnTheBody(const TExerciseOnScreen& exercise, const QString& shot) {
    x11::Click(exercise.ClientOnScreen().topLeft() + Centre(exercise.Program().Look.KoerperButton));
    const auto body = x11::WaitForWindowNamed(QStringLiteral("^Körper ansehen$"), 20s);
    QVERIFY2(body, "Körper ansehen did not open");
    // The bodies stand in the middle of their canvases, across the window's top part: thousands
    // of pixels of their blue-grey faces (the focus frame's blue dots a few hundred; a window
    // Wine has not painted yet is black).
    const QRect inside = x11::Geometry(*body);
    const QRect canvas(inside.topLeft() + QPoint(20, 50), QSize(inside.width() - 40, 210));
    const auto faces = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                count += qBlue(pixel) > qRed(pixel) + 15 && qBlue(pixel) > 100;
            }
        }
        return count;
    };
    QImage before;
    const bool drawn =
        QTest::qWaitFor([&] { return faces(before = x11::Grab(canvas)) > 3000; }, 10000);
    KeepShot(shot, inside);
    QVERIFY2(drawn, "the body view shows no body");
    const QPoint grip(canvas.left() + 150, canvas.center().y());
    x11::Drag(grip, grip + QPoint(60, 30));
    QVERIFY2(QTest::qWaitFor([&] { return x11::Grab(canvas) != before; }, 10000),
             "a drag did not turn the body");
    KeepShot(shot + QStringLiteral("-gedreht"), inside);
    x11::Keys(*body, {QStringLiteral("Escape")});
    QVERIFY2(x11::WaitUntilGone(*body, 10s), "Körper ansehen did not close");
}

void TestWindowsPrograms::Quit(const QString& menuWindow) {
    x11::Keys(menuWindow, {QStringLiteral("alt+b")});
    QVERIFY2(x11::WaitUntilGone(menuWindow, 20s), "Beenden did not end the program");
}

void TestWindowsPrograms::drivesEveryExerciseKind_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<TMenuEntry>("frontal");
    QTest::addColumn<TMenuEntry>("normal");
    QTest::newRow("Kubrix1") << 1 << TMenuEntry::Frontalriss1 << TMenuEntry::Normalriss2;
    QTest::newRow("Kubrix2") << 2 << TMenuEntry::Frontalriss2 << TMenuEntry::Normalriss1;
    QTest::newRow("Kubrix3") << 3 << TMenuEntry::Frontalriss1 << TMenuEntry::Normalriss2;
}

void TestWindowsPrograms::drivesEveryExerciseKind() {
    QFETCH(int, program);
    QFETCH(TMenuEntry, frontal);
    QFETCH(TMenuEntry, normal);
    const QString menu = StartFromMenuEntry(ProgramName(program));
    QVERIFY2(!menu.isEmpty(), "the program did not show its menu window");
    KeepShot(ProgramName(program) + QStringLiteral("-menu"), x11::Geometry(menu));

    for (const TMenuEntry entry : {frontal, normal}) {
        auto exercise = OpenExercise(program, menu, entry);
        QVERIFY2(exercise, "the menu entry opened no exercise window");
        QVERIFY2(x11::WaitUntilGone(menu, 5s), "the menu window stayed while the exercise is open");
        Drive(*exercise, ProgramName(program) + (entry == frontal ? QStringLiteral("-frontalriss")
                                                                  : QStringLiteral("-normalriss")));
        if (QTest::currentTestFailed()) {
            return;
        }
        QTRY_VERIFY2_WITH_TIMEOUT(
            x11::WindowsOfClass(Exactly(ProgramName(program) + QStringLiteral(".exe")))
                .contains(menu),
            "the menu window did not come back", 10000);
    }
    Quit(menu);
}

namespace {

// The markers of a JPEG file up to its scan: each marker's code and its segment.
std::vector<std::pair<int, QByteArray>> JpegSegments(const QByteArray& file) {
    std::vector<std::pair<int, QByteArray>> segments;
    for (qsizetype at = 2; at + 4 <= file.size() && static_cast<uchar>(file[at]) == 0xFF;) {
        const int marker = static_cast<uchar>(file[at + 1]);
        const int length =
            (static_cast<uchar>(file[at + 2]) << 8) | static_cast<uchar>(file[at + 3]);
        segments.emplace_back(marker, file.mid(at + 4, length - 2));
        if (marker == 0xDA) {
            break;
        }
        at += 2 + length;
    }
    return segments;
}

// The mean difference of the colour channels where `part` lies over `whole` at `at`.
double MeanDifference(const QImage& whole, const QImage& part, QPoint at) {
    qint64 sum = 0;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            const QRgb a = whole.pixel(at.x() + x, at.y() + y);
            const QRgb b = part.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b));
        }
    }
    return static_cast<double>(sum) / (3.0 * part.width() * part.height());
}

} // namespace

// "Speichern (*.JPG)" through the platform's save dialog: a baseline JFIF file at quality 100
// that shows the whole window, its client area where the window has it; the exercise goes on.
void TestWindowsPrograms::savesTheWindowAsJpeg() {
    const QString menu = StartFromMenuEntry(ProgramName(2));
    QVERIFY(!menu.isEmpty());
    auto exercise = OpenExercise(2, menu, TMenuEntry::Normalriss1);
    QVERIFY(exercise);
    QTRY_VERIFY_WITH_TIMEOUT(exercise->ShowsBackgrounds(), 10000);
    std::vector<int> body;
    QTRY_COMPARE_WITH_TIMEOUT((body = exercise->BodiesShown()).size(), std::size_t{1}, 10000);
    const QImage client = x11::Grab(exercise->ClientOnScreen());

    QTemporaryDir folder;
    const QString programClass = Exactly(ProgramName(2) + QStringLiteral(".exe"));
    const QStringList before = x11::WindowsOfClass(programClass);
    x11::Keys(exercise->Id(), {QStringLiteral("alt+j")});
    const std::optional<QString> dialog = x11::WaitForNewWindowOfClass(programClass, before, 20s);
    QVERIFY2(dialog, "no save dialog");
    KeepShot(QStringLiteral("kubrix2-speichern"), x11::Geometry(*dialog));
    x11::Type(*dialog, TWine::WindowsPath(folder.filePath(QStringLiteral("bild.neu.png"))));
    x11::Keys(*dialog, {QStringLiteral("Return")});
    QVERIFY(x11::WaitUntilGone(*dialog, 10s));
    const QString saved = folder.filePath(QStringLiteral("bild.jpg"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(saved), 10000);
    QTest::qWait(500); // written to its end

    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xFF\xD8"));
    const auto segments = JpegSegments(bytes);
    QVERIFY(!segments.empty());
    QCOMPARE(segments.front().first, 0xE0);
    QVERIFY(segments.front().second.startsWith(QByteArray("JFIF\0", 5)));
    const auto frame = std::find_if(segments.begin(), segments.end(),
                                    [](const auto& segment) { return segment.first == 0xC0; });
    QVERIFY2(frame != segments.end(), "not a baseline JPEG");
    QCOMPARE(static_cast<int>(frame->second[5]), 3); // colour components
    for (const auto& [marker, segment] : segments) {
        if (marker == 0xDB) { // every quantisation step 1: quality 100
            for (qsizetype i = 0; i < segment.size(); i += 65) {
                QVERIFY(std::all_of(segment.begin() + i + 1, segment.begin() + i + 65,
                                    [](char step) { return step == 1; }));
            }
        }
    }

    const QImage picture = QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());
    const int height =
        ((static_cast<uchar>(frame->second[1]) << 8) | static_cast<uchar>(frame->second[2]));
    const int width =
        ((static_cast<uchar>(frame->second[3]) << 8) | static_cast<uchar>(frame->second[4]));
    QCOMPARE(picture.size(), QSize(width, height));
    // The client area lies at the bottom, between equal side borders.
    const QPoint at((width - client.width()) / 2,
                    height - (width - client.width()) / 2 - client.height());
    QVERIFY2(at.x() >= 0 && at.y() > 0,
             qPrintable(QStringLiteral("%1 x %2 holds no window").arg(width).arg(height)));
    const double difference = MeanDifference(picture, client, at);
    QVERIFY2(difference < 2.0, qPrintable(QStringLiteral("mean difference %1").arg(difference)));

    QCOMPARE(exercise->BodiesShown(), body);
    // The window as before, but that Wine draws the focus frame of "OK" a few pixels apart once
    // the window is active again.
    QTRY_VERIFY_WITH_TIMEOUT(
        MeanDifference(x11::Grab(exercise->ClientOnScreen()), client, QPoint(0, 0)) < 0.05, 10000);
    x11::Keys(exercise->Id(), {QStringLiteral("alt+s")});
    QVERIFY(x11::WaitUntilGone(exercise->Id(), 10s));
    Quit(menu);
}

namespace {

// Each page's words as poppler finds them, in millimetres.
std::vector<std::vector<QRectF>> WordBoxes(const QString& pdf) {
    const QString html = kubrix::worksheet::test::Poppler(
        QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<std::vector<QRectF>> pages;
    const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\""));
    constexpr double kMmPerPoint = 25.4 / 72;
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        if (match.captured(1).isEmpty()) {
            pages.emplace_back();
        } else if (!pages.empty()) {
            const auto mm = [&](int n) { return match.captured(n).toDouble() * kMmPerPoint; };
            pages.back().push_back(QRectF(QPointF(mm(1), mm(2)), QPointF(mm(3), mm(4))));
        }
    }
    return pages;
}

// Paints the boxes white, a pixel beyond each side.
void Blank(QImage& page, const std::vector<QRectF>& boxes, double dotsPerMm) {
    QPainter painter(&page);
    for (const QRectF& box : boxes) {
        painter.fillRect(
            QRectF(box.topLeft() * dotsPerMm, box.bottomRight() * dotsPerMm).adjusted(-1, -1, 1, 1),
            Qt::white);
    }
}

} // namespace

// kubrix-arbeitsblatt.exe on the command line writes the sheet that the Linux build writes for
// the same options and seed: the same pages, rendered.
void TestWindowsPrograms::makesTheSameWorksheetAsLinux() {
    using namespace kubrix::worksheet::test;
    QTemporaryDir folder;
    const QStringList options = {QStringLiteral("--programm"),      QStringLiteral("2"),
                                 QStringLiteral("--aufgabe"),       QStringLiteral("normalriss"),
                                 QStringLiteral("--schwierigkeit"), QStringLiteral("1"),
                                 QStringLiteral("--anzahl"),        QStringLiteral("4"),
                                 QStringLiteral("--seed"),          QStringLiteral("14"),
                                 QStringLiteral("--ausgabe")};
    const QString linux = folder.filePath(QStringLiteral("linux.pdf"));
    QCOMPARE(RunSheetMaker(options + QStringList{linux}).Status, 0);
    const QString windows = folder.filePath(QStringLiteral("Blätter/windows.pdf"));
    QVERIFY(QDir().mkpath(QFileInfo(windows).path()));
    QCOMPARE(wine_->Run(QStringList{wine_->DriveC(kInstallFolder +
                                                  QStringLiteral("/kubrix-arbeitsblatt.exe"))} +
                            options + QStringList{TWine::WindowsPath(windows)},
                        120s, {QStringLiteral("SOURCE_DATE_EPOCH=") + QLatin1String(kFixedEpoch)}),
             0);

    constexpr double kDotsPerMm = 8;
    std::vector<QImage> expected = RenderPages(linux, kDotsPerMm);
    std::vector<QImage> actual = RenderPages(windows, kDotsPerMm);
    QCOMPARE(actual.size(), expected.size());
    QVERIFY(!expected.empty());
    // Windows' font engine places glyphs a little apart from FreeType's: the texts are compared
    // as texts, the drawings as ink.
    QCOMPARE(Poppler(QStringLiteral("pdftotext"), {windows, QStringLiteral("-")}),
             Poppler(QStringLiteral("pdftotext"), {linux, QStringLiteral("-")}));
    const std::vector<std::vector<QRectF>> words[] = {WordBoxes(linux), WordBoxes(windows)};
    for (std::size_t page = 0; page < expected.size(); ++page) {
        for (const auto& boxes : words) {
            QVERIFY(page < boxes.size());
            Blank(expected[page], boxes[page], kDotsPerMm);
            Blank(actual[page], boxes[page], kDotsPerMm);
        }
        const int different = DifferentInk(expected[page], actual[page]);
        QVERIFY2(
            different == 0,
            qPrintable(
                QStringLiteral("page %1: %2 pixels of ink differ").arg(page + 1).arg(different)));
    }
}

void TestWindowsPrograms::uninstallsEveryFile() {
    QVERIFY(!installedFiles_.isEmpty());
    // A program left open by a failure above would keep its files, as on Windows.
    wine_->EndPrograms();
    // The uninstaller copies itself away to delete itself, and returns at once.
    QCOMPARE(wine_->Run({wine_->DriveC(kInstallFolder + QStringLiteral("/Deinstallieren.exe")),
                         QStringLiteral("/S")},
                        60s),
             0);
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(wine_->DriveC(kInstallFolder)).exists(), 30000);
    QVERIFY(!QDir(wine_->DriveC(kMenuFolder)).exists());
    QVERIFY(wine_->Run({QStringLiteral("reg"), QStringLiteral("query"), kUninstallKey}, 60s) != 0);
}

QTEST_MAIN(TestWindowsPrograms)
#include "tst_windows.moc"
