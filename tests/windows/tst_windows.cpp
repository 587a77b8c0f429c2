// The Windows programs as a school installs and a pupil uses them: the installer run silently
// under Wine on the desktop stage, its Start-menu shortcuts read and compared with the desktop
// entries, every program started from its Start-menu entry and driven by clicks at the places its
// description gives, what the screen shows compared with the pictures the Linux build embeds, a
// JPEG saved, a worksheet made, and the uninstaller leaving nothing; then the MSI package
// installed, upgraded by a later one and removed as administrators deploy it (msiexec /qn).
// It runs on the desktop stage, KUBRIX_WINDOWS_INSTALLER naming the installer (scripts/package-
// windows makes it, the MSI beside it, a later MSI in msi-upgrade/ and the icons under
// packaging/windows/): KUBRIX_WINDOWS_INSTALLER=build/mingw/Kubrix-2.0-Setup.exe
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
#include <QScopeGuard>
#include <QTest>
#include <QtEndian>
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
const QString kUninstallList =
    QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
const QString kPublisher = QStringLiteral("Die Kubrix-Entwickler");
const QStringList kPrograms = {QStringLiteral("kubrix1"), QStringLiteral("kubrix2"),
                               QStringLiteral("kubrix3"), QStringLiteral("kubrix-arbeitsblatt")};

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

// A shortcut as the shell reads its .lnk file (the Shell Link binary format): the target from the
// LinkInfo's local path, the arguments and icon from the StringData.
struct TShortcut {
    QString Target;
    QString Arguments;
    QString IconLocation;
    int IconIndex = 0;
};

std::optional<TShortcut> ReadShortcut(const QByteArray& bytes) {
    const auto has = [&](qsizetype at, qsizetype size) {
        return at >= 0 && size >= 0 && at + size <= bytes.size();
    };
    const auto u16 = [&](qsizetype at) {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    };
    const auto u32 = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    };
    // A string ending in NUL within [at, end): ANSI (the paths are ASCII) or UTF-16.
    const auto ended = [&](qsizetype at, qsizetype end, bool wide) -> std::optional<QString> {
        QString text;
        for (; has(at, wide ? 2 : 1) && at < end; at += wide ? 2 : 1) {
            const char16_t unit = wide ? u16(at) : static_cast<uchar>(bytes[at]);
            if (unit == 0) {
                return text;
            }
            text.append(QChar(unit));
        }
        return std::nullopt;
    };

    constexpr quint32 kHasIdList = 0x1, kHasLinkInfo = 0x2, kIsUnicode = 0x80;
    if (!has(0, 0x4C) || u32(0) != 0x4C) {
        return std::nullopt;
    }
    const quint32 flags = u32(0x14);
    TShortcut shortcut;
    shortcut.IconIndex = static_cast<int>(u32(0x38));
    qsizetype at = 0x4C;
    if (flags & kHasIdList) {
        if (!has(at, 2)) {
            return std::nullopt;
        }
        at += 2 + u16(at);
    }
    if (flags & kHasLinkInfo) {
        if (!has(at, 0x1C) || !has(at, u32(at))) {
            return std::nullopt;
        }
        const qsizetype end = at + u32(at);
        const bool unicode = u32(at + 4) >= 0x24;
        if (u32(at + 8) & 0x1) { // a volume and a local base path
            const auto base = unicode ? ended(at + u32(at + 0x1C), end, true)
                                      : ended(at + u32(at + 0x10), end, false);
            const auto suffix = unicode ? ended(at + u32(at + 0x20), end, true)
                                        : ended(at + u32(at + 0x18), end, false);
            if (!base || !suffix) {
                return std::nullopt;
            }
            shortcut.Target = *base + *suffix;
        }
        at = end;
    }
    // NAME_STRING, RELATIVE_PATH, WORKING_DIR, COMMAND_LINE_ARGUMENTS, ICON_LOCATION, in order.
    const bool wide = flags & kIsUnicode;
    for (const quint32 bit : {0x4u, 0x8u, 0x10u, 0x20u, 0x40u}) {
        if (!(flags & bit)) {
            continue;
        }
        if (!has(at, 2)) {
            return std::nullopt;
        }
        const qsizetype size = u16(at) * (wide ? 2 : 1);
        at += 2;
        if (!has(at, size)) {
            return std::nullopt;
        }
        QString text =
            wide ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + at),
                                      size / 2)
                 : QString::fromLatin1(bytes.constData() + at, size);
        at += size;
        // Some writers count the terminating NUL too.
        text.truncate(text.indexOf(QChar(0)) >= 0 ? text.indexOf(QChar(0)) : text.size());
        if (bit == 0x20) {
            shortcut.Arguments = text;
        } else if (bit == 0x40) {
            shortcut.IconLocation = text;
        }
    }
    return shortcut;
}

// What each program's desktop entry says its Start-menu entries are: the title (Name[de] of the
// entry itself) and, where it has the action "tastatur", the arguments of keyboard mode.
struct TDesktopEntry {
    QString Program;
    QString Title;
    QString KeyboardArguments;
};

std::vector<TDesktopEntry> DesktopEntries() {
    std::vector<TDesktopEntry> entries;
    for (const QString& program : kPrograms) {
        QFile file(QStringLiteral(KUBRIX_SOURCE_DIR "/packaging/") + program +
                   QStringLiteral(".desktop.in"));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        TDesktopEntry entry{program, {}, {}};
        QString group;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('['))) {
                group = line;
            } else if (group == QStringLiteral("[Desktop Entry]") &&
                       line.startsWith(QStringLiteral("Name[de]="))) {
                entry.Title = line.mid(9);
            } else if (group == QStringLiteral("[Desktop Action tastatur]") &&
                       line.startsWith(QStringLiteral("Exec="))) {
                entry.KeyboardArguments = line.section(QLatin1Char(' '), 1);
            }
        }
        entries.push_back(entry);
    }
    return entries;
}

// The keys below a registry key as `reg query KEY /s` lists them: each key's values by name.
std::map<QString, std::map<QString, QString>> RegistryKeys(const QString& listing) {
    std::map<QString, std::map<QString, QString>> keys;
    const QRegularExpression value(QStringLiteral("^    (.+?)    (REG_\\w+)(?:    (.*))?$"));
    QString key;
    for (const QString& line : listing.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        if (line.startsWith(QStringLiteral("HKEY_"))) {
            key = line.trimmed();
            keys[key];
        } else if (const auto match = value.match(line); match.hasMatch() && !key.isEmpty()) {
            keys[key][match.captured(1)] = match.captured(3).trimmed();
        }
    }
    return keys;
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
    void followsTheSchoolsPolicyAndWritesNothingElse();
    void makesTheSameWorksheetAsLinux();
    void uninstallsEveryFile();
    void installsTheMsi();
    void upgradesTheMsi();
    void removesTheMsi();

private:
    // The Start-menu entries of the folder, each as "name: target arguments (icon)", sorted; and
    // what the desktop entries say they are. An MSI's icons are its own .ico files, the NSIS
    // installer's the programs' executables.
    QStringList Shortcuts(const QString& menuFolder) const;
    QStringList ExpectedShortcuts(bool msi) const;
    QString IconOf(const TShortcut& shortcut) const;
    QString UnixPath(const QString& windowsPath) const;
    // The folders named Kubrix in the Start menu, the machine's and every user's.
    QStringList MenuFolders() const;
    QStringList InstalledFiles() const;
    // The entries of the programs list whose name begins with "Kubrix".
    std::map<QString, std::map<QString, QString>> KubrixInProgramsList();
    // Starts the program from its Start-menu entry (the one without arguments); its menu window.
    QString StartFromMenuEntry(const QString& program, const QString& menuFolder = {});
    // Opens the exercise of the menu entry; the exercise window once it shows.
    std::optional<TExerciseOnScreen> OpenExercise(int program, const QString& menuWindow,
                                                  TMenuEntry entry);
    // The verdict box that the click on "OK" brings up: its title; the box is closed by Enter.
    QString AnswerVerdict(const TExerciseOnScreen& exercise, const QString& shot);
    void Drive(TExerciseOnScreen& exercise, const QString& shot);
    void TurnTheBody(const TExerciseOnScreen& exercise, const QString& shot);
    void Quit(const QString& menuWindow);
    // Every key under HKLM\Software and HKCU\Software with its values, as reg lists them.
    std::map<QString, std::map<QString, QString>> Registry();
    // Every file in the installation folder with its size and time of change.
    QStringList InstalledFilesAsTheyAre() const;

    std::unique_ptr<TWine> wine_;
    QString installer_;
    QString msi_;
    QString laterMsi_;
    QString laterVersion_;
    QStringList installedFiles_;
};

void TestWindowsPrograms::initTestCase() {
    installer_ = qEnvironmentVariable("KUBRIX_WINDOWS_INSTALLER");
    QVERIFY2(QFile::exists(installer_),
             "KUBRIX_WINDOWS_INSTALLER names no installer (scripts/package-windows makes it)");
    // Beside Kubrix-2.0-Setup.exe: Kubrix-2.0.msi, and msi-upgrade/Kubrix-2.0.1.msi.
    const QFileInfo installer(installer_);
    msi_ = installer.absoluteDir().filePath(installer.fileName().replace(
        QRegularExpression(QStringLiteral("-Setup\\.exe$")), QStringLiteral(".msi")));
    const QDir later(installer.absoluteDir().filePath(QStringLiteral("msi-upgrade")));
    const QStringList laterMsis = later.entryList({QStringLiteral("Kubrix-*.msi")}, QDir::Files);
    QVERIFY2(QFile::exists(msi_) && laterMsis.size() == 1,
             "no MSI beside the installer, or not one in msi-upgrade/ (scripts/package-windows)");
    laterMsi_ = later.filePath(laterMsis.front());
    laterVersion_ = laterMsis.front().mid(7).chopped(4);
    wine_ = std::make_unique<TWine>();
    QVERIFY2(wine_->Ready(), qPrintable(wine_->Output()));
}

QString TestWindowsPrograms::UnixPath(const QString& windowsPath) const {
    if (!windowsPath.startsWith(QStringLiteral("C:\\"), Qt::CaseInsensitive)) {
        return windowsPath;
    }
    return wine_->DriveC(windowsPath.mid(3).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

QString TestWindowsPrograms::IconOf(const TShortcut& shortcut) const {
    QString icon = shortcut.IconLocation;
    QFile file(UnixPath(icon));
    if (!icon.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) &&
        file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // The .ico the build drew for a program, beside the installer.
        const QDir drawn(
            QFileInfo(installer_).absoluteDir().filePath(QStringLiteral("packaging/windows")));
        for (const QString& program : kPrograms) {
            QFile ico(
                drawn.filePath(program + QLatin1Char('/') + program + QStringLiteral(".ico")));
            if (ico.open(QIODevice::ReadOnly) && ico.readAll() == bytes) {
                icon = QStringLiteral("the icon drawn for ") + program;
            }
        }
    }
    return icon + QLatin1Char(',') + QString::number(shortcut.IconIndex);
}

QStringList TestWindowsPrograms::Shortcuts(const QString& menuFolder) const {
    QStringList shortcuts;
    const QDir menu(menuFolder);
    for (const QString& name : menu.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(menu.filePath(name));
        std::optional<TShortcut> link;
        if (name.endsWith(QStringLiteral(".lnk")) && file.open(QIODevice::ReadOnly)) {
            link = ReadShortcut(file.readAll());
        }
        shortcuts << (link ? QStringLiteral("%1: %2 %3 (%4)")
                                 .arg(name.chopped(4), link->Target, link->Arguments, IconOf(*link))
                           : name + QStringLiteral(": not a shortcut"));
    }
    shortcuts.sort();
    return shortcuts;
}

QStringList TestWindowsPrograms::ExpectedShortcuts(bool msi) const {
    QStringList shortcuts;
    for (const TDesktopEntry& entry : DesktopEntries()) {
        const QString exe =
            QStringLiteral("C:\\Program Files\\Kubrix\\") + entry.Program + QStringLiteral(".exe");
        const QString icon = (msi ? QStringLiteral("the icon drawn for ") + entry.Program : exe) +
                             QStringLiteral(",0");
        shortcuts << QStringLiteral("%1: %2  (%3)").arg(entry.Title, exe, icon);
        if (!entry.KeyboardArguments.isEmpty()) {
            shortcuts << QStringLiteral("%1 (Tastatur): %2 %3 (%4)")
                             .arg(entry.Title, exe, entry.KeyboardArguments, icon);
        }
    }
    shortcuts.sort();
    return shortcuts;
}

QStringList TestWindowsPrograms::MenuFolders() const {
    QStringList folders{wine_->DriveC(kMenuFolder)};
    const QDir users(wine_->DriveC(QStringLiteral("users")));
    for (const QString& user : users.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        folders << users.filePath(
            user + QStringLiteral("/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kubrix"));
    }
    folders.removeIf([](const QString& folder) { return !QDir(folder).exists(); });
    return folders;
}

QStringList TestWindowsPrograms::InstalledFiles() const {
    QStringList files;
    QDirIterator found(wine_->DriveC(kInstallFolder), QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        files << found.next();
    }
    files.sort();
    return files;
}

std::map<QString, std::map<QString, QString>> TestWindowsPrograms::KubrixInProgramsList() {
    wine_->Run(
        {QStringLiteral("reg"), QStringLiteral("query"), kUninstallList, QStringLiteral("/s")},
        60s);
    auto keys = RegistryKeys(wine_->Output());
    std::erase_if(keys, [](const auto& key) {
        const auto name = key.second.find(QStringLiteral("DisplayName"));
        return name == key.second.end() || !name->second.startsWith(QStringLiteral("Kubrix"));
    });
    return keys;
}

void TestWindowsPrograms::installsSilently() {
    QCOMPARE(wine_->Run({installer_, QStringLiteral("/S")}, 120s), 0);

    for (const QString& program : kPrograms) {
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
    installedFiles_ = InstalledFiles();
    QCOMPARE(MenuFolders(), QStringList{wine_->DriveC(kMenuFolder)});
    QCOMPARE(Shortcuts(wine_->DriveC(kMenuFolder)), ExpectedShortcuts(false));

    // The programs list: no link, as the project has no page of its own yet.
    const auto entries = KubrixInProgramsList();
    QCOMPARE(entries.size(), std::size_t{1});
    const auto& values = entries.begin()->second;
    QCOMPARE(values.at(QStringLiteral("Publisher")), kPublisher);
    QCOMPARE(values.at(QStringLiteral("QuietUninstallString")),
             QStringLiteral("\"C:\\Program Files\\Kubrix\\Deinstallieren.exe\" /S"));
    QCOMPARE(values.count(QStringLiteral("URLInfoAbout")), std::size_t{0});
}

QString TestWindowsPrograms::StartFromMenuEntry(const QString& program, const QString& menuFolder) {
    // The entry whose shortcut points at the program, as Windows' shell would follow it.
    const QDir menu(menuFolder.isEmpty() ? wine_->DriveC(kMenuFolder) : menuFolder);
    for (const QString& entry : menu.entryList({QStringLiteral("*.lnk")}, QDir::Files)) {
        QFile file(menu.filePath(entry));
        const auto link =
            file.open(QIODevice::ReadOnly) ? ReadShortcut(file.readAll()) : std::nullopt;
        if (link && link->Arguments.isEmpty() &&
            link->Target.endsWith(QLatin1Char('\\') + program + QStringLiteral(".exe"))) {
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

std::map<QString, std::map<QString, QString>> TestWindowsPrograms::Registry() {
    std::map<QString, std::map<QString, QString>> all;
    for (const QString& key :
         {QStringLiteral("HKLM\\Software"), QStringLiteral("HKCU\\Software")}) {
        wine_->Run({QStringLiteral("reg"), QStringLiteral("query"), key, QStringLiteral("/s")},
                   120s);
        all.merge(RegistryKeys(wine_->Output()));
    }
    // Wine's own: the network cards its services record as they start and its desktop session's
    // state, whoever starts them.
    std::erase_if(all, [](const auto& key) {
        return key.first.contains(QStringLiteral("\\CurrentVersion\\NetworkCards")) ||
               key.first.startsWith(QStringLiteral("HKEY_CURRENT_USER\\Software\\Wine\\"));
    });
    return all;
}

QStringList TestWindowsPrograms::InstalledFilesAsTheyAre() const {
    QStringList files;
    QDirIterator found(wine_->DriveC(kInstallFolder), QDir::AllEntries | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QFileInfo file(found.nextFileInfo());
        files << QStringLiteral("%1 %2 %3")
                     .arg(file.filePath())
                     .arg(file.size())
                     .arg(file.lastModified().toMSecsSinceEpoch());
    }
    files.sort();
    return files;
}

// A school's policy, as the group policy editor writes it (the values of the template the
// installer put in place), the machine's and the user's: Kubrix 2 started from its plain Start-menu
// entry works with the keyboard, offers no "Körper ansehen" and saves into the school's folder,
// named by a variable. The run changes nothing in the registry or in Program Files.
void TestWindowsPrograms::followsTheSchoolsPolicyAndWritesNothingElse() {
    QVERIFY(
        QFile::exists(wine_->DriveC(kInstallFolder + QStringLiteral("/Richtlinien/Kubrix.admx"))));
    QTemporaryDir share;
    QVERIFY(QDir(share.path()).mkdir(QStringLiteral("7a")));
    const auto policy = [&](const QString& scope, const QString& name, const QString& type,
                            const QString& value) {
        return wine_->Run({QStringLiteral("reg"), QStringLiteral("add"),
                           scope + QStringLiteral("\\Software\\Policies\\Kubrix"),
                           QStringLiteral("/v"), name, QStringLiteral("/t"), type,
                           QStringLiteral("/d"), value, QStringLiteral("/f")},
                          60s);
    };
    QCOMPARE(policy(QStringLiteral("HKLM"), QStringLiteral("KeyboardMode"),
                    QStringLiteral("REG_DWORD"), QStringLiteral("1")),
             0);
    QCOMPARE(policy(QStringLiteral("HKCU"), QStringLiteral("BodyView"), QStringLiteral("REG_DWORD"),
                    QStringLiteral("0")),
             0);
    QCOMPARE(policy(QStringLiteral("HKLM"), QStringLiteral("SaveFolder"),
                    QStringLiteral("REG_EXPAND_SZ"), QStringLiteral("%KUBRIX_SHARE%\\7a")),
             0);
    const auto removePolicy = qScopeGuard([&] {
        for (const QString& scope : {QStringLiteral("HKLM"), QStringLiteral("HKCU")}) {
            wine_->Run({QStringLiteral("reg"), QStringLiteral("delete"),
                        scope + QStringLiteral("\\Software\\Policies\\Kubrix"),
                        QStringLiteral("/f")},
                       60s);
        }
    });
    qputenv("KUBRIX_SHARE", TWine::WindowsPath(share.path()).toUtf8());
    const auto registry = Registry();
    const QStringList files = InstalledFilesAsTheyAre();

    const QString menu = StartFromMenuEntry(ProgramName(2));
    QVERIFY(!menu.isEmpty());
    auto exercise = OpenExercise(2, menu, TMenuEntry::Normalriss1);
    QVERIFY(exercise);
    QTRY_VERIFY_WITH_TIMEOUT(exercise->ShowsBackgrounds(), 10000);
    KeepShot(QStringLiteral("kubrix2-richtlinie"), exercise->ClientOnScreen());
    const auto at = [&](const TRect& rect) {
        return QRect(exercise->ClientOnScreen().topLeft() + QPoint(rect.Left, rect.Top),
                     QSize(rect.Width, rect.Height));
    };
    QVERIFY2(OneColour(x11::Grab(at(DescriptionOf(2).Look.KoerperButton))),
             "\"Körper ansehen\" is offered");
    QVERIFY(!OneColour(x11::Grab(at(DescriptionOf(2).Look.OkButton))));

    // The focus stands on an arrow, whose strip the arrow key steps.
    const auto shown = [&] {
        std::vector<std::vector<int>> strips;
        for (std::size_t s = 0; s < exercise->Setup().Strips.size(); ++s) {
            strips.push_back(exercise->CandidatesShown(s));
        }
        return strips;
    };
    const auto before = shown();
    x11::Keys(exercise->Id(), {QStringLiteral("Right")});
    QVERIFY2(QTest::qWaitFor([&] { return shown() != before; }, 10000),
             "the arrow key stepped no strip: not in keyboard mode");

    const QString programClass = Exactly(ProgramName(2) + QStringLiteral(".exe"));
    const QStringList windows = x11::WindowsOfClass(programClass);
    x11::Keys(exercise->Id(), {QStringLiteral("alt+j")});
    const std::optional<QString> dialog = x11::WaitForNewWindowOfClass(programClass, windows, 20s);
    QVERIFY2(dialog, "no save dialog");
    KeepShot(QStringLiteral("kubrix2-richtlinie-speichern"), x11::Geometry(*dialog));
    x11::Type(*dialog, QStringLiteral("klasse"));
    x11::Keys(*dialog, {QStringLiteral("Return")});
    QVERIFY(x11::WaitUntilGone(*dialog, 10s));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(share.filePath(QStringLiteral("7a/klasse.jpg"))), 10000);
    x11::Keys(exercise->Id(), {QStringLiteral("alt+s")});
    QVERIFY(x11::WaitUntilGone(exercise->Id(), 10s));
    Quit(menu);
    wine_->EndPrograms();

    QCOMPARE(InstalledFilesAsTheyAre(), files);
    const auto after = Registry();
    QStringList changed;
    for (const auto& [key, values] : after) {
        const auto earlier = registry.find(key);
        if (earlier == registry.end() || earlier->second != values) {
            changed << key;
        }
    }
    for (const auto& [key, values] : registry) {
        if (after.count(key) == 0) {
            changed << QStringLiteral("removed: ") + key;
        }
    }
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("the registry changed: ") +
                                           changed.join(QStringLiteral(", "))));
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

// The MSI as group policy deploys it: msiexec /qn, into the same folder as the NSIS installer
// put the same files (but its uninstaller), the same shortcuts with the MSI's icons, and the
// programs list's entry; a program starts from its shortcut.
void TestWindowsPrograms::installsTheMsi() {
    QVERIFY(!installedFiles_.isEmpty());
    QCOMPARE(wine_->Run({QStringLiteral("msiexec"), QStringLiteral("/i"), TWine::WindowsPath(msi_),
                         QStringLiteral("/qn")},
                        300s),
             0);
    QStringList files = installedFiles_;
    files.removeAll(wine_->DriveC(kInstallFolder + QStringLiteral("/Deinstallieren.exe")));
    QCOMPARE(InstalledFiles(), files);
    // Wine's msiexec puts the all-users Start menu's folder (ALLUSERS=1) into the user's.
    const QStringList menus = MenuFolders();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(Shortcuts(menus.front()), ExpectedShortcuts(true));

    const auto entries = KubrixInProgramsList();
    QCOMPARE(entries.size(), std::size_t{1});
    const auto& values = entries.begin()->second;
    const QString version = QFileInfo(msi_).completeBaseName().mid(7);
    QCOMPARE(values.at(QStringLiteral("DisplayName")), QStringLiteral("Kubrix ") + version);
    QCOMPARE(values.at(QStringLiteral("DisplayVersion")), version);
    QCOMPARE(values.at(QStringLiteral("Publisher")), kPublisher);
    for (const QString& link : {QStringLiteral("HelpLink"), QStringLiteral("URLInfoAbout"),
                                QStringLiteral("URLUpdateInfo")}) {
        QVERIFY2(values.count(link) == 0 || values.at(link).isEmpty(), qPrintable(link));
    }
    // The list's icon is the product's, which Windows Installer keeps with the product.
    QCOMPARE(wine_->Run({QStringLiteral("reg"), QStringLiteral("query"),
                         QStringLiteral("HKLM\\Software\\Classes\\Installer\\Products"),
                         QStringLiteral("/s")},
                        60s),
             0);
    QStringList icons;
    for (const auto& [key, product] : RegistryKeys(wine_->Output())) {
        if (product.count(QStringLiteral("ProductName")) &&
            product.at(QStringLiteral("ProductName")).startsWith(QStringLiteral("Kubrix"))) {
            icons << IconOf({{}, {}, product.at(QStringLiteral("ProductIcon")), 0});
        }
    }
    QCOMPARE(icons, QStringList{QStringLiteral("the icon drawn for kubrix1,0")});

    const QString window = StartFromMenuEntry(ProgramName(2), menus.front());
    QVERIFY2(!window.isEmpty(), "Kubrix 2 did not start from its shortcut");
    KeepShot(QStringLiteral("msi-kubrix2-menu"), x11::Geometry(window));
    Quit(window);
}

// A later MSI replaces the installed one in place: one entry in the programs list, of the later
// version, the files and shortcuts as before.
void TestWindowsPrograms::upgradesTheMsi() {
    const QStringList files = InstalledFiles();
    QVERIFY(!files.isEmpty());
    QCOMPARE(wine_->Run({QStringLiteral("msiexec"), QStringLiteral("/i"),
                         TWine::WindowsPath(laterMsi_), QStringLiteral("/qn")},
                        300s),
             0);
    const auto entries = KubrixInProgramsList();
    QCOMPARE(entries.size(), std::size_t{1});
    QCOMPARE(entries.begin()->second.at(QStringLiteral("DisplayVersion")), laterVersion_);
    QCOMPARE(InstalledFiles(), files);
    const QStringList menus = MenuFolders();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(Shortcuts(menus.front()), ExpectedShortcuts(true));
}

// msiexec /x leaves nothing: no file in Program Files, no Start-menu folder, no registry entry.
void TestWindowsPrograms::removesTheMsi() {
    wine_->EndPrograms();
    QCOMPARE(wine_->Run({QStringLiteral("msiexec"), QStringLiteral("/x"),
                         TWine::WindowsPath(laterMsi_), QStringLiteral("/qn")},
                        300s),
             0);
    QVERIFY(!QDir(wine_->DriveC(kInstallFolder)).exists());
    QCOMPARE(MenuFolders(), QStringList());
    QCOMPARE(KubrixInProgramsList().size(), std::size_t{0});
    QVERIFY(wine_->Run({QStringLiteral("reg"), QStringLiteral("query"),
                        QStringLiteral("HKLM\\Software\\Kubrix")},
                       60s) != 0);
}

QTEST_MAIN(TestWindowsPrograms)
#include "tst_windows.moc"
