/*
 * Checks how site settings are read from a configuration file, how several sources are merged key
 * by key, and how the result joins the command line in the start options. The system-wide settings
 * path is pointed at a temporary folder before the tests run, so the files that Write makes there
 * are the ones ReadSiteSettings finds. Table-driven tests get their rows from the slot of the same
 * name ending in _data. The policy test takes value names and switch values from the policy
 * template itself, which ties the template to the reader.
 */
#include "shell/settings/SiteSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <array>

using namespace kubrix;

// addColumn and QFETCH need the type known to Qt's meta-type system. The macro has to stand
// outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(kubrix::TSiteSettings)

namespace {

// A field added to TSiteSettings has to be added here and in Described, or these tests will not
// notice when it differs.
bool operator==(const TSiteSettings& a, const TSiteSettings& b) {
    return a.KeyboardMode == b.KeyboardMode && a.BodyViewOff == b.BodyViewOff &&
           a.SaveFolder == b.SaveFolder;
}

// The folder is filled in last, so a percent sign and digit inside it cannot be taken for the
// placeholder of a later arg().
QString Described(const TSiteSettings& settings) {
    return QStringLiteral("keyboard %1, body view off %2, folder \"%3\"")
        .arg(settings.KeyboardMode)
        .arg(settings.BodyViewOff)
        .arg(settings.SaveFolder);
}

// Opening with WriteOnly truncates, so nothing of a previous row's longer text remains. The file
// closes at the end of the function, which puts the text on disk before any settings are read. A
// failed QVERIFY returns from this helper only, and the calling test runs on.
void Write(const QString& path, const QByteArray& text) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A policy of the group policy template: the registry value it sets, and for a switch the
// values of enabled and disabled.
struct TPolicy {
    QString ValueName;
    bool Text = false;
    QString Enabled;
    QString Disabled;
};

// Reads the template in one pass: a policy element starts an entry, and the elements after it fill
// in that last entry. A template that cannot be opened or parsed gives an empty list, which the
// count check in templatesPoliciesTakeEffect turns into a failure.
std::vector<TPolicy> Policies() {
    QFile admx(QStringLiteral(KUBRIX_SOURCE_DIR "/packaging/windows/policy/Kubrix.admx"));
    if (!admx.open(QIODevice::ReadOnly)) {
        return {};
    }
    std::vector<TPolicy> policies;
    QString* decimal = nullptr;
    QXmlStreamReader xml(&admx);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto attribute = [&](const char* name) {
            return xml.attributes().value(QLatin1String(name)).toString();
        };
        if (xml.name() == QLatin1String("policy")) {
            policies.push_back({attribute("valueName"), false, {}, {}});
        } else if (policies.empty()) {
            // Elements ahead of the first policy have no entry to fill, and back() on an empty
            // vector is undefined.
            continue;
        } else if (xml.name() == QLatin1String("enabledValue")) {
            // The number sits in a decimal element further inside, so the field it belongs to is
            // remembered until that element is reached.
            decimal = &policies.back().Enabled;
        } else if (xml.name() == QLatin1String("disabledValue")) {
            decimal = &policies.back().Disabled;
        } else if (xml.name() == QLatin1String("decimal") && decimal != nullptr) {
            *decimal = attribute("value");
        } else if (xml.name() == QLatin1String("text")) {
            // For a text policy the name on the text element replaces the one taken from the
            // policy element.
            policies.back().ValueName = attribute("valueName");
            policies.back().Text = true;
        }
    }
    // atEnd() is also true after a parse error, so the entries gathered up to that point are
    // dropped instead of passing for the whole template.
    return xml.hasError() ? std::vector<TPolicy>{} : policies;
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(system_.isValid());
        // Only QSettings objects created after this call use the new path, so it belongs in
        // initTestCase, which Qt Test runs before the other slots.
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system_.path());
        qputenv("KUBRIX_TEST_SHARE", "/srv/schule");
    }

    // The system's Kubrix/Kubrix.conf, as an administrator writes it.
    void readsTheConfigurationFile_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<TSiteSettings>("expected");
        QTest::newRow("nothing set") << QByteArray() << TSiteSettings{};
        // BodyView and BodyViewOff are opposites: 0 in the file gives true in the field.
        QTest::newRow("everything set")
            << QByteArray("[General]\nKeyboardMode=1\nBodyView=0\nSaveFolder=/home/bilder\n")
            << TSiteSettings{true, true, QStringLiteral("/home/bilder")};
        QTest::newRow("spelled out") << QByteArray("[General]\nKeyboardMode=true\nBodyView=False\n")
                                     << TSiteSettings{true, true, {}};
        QTest::newRow("left as they are")
            << QByteArray("[General]\nKeyboardMode=0\nBodyView=1\n") << TSiteSettings{};
        // The variable becomes /srv/schule, the space is kept and the closing slash is dropped.
        QTest::newRow("a variable in the folder")
            << QByteArray("[General]\nSaveFolder=%KUBRIX_TEST_SHARE%/klasse 7a/\n")
            << TSiteSettings{false, false, QStringLiteral("/srv/schule/klasse 7a")};
        // "ja" is not an accepted switch value, 2 is neither 0 nor 1, and Bilder is a relative
        // path, so all three fields keep their defaults.
        QTest::newRow("bad values ignored")
            << QByteArray("[General]\nKeyboardMode=ja\nBodyView=2\nSaveFolder=Bilder\n")
            << TSiteSettings{};
        // One unset variable makes the whole folder count as not set; no partly expanded path may
        // come out.
        QTest::newRow("a variable not set")
            << QByteArray("[General]\nSaveFolder=%KUBRIX_TEST_UNSET%/bilder\n") << TSiteSettings{};
        QTest::newRow("empty values")
            << QByteArray("[General]\nKeyboardMode=\nBodyView=\nSaveFolder=\n") << TSiteSettings{};
        QTest::newRow("another group does not count")
            << QByteArray("[Kubrix2]\nKeyboardMode=1\n") << TSiteSettings{};
    }
    void readsTheConfigurationFile() {
        QFETCH(QByteArray, file);
        QFETCH(TSiteSettings, expected);
        const QString path = system_.filePath(QStringLiteral("Kubrix/Kubrix.conf"));
        Write(path, file);
        const TSiteSettings read = ReadSiteSettings();
        QVERIFY2(read == expected, qPrintable(Described(read)));

        // Reading must leave the file byte for byte as it was, even where its values were
        // unusable.
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), file);
    }

    // Without a file nothing is made: the programs never write their settings.
    void noFileMeansNothingSetAndNothingWritten() {
        // Earlier rows leave their file behind. Only the file is removed, so the folder listed
        // below may still exist and must be empty.
        QFile::remove(system_.filePath(QStringLiteral("Kubrix/Kubrix.conf")));
        QVERIFY(ReadSiteSettings() == TSiteSettings{});
        QCOMPARE(QDir(system_.filePath(QStringLiteral("Kubrix")))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{});
        // Only files are listed here, as the Kubrix folder itself may be present. Hidden ones are
        // included so that a leftover lock file would show.
        QCOMPARE(QDir(system_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }

    // The machine's policy before the user's, key by key; a bad value there leaves the user's.
    void firstUsableSourceDecides() {
        QTemporaryDir dir;
        Write(dir.filePath(QStringLiteral("machine.ini")),
              "[General]\nKeyboardMode=1\nSaveFolder=nicht absolut\n");
        Write(dir.filePath(QStringLiteral("user.ini")),
              "[General]\nKeyboardMode=0\nBodyView=0\nSaveFolder=/home/schueler\n");
        QSettings machine(dir.filePath(QStringLiteral("machine.ini")), QSettings::IniFormat);
        QSettings user(dir.filePath(QStringLiteral("user.ini")), QSettings::IniFormat);
        // The order of the array is the order of precedence.
        const std::array<QSettings*, 2> sources{&machine, &user};
        const TSiteSettings read = SettingsFrom(sources);
        // KeyboardMode comes from the machine, whose 1 beats the user's 0. BodyView is missing
        // there, so the user's 0 switches the body view off. The machine's folder is not absolute,
        // so the user's is taken.
        QVERIFY2(read == (TSiteSettings{true, true, QStringLiteral("/home/schueler")}),
                 qPrintable(Described(read)));
    }

    // Every policy of the group policy template, enabled or disabled in the policy editor, written
    // as the editor writes it; the Linux file takes the same names.
    void templatesPoliciesTakeEffect_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<TSiteSettings>("expected");
        QTest::newRow("enabled") << true
                                 << TSiteSettings{true, true, QStringLiteral("/srv/schule/bilder")};
        QTest::newRow("disabled") << false << TSiteSettings{};
    }
    void templatesPoliciesTakeEffect() {
        QFETCH(bool, enabled);
        QFETCH(TSiteSettings, expected);
        QByteArray file("[General]\n");
        const std::vector<TPolicy> policies = Policies();
        // One policy for each field of TSiteSettings. A new setting needs a policy in the template
        // and a new count here.
        QCOMPARE(policies.size(), std::size_t{3});
        for (const TPolicy& policy : policies) {
            QVERIFY(!policy.ValueName.isEmpty());
            // A disabled text policy is written as an empty value, which has to read as not set.
            // Switches use the values the template gives for the two states.
            const QString value =
                policy.Text ? (enabled ? QStringLiteral("%KUBRIX_TEST_SHARE%/bilder") : QString())
                            : (enabled ? policy.Enabled : policy.Disabled);
            file += (policy.ValueName + QLatin1Char('=') + value + QLatin1Char('\n')).toUtf8();
        }
        Write(system_.filePath(QStringLiteral("Kubrix/Kubrix.conf")), file);
        const TSiteSettings read = ReadSiteSettings();
        QVERIFY2(read == expected, qPrintable(Described(read) + QLatin1Char('\n') + file));
    }

    void startOptionsJoinCommandLineAndSettings_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<TSiteSettings>("site");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<bool>("bodyView");
        const QStringList none{QStringLiteral("kubrix2")};
        QTest::newRow("as before") << none << TSiteSettings{} << false << true;
        QTest::newRow("command line")
            << QStringList{QStringLiteral("kubrix2"), QStringLiteral("--tastatur"),
                           QStringLiteral("--ohne-koerper")}
            << TSiteSettings{} << true << false;
        // Settings alone have the same effect as the two command line options in the row above.
        QTest::newRow("settings") << none << TSiteSettings{true, true, {}} << true << false;
        // The first argument is skipped even when it is spelled like an option.
        QTest::newRow("the program's own name is no option")
            << QStringList{QStringLiteral("--tastatur")} << TSiteSettings{} << false << true;
        QTest::newRow("unknown options ignored")
            << QStringList{QStringLiteral("kubrix2"), QStringLiteral("--koerper")}
            << TSiteSettings{} << false << true;
    }
    void startOptionsJoinCommandLineAndSettings() {
        QFETCH(QStringList, arguments);
        QFETCH(TSiteSettings, site);
        // Owns the UTF-8 text that argv points into, so it has to outlive the call to
        // StartOptions.
        std::vector<QByteArray> bytes;
        for (const QString& argument : arguments) {
            bytes.push_back(argument.toUtf8());
        }
        std::vector<const char*> argv;
        for (const QByteArray& argument : bytes) {
            argv.push_back(argument.constData());
        }
        const TStartOptions options =
            StartOptions(static_cast<int>(argv.size()), argv.data(), site);
        QTEST(options.Keyboard, "keyboard");
        QTEST(options.BodyView, "bodyView");
    }

private:
    // Root of the redirected system settings; the folder is deleted together with the test object.
    QTemporaryDir system_;
};

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
