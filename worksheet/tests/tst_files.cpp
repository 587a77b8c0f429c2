// The files a teacher gets on the command line: where the key goes and the groups' pages, the same
// bytes for the same options, a sheet made again from its code, and bad options or a full disk
// refused without leaving a file behind or touching an earlier sheet.
#include "worksheet/tests/SheetTools.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kubrix::worksheet;
using namespace kubrix::worksheet::test;

namespace {

// A file that cannot be opened gives an empty array, just as an empty file does. The tests
// therefore check that a run succeeded before they compare what it wrote.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot on its own, and badOptions once for every row of badOptions_data.
// The class has no fields: each test works in its own QTemporaryDir, removed with its content when
// the test returns, so the order of the tests does not matter.
class FilesTest : public QObject {
    Q_OBJECT

private slots:
    // Where the key goes: a file of its own, pages after the sheet's, or nowhere; with groups,
    // each group's pages counted on their own and named.
    void keyPlacesAndGroups() {
        QTemporaryDir dir;
        // Returns the path, or an empty string when the program failed. QVERIFY and QCOMPARE
        // return without a value, so they cannot stand in a lambda that returns one; the caller
        // checks the paths instead.
        const auto make = [&](const QString& name, const QStringList& more) {
            const QString pdf = dir.filePath(name);
            // The fixed seed keeps the three runs comparable: they differ only in the options in
            // `more`, so their page counts can be set against each other below.
            const TRun run =
                RunSheetMaker(MakerOptions(3, TTaskKind::Normalriss, 2, 2, pdf)
                              << QStringLiteral("--seed") << QStringLiteral("9") << more);
            return run.Status == 0 ? pdf : QString();
        };
        const QString attached = make(QStringLiteral("an.pdf"), {QStringLiteral("--loesungen"),
                                                                 QStringLiteral("angehaengt")});
        const QString none = make(QStringLiteral("ohne.pdf"),
                                  {QStringLiteral("--loesungen"), QStringLiteral("keine")});
        // Without --loesungen here, so this run also shows the default: a key in a file of its
        // own.
        const QString groups =
            make(QStringLiteral("gruppen.pdf"), {QStringLiteral("--gruppen"), QStringLiteral("2")});
        QVERIFY(!attached.isEmpty() && !none.isEmpty() && !groups.isEmpty());
        // The whole folder is compared, so a key file beside an.pdf or ohne.pdf would fail too.
        // The names come sorted, and '-' sorts before '.', which puts gruppen-loesungen.pdf ahead
        // of gruppen.pdf.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("an.pdf"), QStringLiteral("gruppen-loesungen.pdf"),
                              QStringLiteral("gruppen.pdf"), QStringLiteral("ohne.pdf")}));
        // The file without a key holds the sheet's pages alone, so its count tells where the
        // attached key begins: with 2 sheet pages, on page 3.
        const int sheetPages = PageCount(none);
        QVERIFY(!PageText(none).contains(QStringLiteral("Lösungen")));
        QVERIFY(PageCount(attached) > sheetPages);
        QVERIFY(PageText(attached, sheetPages + 1).contains(QStringLiteral("Lösungen: ")));

        const QString both = PageText(groups);
        const QString keys = PageText(dir.filePath(QStringLiteral("gruppen-loesungen.pdf")));
        for (const QString& group : {QStringLiteral("A"), QStringLiteral("B")}) {
            QVERIFY(both.contains(QStringLiteral("Gruppe %1").arg(group)));
            // The text tool may set any number of spaces around the middle dot, hence \s+ on both
            // sides.
            const QString dot = QStringLiteral("\\s+\u00B7\\s+");
            // Page 1 must turn up for B as well as for A. Were the pages counted through the file,
            // B would start at a higher number and not match.
            QVERIFY(both.contains(
                QRegularExpression(QStringLiteral("Gruppe ") + group + dot + "Seite 1 von")));
            QVERIFY(keys.contains(QRegularExpression(QStringLiteral("Lösungen") + dot + "Gruppe " +
                                                     group + dot + "Seite 1 von")));
        }
        // Each group has the same number of tasks as the sheet without groups, and is expected to
        // fill as many pages.
        QCOMPARE(PageCount(groups), 2 * sheetPages);
    }

    // The same options and SOURCE_DATE_EPOCH give the same bytes, in any time zone, and the PDF
    // says it was made then; the code printed for a sheet made without a seed makes it again,
    // another seed another sheet.
    void sameOptionsSameBytes() {
        QTemporaryDir dir;
        // Gives the path, empty on failure, together with what the program printed, since the
        // sheet's code and seed are read from there.
        const auto make = [&](const QString& name, const QStringList& args,
                              const QStringList& environment = {}) {
            const QString pdf = dir.filePath(name);
            const TRun run = RunSheetMaker(QStringList(args) << QStringLiteral("--ausgabe") << pdf,
                                           0, environment);
            return std::pair{run.Status == 0 ? pdf : QString(), run.Out};
        };
        // Keeps the first eight entries, the option and value pairs for program, task, difficulty
        // and count. The output pair is cut off because `make` adds its own for every file.
        const QStringList options =
            MakerOptions(2, TTaskKind::Frontalriss, 1, 3, QString()).mid(0, 8);
        const auto [first, out] = make(QStringLiteral("a.pdf"), options);
        QVERIFY(!first.isEmpty());
        const QRegularExpressionMatch code =
            QRegularExpression(QStringLiteral("Blatt-Code ([0-9A-Z-]+), Seed (\\d+)")).match(out);
        QVERIFY2(code.hasMatch(), qPrintable(out));
        // The fixed time is midnight UTC on 1 March 2025, when it is still 28 February in Los
        // Angeles. A date taken from local time would change the printed page and so the bytes.
        const auto [again, out2] =
            make(QStringLiteral("b.pdf"),
                 QStringList(options) << QStringLiteral("--seed") << code.captured(2),
                 {QStringLiteral("TZ=America/Los_Angeles")});
        // Only the code is passed, with no program, task, difficulty or count, so it has to carry
        // all of them as well as the seed.
        const auto [coded, out3] =
            make(QStringLiteral("c.pdf"), {QStringLiteral("--blatt"), code.captured(1)},
                 {QStringLiteral("TZ=Asia/Kolkata")});
        // Flipping the lowest bit gives a different seed for every value, 6 to 7 and 7 to 6, and
        // cannot overflow as adding one could.
        const auto [other, out4] =
            make(QStringLiteral("d.pdf"), QStringList(options)
                                              << QStringLiteral("--seed")
                                              << QString::number(code.captured(2).toUInt() ^ 1u));
        // Has to come before the comparisons, as Bytes would read the empty path of a failed run
        // as an empty file.
        QVERIFY(!again.isEmpty() && !coded.isEmpty() && !other.isEmpty());
        QCOMPARE(Bytes(again), Bytes(first));
        QCOMPARE(Bytes(coded), Bytes(first));
        QCOMPARE(Bytes(dir.filePath(QStringLiteral("c-loesungen.pdf"))),
                 Bytes(dir.filePath(QStringLiteral("a-loesungen.pdf"))));
        QVERIFY(Bytes(other) != Bytes(first));
        const QString info =
            Poppler(QStringLiteral("pdfinfo"), {QStringLiteral("-isodates"), first});
        QVERIFY2(info.contains(QStringLiteral("2025-03-01T00:00:00")), qPrintable(info));
    }

    // A sheet that groups share bodies on is made, and the teacher is told.
    void groupsWithTooFewBodiesAreToldSo() {
        QTemporaryDir dir;
        // Two groups of 6 tasks need 12 bodies and this level has 8, so the groups cannot be kept
        // apart. That is a note on standard output with status 0, not an error.
        const TRun run = RunSheetMaker(
            MakerOptions(2, TTaskKind::Normalriss, 2, 6, dir.filePath(QStringLiteral("g.pdf")))
            << QStringLiteral("--gruppen") << QStringLiteral("2"));
        QCOMPARE(run.Status, 0);
        QVERIFY2(run.Out.contains(QStringLiteral("Kubrix 2 hat in Schwierigkeit 2 nur 8 Körper: 2 "
                                                 "Gruppen zu je 6 Aufgaben haben manche Körper "
                                                 "gemeinsam.")),
                 qPrintable(run.Out));
    }

    // `message` is a part of the expected error text. `usage` says whether the call's syntax is
    // printed too: for wrong options it is, for an output place that cannot be used it is not.
    // Output names are relative here; badOptions puts them into its temporary folder.
    void badOptions_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("usage");
        const QString out = QStringLiteral("blatt.pdf");
        // mid(2) drops the valid program pair, so the unknown number takes its place and the other
        // options stay good.
        QTest::newRow("unknown program")
            << (QStringList{QStringLiteral("--programm"), QStringLiteral("4")}
                << MakerOptions(1, TTaskKind::Frontalriss, 1, 3, out).mid(2))
            << QStringLiteral("Unbekanntes Programm") << true;
        QStringList task = MakerOptions(1, TTaskKind::Frontalriss, 1, 3, out);
        // Index 3 is the value of the second pair, after the program's option and value and the
        // task's option.
        task[3] = QStringLiteral("seitenriss");
        QTest::newRow("unknown task") << task << QStringLiteral("Unbekannte Aufgabe") << true;
        QTest::newRow("more bodies than the hard level of Kubrix 2 has")
            << MakerOptions(2, TTaskKind::Normalriss, 2, 9, out)
            << QStringLiteral("Kubrix 2 hat in Schwierigkeit 2 8 Körper") << true;
        QTest::newRow("a sheet code mistyped")
            << QStringList{QStringLiteral("--blatt"), QStringLiteral("ABCD-EFGH-JKM"),
                           QStringLiteral("--ausgabe"), out}
            << QStringLiteral("ist ungültig") << true;
        QTest::newRow("folder that does not exist")
            << MakerOptions(3, TTaskKind::Normalriss, 1, 2, QStringLiteral("fehlt/blatt.pdf"))
            << QStringLiteral("Den Ordner") << false;
        // Once told as a folder that does not exist.
        QTest::newRow("folder that is a file")
            << MakerOptions(3, TTaskKind::Normalriss, 1, 2, QStringLiteral("datei/blatt.pdf"))
            << QStringLiteral("datei\u201C ist eine Datei, kein Ordner.") << false;
        // The message must name the file that is in the way, not the missing folder below it.
        QTest::newRow("folder below a file")
            << MakerOptions(3, TTaskKind::Normalriss, 1, 2, QStringLiteral("datei/neu/blatt.pdf"))
            << QStringLiteral("datei\u201C ist eine Datei, kein Ordner.") << false;
        QTest::newRow("folder below a folder that does not exist")
            << MakerOptions(3, TTaskKind::Normalriss, 1, 2, QStringLiteral("fehlt/neu/blatt.pdf"))
            << QDir::toNativeSeparators(QStringLiteral("fehlt/neu\u201C gibt es nicht.")) << false;
        QTest::newRow("output that is a folder")
            << MakerOptions(3, TTaskKind::Normalriss, 1, 2, QStringLiteral("ordner"))
            << QStringLiteral("ist ein Ordner") << false;
        // Once reported as a write that broke off, though nothing could be created.
        QTest::newRow("name too long for the file system")
            << MakerOptions(3, TTaskKind::Normalriss, 1, 2,
                            QString(260, QLatin1Char('x')) + QStringLiteral(".pdf"))
            << QStringLiteral("kann nicht angelegt werden: der Name ist zu lang") << false;
        // With .pdf the sheet's name has 250 characters, within the usual limit of 255;
        // "-loesungen.pdf" makes the key's 260. The sheet must not be left behind without its key.
        QTest::newRow("the key's name too long, the sheet's not")
            << MakerOptions(3, TTaskKind::Normalriss, 1, 2,
                            QString(246, QLatin1Char('x')) + QStringLiteral(".pdf"))
            << QStringLiteral("-loesungen.pdf\u201C kann nicht angelegt werden") << false;
    }

    // Refused with a German message and status 2; nothing is written, no temporary file stays.
    void badOptions() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QFETCH(bool, usage);
        QTemporaryDir dir;
        // The folder and the file that some rows point at are made for every row, so the listing
        // expected at the end is the same for all.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner")));
        QFile file(dir.filePath(QStringLiteral("datei")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Every row needs an --ausgabe with a value after it: without one, indexOf gives -1 and
        // the first argument would be overwritten.
        const int out = int(args.indexOf(QStringLiteral("--ausgabe"))) + 1;
        args[out] = dir.filePath(args[out]);

        const TRun run = RunSheetMaker(args);
        QCOMPARE(run.Status, 2);
        QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
        // Compared with the flag, not just searched for, so a usage text printed where none
        // belongs fails as well.
        QCOMPARE(run.Err.contains(QStringLiteral("Aufruf: kubrix-arbeitsblatt")), usage);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("datei"), QStringLiteral("ordner")}));
        // The listing above does not look inside the folder, where the row that names it as output
        // could have left something.
        QVERIFY(QDir(dir.filePath(QStringLiteral("ordner"))).isEmpty());
    }

    // A disk that fills up while the sheet and its key are written: both earlier files stay as
    // they were, and no half-written one or temporary file is left beside them.
    void fullDiskKeepsTheEarlierSheet() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
        const QString keyPdf = dir.filePath(QStringLiteral("blatt-loesungen.pdf"));
        // This run has no size limit and must succeed, so that there is an earlier sheet and key
        // to lose.
        QCOMPARE(RunSheetMaker(MakerOptions(1, TTaskKind::Normalriss, 1, 1, pdf)).Status, 0);
        const QByteArray sheet = Bytes(pdf);
        const QByteArray key = Bytes(keyPdf);

        // Another difficulty and 20 tasks in place of 1 make a different and larger sheet: it runs
        // into the limit of 4096 bytes, and any replaced file would show in the bytes.
        const TRun run = RunSheetMaker(MakerOptions(1, TTaskKind::Normalriss, 2, 20, pdf), 4096);
        QCOMPARE(run.Status, 2);
        QVERIFY2(run.Err.contains(QStringLiteral("kann nicht vollständig geschrieben werden")),
                 qPrintable(run.Err));
        QCOMPARE(Bytes(pdf), sheet);
        QCOMPARE(Bytes(keyPdf), key);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("blatt-loesungen.pdf"), QStringLiteral("blatt.pdf")}));
    }
};

// No GUI application is needed, as the sheets are made and read by separate programs.
QTEST_GUILESS_MAIN(FilesTest)
#include "tst_files.moc"
