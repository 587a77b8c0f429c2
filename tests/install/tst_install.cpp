// What `cmake --install` puts on a system, checked as a desktop and a software centre read it:
// the desktop entries and AppStream metadata pass the freedesktop validators and name each
// other, the icons have every hicolor size, nothing of the build beyond the programs is
// installed, the installed Kubrix2 and worksheet maker show their windows, and the worksheet
// maker writes a sheet.
#include "tests/support/VisibleWindows.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// No leading slash here. The install step adds one for --prefix, so cmake gets "/usr", while
// Installed() joins the bare name below the staging folder.
const QString kPrefix = QStringLiteral("usr");
// Edge lengths in pixels, used by both the file list and the icon test. A size added here has to
// be installed for each of the four programs or both tests fail.
const int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// What a teacher types into a menu's or software centre's search, whatever the desktop's language:
// the German names of the views are the trade's terms.
const char* const kTeachersWords[] = {"Raumvorstellung", "Normalriss", "Grundriss", "Aufriss",
                                      "Technisches Zeichnen"};

// Each installed program: its executable, the application id its entry, metadata and icon are
// named after, how its German name begins and the words of its own a teacher searches for.
struct TProgram {
    // The file name below bin/, which the desktop entry also has to give as Exec, TryExec and
    // StartupWMClass.
    const char* Executable;
    // The compiler joins the prefix macro, a string literal, with the suffix. The result is the
    // base name of the .desktop file, the .metainfo.xml file and the PNG icons.
    const char* AppId;
    // UTF-8 bytes, as the dash lies outside Latin-1, so this has to be read with QString::fromUtf8
    // and not through QLatin1String like the two fields above. It is compared as a prefix, so the
    // rest of the name is free.
    const char* GermanName;
    QStringList OwnWords;
};

const TProgram kPrograms[] = {
    {"kubrix1", KUBRIX_APP_ID_PREFIX ".kubrix1", "Kubrix 1 – ", {}},
    {"kubrix2", KUBRIX_APP_ID_PREFIX ".kubrix2", "Kubrix 2 – ", {}},
    {"kubrix3", KUBRIX_APP_ID_PREFIX ".kubrix3", "Kubrix 3 – ", {}},
    // AppStream discourages hyphens in component ids.
    {"kubrix-arbeitsblatt",
     KUBRIX_APP_ID_PREFIX ".kubrix_arbeitsblatt",
     "Kubrix-Arbeitsblatt – ",
     {QStringLiteral("Arbeitsblatt")}},
};

// Looks a table row up by its executable. The reference points into the constant table, so it
// stays valid for the whole run.
const TProgram& Program(const QString& executable) {
    for (const TProgram& program : kPrograms) {
        if (executable == QLatin1String(program.Executable)) {
            return program;
        }
    }
    // qFatal does not return, which is why no value has to follow the loop. A name that is not in
    // the table ends the whole test program.
    qFatal("no program %s", qPrintable(executable));
}

// Works on a copy of the program's own words, so the table keeps its contents. For kubrix2 the
// result is the five shared words, for the worksheet maker "Arbeitsblatt" and then those five.
QStringList TeachersWords(const TProgram& program) {
    QStringList words = program.OwnWords;
    for (const char* word : kTeachersWords) {
        words.append(QString::fromUtf8(word));
    }
    return words;
}

// The defaults describe a program that never started, so Succeeded() is false for a run that is
// returned early.
struct TRun {
    bool Finished = false;
    int ExitCode = -1;
    QString Output; // standard output and error
};

// Starts a program and blocks until it ends or the time is up. Problems come back in the result
// instead of failing the test here, so the caller decides and can print Output as the reason.
TRun Run(const QString& program, const QStringList& arguments,
         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // With both channels in one text, a failure message shows what the tool wrote to either, and
    // an empty Output proves that it wrote to neither.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    TRun run;
    if (!process.waitForStarted()) {
        // A program that cannot be started, for example because it is not installed, has printed
        // nothing, so the reason takes the place of its output.
        run.Output = program + QStringLiteral(": ") + process.errorString();
        return run;
    }
    // Finished means ended by itself within 60 seconds and without a crash. A program that exits
    // with code 3 has Finished true and ExitCode 3; one that crashes or hangs has Finished false,
    // and its exit code then says nothing.
    run.Finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    run.ExitCode = process.exitCode();
    run.Output = QString::fromUtf8(process.readAll());
    if (!run.Finished) {
        // Ends a program that ran out of time and waits for it to be gone, so that no running
        // process is left when the QProcess is destroyed. After a crash there is nothing left to
        // kill.
        process.kill();
        process.waitForFinished();
    }
    return run;
}

bool Succeeded(const TRun& run) {
    return run.Finished && run.ExitCode == 0;
}

// The keys of a group of a desktop entry ([Desktop Entry] unless named), localised ones as
// "Name[de]".
QMap<QString, QString> ReadDesktopEntry(const QString& path,
                                        const QString& group = QStringLiteral("Desktop Entry")) {
    QFile file(path);
    QMap<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // A file that cannot be read gives an empty map. The callers notice it when they compare
        // values, since each lookup then yields an empty string.
        return keys;
    }
    bool inEntry = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            // Any header line switches the state, so the wanted group ends where the next begins.
            // The whole line is compared: "[Desktop Action tastatur]" does not count as "[Desktop
            // Entry]".
            inEntry = line == QLatin1Char('[') + group + QLatin1Char(']');
        } else if (inEntry && line.contains(QLatin1Char('='))) {
            // Only the first equals sign separates key and value, so a value may hold more of
            // them: "Exec=a --b=1" gives the key "Exec" and the value "a --b=1".
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
    }
    return keys;
}

// One element of an AppStream file: its name, its attributes and its text.
struct TElement {
    QString Name;
    // Keyed by the qualified name, prefix included, because Texts() looks the language up as
    // "xml:lang".
    QMap<QString, QString> Attributes;
    QString Text;
};

// Every element of an AppStream file in the order they close; an element's text is what it holds
// outside its children.
std::vector<TElement> ReadElements(const QString& path, QString* error) {
    QFile file(path);
    std::vector<TElement> elements;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return elements;
    }
    // The elements begun but not yet ended, used as a stack: the last one is the innermost, and
    // text that arrives belongs to it.
    std::vector<TElement> open;
    QXmlStreamReader xml(&file);
    // Malformed XML makes the reader report an error and be at its end, so the loop stops. The
    // elements closed before that point are still returned, with the error set below.
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            TElement element{xml.name().toString(), {}, {}};
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                element.Attributes.insert(attribute.qualifiedName().toString(),
                                          attribute.value().toString());
            }
            open.push_back(element);
            break;
        }
        case QXmlStreamReader::Characters:
            // Text can arrive while no element is open, and back() must not be called on an empty
            // vector.
            if (!open.empty()) {
                // Appended, because child elements split a text into pieces. In "<p>one
                // <em>two</em> three</p>" the p collects "one " and " three", which simplified()
                // turns into "one three", while em holds "two".
                open.back().Text += xml.text();
            }
            break;
        case QXmlStreamReader::EndElement:
            // An element is open here, since the reader reports an end only for a start it has
            // reported. simplified() removes the line breaks and indentation of the file, so that
            // texts compare equal however they are wrapped.
            open.back().Text = open.back().Text.simplified();
            elements.push_back(open.back());
            open.pop_back();
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        *error = xml.errorString();
    }
    return elements;
}

// The texts of the elements named `name` whose xml:lang is `language` (empty: none given).
QStringList Texts(const std::vector<TElement>& elements, const QString& name,
                  const QString& language = {}) {
    QStringList texts;
    for (const TElement& element : elements) {
        // An element without xml:lang yields an empty string from value(), which equals the
        // default language. The untranslated texts are thus selected by leaving the language out,
        // and they are not mixed with the German ones.
        if (element.Name == name &&
            element.Attributes.value(QStringLiteral("xml:lang")) == language) {
            texts.append(element.Text);
        }
    }
    return texts;
}

// Gives the first match in the order of the vector, or null when there is none. With an empty
// attribute name the element name alone decides. The pointer leads into the caller's vector and is
// valid only while that is alive and unchanged.
const TElement* Find(const std::vector<TElement>& elements, const QString& name,
                     const QString& attribute = {}, const QString& value = {}) {
    for (const TElement& element : elements) {
        if (element.Name == name &&
            (attribute.isEmpty() || element.Attributes.value(attribute) == value)) {
            return &element;
        }
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots as tests, initTestCase first, and takes a slot's rows from the
// slot of the same name with _data appended. The helpers in the plain private section are not
// slots and so are not run as tests.
class InstallTest : public QObject {
    Q_OBJECT

private:
    // The staging folder that stands for the root of a system. initTestCase fills it once, the
    // tests only read it, and it is deleted together with the test object.
    QTemporaryDir destDir_;

    // Maps a path below the prefix to the staged file: "bin/kubrix2" becomes usr/bin/kubrix2 in
    // the staging folder.
    QString Installed(const QString& path) const {
        return destDir_.filePath(kPrefix + QLatin1Char('/') + path);
    }

    QMap<QString, QString> InstalledEntry(const TProgram& program) const {
        return ReadDesktopEntry(
            Installed(QStringLiteral("share/applications/%1.desktop").arg(program.AppId)));
    }

    // One row per program. The rows carry only the executable's name, and the tests get the rest
    // from Program(), so TProgram need not be known to Qt's meta-type system.
    static void AddPrograms() {
        QTest::addColumn<QString>("executable");
        for (const TProgram& program : kPrograms) {
            QTest::newRow(program.Executable) << QString::fromLatin1(program.Executable);
        }
    }

private slots:
    // Installs the build into the staging folder. When this fails, Qt Test skips the other tests,
    // which would have nothing to look at.
    void initTestCase() {
        QVERIFY(destDir_.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // cmake puts DESTDIR in front of the absolute prefix, so files meant for /usr land in the
        // folder's usr. The running system is left alone and no special rights are needed.
        environment.insert(QStringLiteral("DESTDIR"), destDir_.path());
        const TRun install = Run(QStringLiteral(KUBRIX_CMAKE),
                                 {QStringLiteral("--install"), QStringLiteral(KUBRIX_BUILD_DIR),
                                  QStringLiteral("--prefix"), QLatin1Char('/') + kPrefix},
                                 environment);
        QVERIFY2(Succeeded(install), qPrintable(install.Output));
    }

    // The programs and what presents them, and nothing else of the build: no test, tool,
    // benchmark or library.
    void installsOnlyThePrograms() {
        // The full list has 46 paths: these two, and for each of the four programs four files and
        // seven icons.
        QStringList expected{QStringLiteral("share/doc/kubrix/copyright"),
                             QStringLiteral("share/doc/kubrix/changelog.gz")};
        for (const TProgram& program : kPrograms) {
            const QString id = QLatin1String(program.AppId);
            const QString executable = QLatin1String(program.Executable);
            expected << QStringLiteral("bin/") + executable
                     << QStringLiteral("share/applications/%1.desktop").arg(id)
                     << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id)
                     << QStringLiteral("share/man/man1/%1.1.gz").arg(executable);
            for (const int size : kIconSizes) {
                expected
                    << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id);
            }
        }
        QStringList installed;
        // Walks from the staging root and not from the prefix, so a file installed beside usr is
        // found too. It then appears with a path that starts with "../" and counts as not wanted.
        // Hidden files are included for the same reason.
        QDirIterator files(destDir_.path(), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            installed << QDir(destDir_.filePath(kPrefix)).relativeFilePath(files.next());
        }
        // Names the files of the first list that the second lacks. Called once in each direction,
        // it compares the lists without regard to order, which a directory walk does not promise.
        const auto notIn = [](const QStringList& files, const QStringList& others) {
            QStringList missing;
            for (const QString& file : files) {
                if (!others.contains(file)) {
                    missing.append(file);
                }
            }
            return missing.join(QStringLiteral(", "));
        };
        const QString missing = notIn(expected, installed);
        const QString extra = notIn(installed, expected);
        QVERIFY2(missing.isEmpty() && extra.isEmpty(),
                 qPrintable(QStringLiteral("missing: ") + missing +
                            QStringLiteral("; not wanted: ") + extra));
        for (const TProgram& program : kPrograms) {
            QVERIFY(QFileInfo(Installed(QStringLiteral("bin/") + QLatin1String(program.Executable)))
                        .isExecutable());
        }
    }

    void desktopEntries_data() { AddPrograms(); }

    void desktopEntries() {
        QFETCH(QString, executable);
        const TProgram& program = Program(executable);
        const QString path =
            Installed(QStringLiteral("share/applications/%1.desktop").arg(program.AppId));
        const TRun validation = Run(QStringLiteral("desktop-file-validate"), {path});
        // The validator can print warnings and still exit with 0, so silence is demanded as well
        // as success.
        QVERIFY2(Succeeded(validation) && validation.Output.isEmpty(),
                 qPrintable(validation.Output));

        const QMap<QString, QString> entry = ReadDesktopEntry(path);
        QCOMPARE(entry.value(QStringLiteral("Exec")), executable);
        QCOMPARE(entry.value(QStringLiteral("TryExec")), executable);
        // The bare id, without folder or ending, is what lets a desktop look the icon up in the
        // hicolor theme in the size it needs.
        QCOMPARE(entry.value(QStringLiteral("Icon")), QLatin1String(program.AppId));
        QCOMPARE(entry.value(QStringLiteral("Categories")), QStringLiteral("Education;Math;"));
        // The window's class, so that a task bar groups the window under its entry.
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), executable);
        for (const QString& key : {QStringLiteral("Name"), QStringLiteral("Comment")}) {
            const QString german = entry.value(key + QStringLiteral("[de]"));
            // A German text equal to the fallback fails as well, so an untranslated copy does not
            // pass for a translation.
            QVERIFY2(!german.isEmpty() && !entry.value(key).isEmpty() && german != entry.value(key),
                     qPrintable(key + QStringLiteral(": German and an English fallback")));
        }
        QVERIFY(entry.value(QStringLiteral("Name[de]"))
                    .startsWith(QString::fromUtf8(program.GermanName)));
        // The three programs offer their keyboard mode and a start without the body view (for
        // a test) as further ways to start.
        if (executable != QLatin1String("kubrix-arbeitsblatt")) {
            QCOMPARE(entry.value(QStringLiteral("Actions")),
                     QStringLiteral("tastatur;ohne-koerper;"));
            // Each option starts with a blank because it is appended to the executable: "kubrix2"
            // and " --tastatur" give the expected Exec "kubrix2 --tastatur".
            const struct {
                const char* Action;
                const char* Name;
                const char* Option;
            } actions[] = {{"tastatur", "Mit der Tastatur bedienen", " --tastatur"},
                           {"ohne-koerper", "Ohne Körperansicht", " --ohne-koerper"}};
            for (const auto& expected : actions) {
                // An action listed in the main group has a group of its own, named after its id,
                // such as "Desktop Action tastatur".
                const QMap<QString, QString> action = ReadDesktopEntry(
                    path, QStringLiteral("Desktop Action ") + QLatin1String(expected.Action));
                QCOMPARE(action.value(QStringLiteral("Name[de]")),
                         QString::fromUtf8(expected.Name));
                QCOMPARE(action.value(QStringLiteral("Exec")),
                         executable + QLatin1String(expected.Option));
            }
        }
        for (const QString& key : {QStringLiteral("Keywords"), QStringLiteral("Keywords[de]")}) {
            // The closing semicolon of such a list leaves an empty last item, which does no harm
            // here. Splitting makes the check compare whole keywords, so a longer word that merely
            // contains the wanted one does not satisfy it.
            const QStringList keywords = entry.value(key).split(QLatin1Char(';'));
            for (const QString& word : TeachersWords(program)) {
                QVERIFY2(keywords.contains(word), qPrintable(key + ": " + word));
            }
        }
    }

    void metainfo_data() { AddPrograms(); }

    void metainfo() {
        QFETCH(QString, executable);
        const TProgram& program = Program(executable);
        const QString id = QLatin1String(program.AppId);
        const QString path = Installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(id));
        // --no-net keeps the result independent of a connection. --pedantic adds the lowest level
        // of remarks, printed with "P:"; they do not make the tool fail, so its output is searched
        // for them.
        const TRun validation = Run(QStringLiteral("appstreamcli"),
                                    {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                     QStringLiteral("--pedantic"), path});
        QVERIFY2(Succeeded(validation) && !validation.Output.contains(QLatin1String("P:")),
                 qPrintable(validation.Output));

        QString error;
        const std::vector<TElement> elements = ReadElements(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Comparing with a list of one item demands exactly one such element: none, a second one
        // or a different text all fail.
        QCOMPARE(Texts(elements, QStringLiteral("id")), QStringList{id});
        QCOMPARE(Texts(elements, QStringLiteral("metadata_license")),
                 QStringList{QStringLiteral("CC0-1.0")});
        QCOMPARE(Texts(elements, QStringLiteral("project_license")),
                 QStringList{QStringLiteral("GPL-3.0-or-later")});
        // The empty string stands for the elements without xml:lang, that is the untranslated
        // text.
        for (const QString& language : {QString(), QStringLiteral("de")}) {
            QVERIFY2(Texts(elements, QStringLiteral("summary"), language).size() == 1,
                     qPrintable(QStringLiteral("one summary in '") + language + "'"));
            QVERIFY2(!Texts(elements, QStringLiteral("p"), language).isEmpty(),
                     qPrintable(QStringLiteral("a description in '") + language + "'"));
        }
        for (const QString& language : {QString(), QStringLiteral("de")}) {
            const QStringList keywords = Texts(elements, QStringLiteral("keyword"), language);
            for (const QString& word : TeachersWords(program)) {
                QVERIFY2(keywords.contains(word),
                         qPrintable(QStringLiteral("keyword in '") + language + "': " + word));
            }
        }
        QVERIFY(Find(elements, QStringLiteral("content_rating"), QStringLiteral("type"),
                     QStringLiteral("oars-1.1")));
        // Find() returns the release that closes first in the file, so the release of the version
        // being built has to stand at the top of the list.
        const TElement* release = Find(elements, QStringLiteral("release"));
        QVERIFY(release);
        QCOMPARE(release->Attributes.value(QStringLiteral("version")),
                 QStringLiteral(KUBRIX_VERSION));

        // What a software centre takes from the metadata names the installed entry, icon and
        // program.
        const QString desktopId = id + QStringLiteral(".desktop");
        QCOMPARE(Texts(elements, QStringLiteral("launchable")), QStringList{desktopId});
        const QMap<QString, QString> entry =
            ReadDesktopEntry(Installed(QStringLiteral("share/applications/") + desktopId));
        // Compared with the entry as installed and not with the table, so that the two files have
        // to agree with each other.
        QCOMPARE(Texts(elements, QStringLiteral("icon")),
                 QStringList{entry.value(QStringLiteral("Icon"))});
        QCOMPARE(Texts(elements, QStringLiteral("binary")),
                 QStringList{entry.value(QStringLiteral("Exec"))});
        // The entry ends its list with a semicolon, so one is added after joining: the categories
        // "Education" and "Math" become "Education;Math;". Their order has to match too.
        QCOMPARE(Texts(elements, QStringLiteral("category")).join(QLatin1Char(';')) +
                     QLatin1Char(';'),
                 entry.value(QStringLiteral("Categories")));

        // The screenshot is a picture of the repository's docs/, published under the homepage.
        const TElement* image = Find(elements, QStringLiteral("image"));
        QVERIFY(image);
        QVERIFY2(image->Text.startsWith(QLatin1String("https://")), qPrintable(image->Text));
        // The last two parts of the address, so one that ends in "/docs/a.png" gives "docs/a.png",
        // which is then opened below the source folder.
        const QString published = image->Text.section(QLatin1Char('/'), -2);
        QVERIFY2(published.startsWith(QLatin1String("docs/")), qPrintable(image->Text));
        const QImage screenshot(QStringLiteral(KUBRIX_SOURCE_DIR "/") + published);
        QVERIFY2(!screenshot.isNull(), qPrintable(published + QStringLiteral(" is missing")));
        // A software centre lays the page out by the declared size before it has the picture. A
        // missing attribute reads as 0 and fails, since a loaded image is never empty.
        QCOMPARE(image->Attributes.value(QStringLiteral("width")).toInt(), screenshot.width());
        QCOMPARE(image->Attributes.value(QStringLiteral("height")).toInt(), screenshot.height());
    }

    void icons_data() {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<int>("size");
        for (const TProgram& program : kPrograms) {
            for (const int size : kIconSizes) {
                // Gives 28 rows, four programs times seven sizes, with names such as "kubrix1 16
                // px".
                QTest::addRow("%s %d px", program.Executable, size)
                    << QString::fromLatin1(program.AppId) << size;
            }
        }
    }

    void icons() {
        QFETCH(QString, appId);
        QFETCH(int, size);
        const QImage icon(Installed(
            QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId)));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(size, size));
        // The corner pixel stands for the background. Having an alpha channel says only that the
        // format could be transparent, so the pixel's own alpha has to be 0 as well.
        QVERIFY2(icon.hasAlphaChannel() && qAlpha(icon.pixel(0, 0)) == 0,
                 "the background is transparent");
    }

    // Started as the desktop entry starts it, on this test's desktop (scripts/on-desktop): the
    // program's one window shows, its class is the one the entry names (so that a task bar groups
    // it under the entry), and the window manager's close ends the program normally.
    void installedProgramShowsItsWindow_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("title");
        // The expected window title of the menu is a single blank, not an empty string.
        QTest::newRow("kubrix2 menu") << QStringLiteral("kubrix2") << QStringLiteral(" ");
        QTest::newRow("kubrix-arbeitsblatt")
            << QStringLiteral("kubrix-arbeitsblatt") << QStringLiteral("Kubrix-Arbeitsblatt");
    }

    void installedProgramShowsItsWindow() {
        QFETCH(QString, executable);
        QFETCH(QString, title);
        const QString wmClass =
            InstalledEntry(Program(executable)).value(QStringLiteral("StartupWMClass"));
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(Installed(QStringLiteral("bin/") + executable), {});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        // A failing check returns from the function at once, and this guard then ends the program
        // so that it does not stay on the desktop for the next row. It is declared after the
        // process, so it runs before the process is destroyed.
        const auto stop = qScopeGuard([&] {
            if (program.state() != QProcess::NotRunning) {
                program.kill();
                program.waitForFinished();
            }
        });

        const QStringList windows = kubrix::test::VisibleWindowsOf(program.processId(), 30000);
        const bool found = !windows.isEmpty();
        QVERIFY2(found && windows.size() == 1 && program.state() == QProcess::Running,
                 qPrintable(QStringLiteral("not one window shown: ") +
                            QString::fromUtf8(program.readAll())));
        // front() is allowed because the check above has returned when the list was empty. The
        // window id stays text, as the tools below take it as an argument.
        const QString& window = windows.front();
        QCOMPARE(Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window}).Output,
                 title + QLatin1Char('\n'));
        // WM_CLASS(STRING) = "instance", "class"
        const TRun classes = Run(QStringLiteral("xprop"),
                                 {QStringLiteral("-id"), window, QStringLiteral("WM_CLASS")});
        // Cut at the quotation marks, the line has five parts, the last being the line end. The
        // second from the end is therefore the class and not the instance.
        QCOMPARE(classes.Output.section(QLatin1Char('"'), -2, -2), wmClass);

        // --sync waits until the window is active, so that Alt+F4 reaches this window and no
        // other. --clearmodifiers keeps modifier keys that happen to be held out of the
        // combination.
        const TRun close = Run(QStringLiteral("xdotool"),
                               {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
                                QStringLiteral("key"), QStringLiteral("--clearmodifiers"),
                                QStringLiteral("alt+F4")});
        QVERIFY2(Succeeded(close), qPrintable(close.Output));
        QVERIFY2(program.waitForFinished(10000), "Alt+F4 does not end the program");
        // Asked before the exit code, which means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // The installed worksheet maker finds its bodies, fonts and platform without the build
    // folder: a sheet with its answer page, dated by SOURCE_DATE_EPOCH as the manual page says.
    void installedWorksheetMakerWritesASheet() {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString sheet = scratch.filePath(QStringLiteral("b.pdf"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // This moment is 14:13 UTC on the day the text check below expects, far enough from
        // midnight that the local date is the same in time zones from UTC-12 to UTC+9.
        environment.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1790000000"));
        const TRun make =
            Run(Installed(QStringLiteral("bin/kubrix-arbeitsblatt")),
                {QStringLiteral("--programm"), QStringLiteral("2"), QStringLiteral("--aufgabe"),
                 QStringLiteral("frontalriss"), QStringLiteral("--schwierigkeit"),
                 QStringLiteral("1"), QStringLiteral("--anzahl"), QStringLiteral("2"),
                 QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--loesungen"),
                 QStringLiteral("angehaengt"), QStringLiteral("--ausgabe"), sheet},
                environment);
        QVERIFY2(Succeeded(make), qPrintable(make.Output));
        // The dash makes pdftotext write to standard output, where Run() collects it. Finding
        // "Lösungen" there also shows that the umlaut can be read back from the PDF as text.
        const TRun text = Run(QStringLiteral("pdftotext"), {sheet, QStringLiteral("-")});
        QVERIFY2(Succeeded(text), qPrintable(text.Output));
        for (const QString& expected :
             {QStringLiteral("Name"), QStringLiteral("Klasse"), QStringLiteral("Lösungen"),
              QStringLiteral("Blatt-Code"), QStringLiteral("21.09.2026")}) {
            QVERIFY2(text.Output.contains(expected),
                     qPrintable(expected + QStringLiteral(" in:\n") + text.Output));
        }
    }
};

// The guiless main creates a QCoreApplication, so this process opens no display itself; QImage
// works without one. The moc file has to be included below because the Q_OBJECT class is defined
// in this source file.
QTEST_GUILESS_MAIN(InstallTest)
#include "tst_install.moc"
