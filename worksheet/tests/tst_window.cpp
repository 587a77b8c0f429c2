// The teacher's window: its choices, the preview of every page the files get, saving the sheet
// and its key and printing either through the dialogs (answered here), a sheet code taken back,
// and what it says when it cannot.
#include "shell/export/tests/FileSystemTraps.h"
#include "worksheet/plan/Sheet.h"
#include "worksheet/tests/SheetTools.h"
#include "worksheet/window/WorksheetWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kubrix;
using namespace kubrix::worksheet;
using namespace kubrix::worksheet::test;

namespace {

// Looks the control up by its C++ type and object name, at whatever depth in the window. A missing
// control ends the whole test program through qFatal, so callers use the result without a null
// check.
template <class T> T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QLatin1String(name));
    if (child == nullptr) {
        qFatal("no control %s", name);
    }
    return child;
}

// A real window whose message boxes are replaced by recorders, as a modal box would wait for a
// user and stall the test. The lambdas hold this, so the fixture has to stay where it was built.
struct TWindowFixture {
    TWorksheetWindow Window;
    QStringList Errors;
    QStringList Replacing;
    // The answer to the replace question. It is read when the question comes, so a test can change
    // it between two clicks.
    bool Replace = true;
    int SaveAsked = 0;

    TWindowFixture() {
        Window.SetErrorBox([this](QWidget*, const QString& message) { Errors << message; });
        Window.SetReplaceBox([this](QWidget*, const QString& path) {
            Replacing << path;
            return Replace;
        });
    }
    // Program and difficulty count from 1 and become list rows by subtracting 1; task is already a
    // row, from 0. The count is set after program and difficulty because those two set the spin
    // box's maximum, and a value above the maximum at that moment is cut down to it. A null seed
    // leaves the field empty.
    void Choose(int program, int task, int difficulty, int count, const QString& seed) {
        Child<QComboBox>(Window, "cmbProgramm")->setCurrentIndex(program - 1);
        Child<QComboBox>(Window, "cmbAufgabe")->setCurrentIndex(task);
        Child<QComboBox>(Window, "cmbSchwierigkeit")->setCurrentIndex(difficulty - 1);
        Child<QSpinBox>(Window, "spnAnzahl")->setValue(count);
        Child<QLineEdit>(Window, "edtSeed")->setText(seed);
    }
    void Click(const char* button) {
        QTest::mouseClick(Child<QPushButton>(Window, button), Qt::LeftButton);
    }
    // Answers the save dialog with a fixed name, or with nullopt as if it were cancelled.
    // SaveAsked counts how often the window got as far as asking.
    void SaveTo(const std::optional<QString>& name) {
        Window.SetSaveDialog([this, name](QWidget*) {
            ++SaveAsked;
            return name;
        });
    }
    // Answers the print dialog as accepted and turns the printer into a PDF writer, so that a test
    // can read back what was printed. No real printer is needed.
    void PrintTo(const QString& file) {
        Window.SetPrintDialog([file](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        });
    }
    // Collects the labels imgSeite1, imgSeite2 and so on up to the first number that is missing.
    // Pages left over from a longer, earlier preview would be counted too, which is how a test
    // notices them.
    QList<QLabel*> PreviewPages() {
        QList<QLabel*> pages;
        for (int i = 1;; ++i) {
            auto* page = Window.findChild<QLabel*>(QStringLiteral("imgSeite%1").arg(i));
            if (page == nullptr) {
                return pages;
            }
            pages << page;
        }
    }
};

// Plans the expected sheet directly, without the window. The options must hold a seed, as it is
// dereferenced unchecked. The date is left empty, unlike in the window, so tests compare page
// counts and the code, not the dated pages.
TSheet Planned(const TSheetOptions& options) {
    return PlanSheet(options, *options.Seed, "");
}

} // namespace

class WorksheetWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A count above the bodies of a difficulty cannot be chosen; each size says its cube edge;
    // groups that must share bodies are told so.
    void choicesFollowTheProgram() {
        TWindowFixture f;
        QSpinBox* count = Child<QSpinBox>(f.Window, "spnAnzahl");
        f.Choose(2, 0, 2, 8, QStringLiteral("1"));
        QCOMPARE(count->maximum(), 8);
        f.Choose(1, 1, 2, 28, QStringLiteral("1"));
        QCOMPARE(count->maximum(), 28);
        QCOMPARE(count->value(), 28);
        // Program 2 has 8 bodies at difficulty 2, so the 28 left from the step before is cut to 8
        // as soon as the program changes, and the 28 asked for again here is cut to 8 as well.
        f.Choose(2, 1, 2, 28, QStringLiteral("1"));
        QCOMPARE(count->value(), 8);
        const std::array<int, 3> edges = EdgesMm(f.Window.Options());
        QComboBox* size = Child<QComboBox>(f.Window, "cmbGroesse");
        QCOMPARE(size->itemText(2), QStringLiteral("groß (Würfelkante %1 mm)").arg(edges[2]));
        QLabel* note = Child<QLabel>(f.Window, "lblHinweis");
        QVERIFY(note->text().isEmpty());
        // Two groups of 8 would take 16 different bodies where there are 8, so the note has to
        // appear. With one group, just before, it was empty.
        Child<QSpinBox>(f.Window, "spnGruppen")->setValue(2);
        QVERIFY2(note->text().contains(QStringLiteral("nur 8 Körper")), qPrintable(note->text()));
    }

    // The preview shows every page the files get: the sheet's, then the key's, unless there is
    // no key.
    void previewShowsEveryPage() {
        TWindowFixture f;
        f.Window.show();
        f.Choose(3, 1, 2, 5, QStringLiteral("5"));
        f.Click("btnVorschau");
        const TSheetOptions options = f.Window.Options();
        // Planned from the window's own options and seed, so its page counts and code are what the
        // window should arrive at. The group spin box starts at 1, hence Groups[0] alone.
        const TSheet sheet = Planned(options);
        const int all = int(sheet.Groups[0].Pages.size() + sheet.Groups[0].KeyPages.size());
        QList<QLabel*> pages = f.PreviewPages();
        QCOMPARE(pages.size(), all);
        QVERIFY(!pages.back()->pixmap().isNull());
        // Both places are written %1, and one arg() call fills them together: with 3 pages the
        // last one must read "Seite 3 von 3".
        QCOMPARE(pages.back()->accessibleName(),
                 QStringLiteral("Vorschau, Seite %1 von %1").arg(all));
        QCOMPARE(Child<QLineEdit>(f.Window, "edtCode")->text(), QString::fromStdString(sheet.Code));
        // Row 2 is "keine". The next preview has fewer pages, so this also checks that the labels
        // of the longer one are gone.
        Child<QComboBox>(f.Window, "cmbLoesungen")->setCurrentIndex(2);
        f.Click("btnVorschau");
        QCOMPARE(f.PreviewPages().size(), int(sheet.Groups[0].Pages.size()));
        QVERIFY(f.Errors.isEmpty());
    }

    // Saved: the sheet and, beside it, its key, each with its own pages; the key's file is not
    // replaced without asking. Printed: the sheet, and on its own the key.
    void saveAndPrintSheetAndKey() {
        QTemporaryDir dir;
        TWindowFixture f;
        f.Choose(1, 0, 1, 5, QStringLiteral("77"));
        const TSheet sheet = Planned(f.Window.Options());
        const int pages = int(sheet.Groups[0].Pages.size());
        const int keyPages = int(sheet.Groups[0].KeyPages.size());
        const QString saved = dir.filePath(QStringLiteral("blatt.pdf"));
        const QString key = dir.filePath(QStringLiteral("blatt-loesungen.pdf"));
        f.SaveTo(saved);
        f.Click("btnSpeichern");
        QCOMPARE(f.SaveAsked, 1);
        QCOMPARE(PageCount(saved), pages);
        QCOMPARE(PageCount(key), keyPages);
        // No key file existed before this first save, so there was nothing to ask about.
        QVERIFY(f.Replacing.isEmpty());

        f.Choose(1, 0, 1, 4, QStringLiteral("78"));
        // The save hook gives the same name again, so both files now exist. Refusing to replace
        // the key must stop the sheet from being written too.
        f.Replace = false;
        f.Click("btnSpeichern");
        // One question, about the key. The sheet's file exists as well, but asking about that one
        // belongs to the save dialog, which is replaced here.
        QCOMPARE(f.Replacing, QStringList{key});
        QCOMPARE(PageCount(saved), pages);

        const QString printed = dir.filePath(QStringLiteral("druck.pdf"));
        f.PrintTo(printed);
        f.Click("btnDrucken");
        QVERIFY(PageText(printed, 1).contains(QStringLiteral("Klasse")));
        QVERIFY(!PageText(printed).contains(QStringLiteral("Lösungen")));
        // The print hook still names the same file, so the key takes the place of the sheet
        // printed before it, and page 1 is now the key's.
        f.Click("btnLoesungenDrucken");
        QVERIFY(PageText(printed, 1).contains(QStringLiteral("Lösungen: Frontalriss erkennen")));
        QVERIFY(f.Errors.isEmpty());
    }

    // Printing into a file that cannot be written whole (the disk full) says so and keeps the
    // earlier file as it was; the next print is whole.
    void printIntoAFullDiskKeepsTheEarlierFile() {
        QTemporaryDir dir;
        TWindowFixture f;
        f.Choose(1, 0, 1, 5, QStringLiteral("77"));
        const QString printed = dir.filePath(QStringLiteral("druck.pdf"));
        // 26 bytes repeated 50 times make 1300, well under the 4096-byte limit set below, so the
        // limit can stop the new print but does not touch what is already there.
        const QByteArray earlier = QByteArray("%PDF-1.4 an earlier print\n").repeated(50);
        {
            QFile file(printed);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(earlier), earlier.size());
        }
        f.PrintTo(printed);
        {
            // Held in a block of its own, because the second print further down has to run without
            // the limit.
            kubrix::test::TFileSizeLimit full(4096);
            if (!full.Active()) {
                QSKIP("no file-size limit to fill the disk with here");
            }
            f.Click("btnDrucken");
        }
        QCOMPARE(
            f.Errors,
            QStringList{QStringLiteral("Datei %1 kann nicht geschrieben werden").arg(printed)});
        QFile kept(printed);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), earlier);
        // Hidden files are listed too, so a temporary file left behind by the failed print would
        // show up here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("druck.pdf")});

        f.Click("btnDrucken");
        // Still the one message from the failed print: the second one added none.
        QCOMPARE(f.Errors.size(), 1);
        QVERIFY(PageText(printed, 1).contains(QStringLiteral("Klasse")));
    }

    // The window's own save dialog: a name typed without ".pdf" gets it, the key is named after it.
    void savedFilesEndInPdf() {
        QTemporaryDir dir;
        TWindowFixture f;
        f.Choose(2, 1, 1, 2, QStringLiteral("5"));
        // The timer must be set before the click. The click does not return until the modal dialog
        // closes, and the dialog's own event loop is what runs this lambda. For the same reason
        // the locals captured by reference are still alive when it runs.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            dialog->selectFile(dir.filePath(QStringLiteral("blatt")));
            // Called by name through the meta-object, since accept() is protected in QFileDialog.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        f.Click("btnSpeichern");
        // The list comes sorted by name, and "-" sorts before ".", which puts the key first.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("blatt-loesungen.pdf"), QStringLiteral("blatt.pdf")}));
        QVERIFY(f.Errors.isEmpty());
    }

    // A sheet code typed in sets every choice it holds and shows that sheet.
    void takesASheetCode() {
        TWindowFixture f;
        // Program, task, difficulty, groups, size and points all differ from what a new window
        // shows, so a choice that the code failed to set would be noticed below.
        const TSheetOptions options{3,
                                    TTaskKind::FrontalrissZeichnen,
                                    2,
                                    3,
                                    4242u,
                                    2,
                                    TSheetSize::Gross,
                                    false,
                                    TKeyPlace::Separate,
                                    ""};
        Child<QLineEdit>(f.Window, "edtCode")
            ->setText(QString::fromStdString(SheetCode(options, 4242u)));
        f.Click("btnCode");
        const TSheetOptions taken = f.Window.Options();
        QCOMPARE(taken.Program, 3);
        QCOMPARE(taken.Task, TTaskKind::FrontalrissZeichnen);
        QCOMPARE(taken.Difficulty, 2);
        QCOMPARE(taken.Count, 3);
        QCOMPARE(taken.Groups, 2);
        QCOMPARE(taken.Size, TSheetSize::Gross);
        QVERIFY(!taken.Points);
        QCOMPARE(taken.Seed, std::optional<std::uint32_t>(4242u));
        // Nobody clicked the preview button: taking the code has to show the sheet by itself.
        QVERIFY(!f.PreviewPages().isEmpty());

        Child<QLineEdit>(f.Window, "edtCode")->setText(QStringLiteral("kein Code"));
        f.Click("btnCode");
        QCOMPARE(f.Errors.size(), 1);
        QVERIFY(f.Errors.front().contains(QStringLiteral("ungültig")));
    }

    // Cancelled dialogs write nothing; what cannot be done is said, and nothing is written.
    void cancelsAndErrors() {
        QTemporaryDir dir;
        TWindowFixture f;
        f.Choose(2, 1, 1, 2, QStringLiteral("3"));
        // No name is the answer of a cancelled dialog. Neither this nor the declined print below
        // counts as an error.
        f.SaveTo(std::nullopt);
        f.Click("btnSpeichern");
        f.Window.SetPrintDialog([](QPrinter&, QWidget*) { return false; });
        f.Click("btnDrucken");
        QVERIFY(f.Errors.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());

        // The folder "fehlt" does not exist in the temporary directory, so saving must end in a
        // message about the folder.
        f.SaveTo(dir.filePath(QStringLiteral("fehlt/blatt.pdf")));
        f.Click("btnSpeichern");
        QCOMPARE(f.Errors.size(), 1);
        QVERIFY2(f.Errors.front().startsWith(QStringLiteral("Den Ordner")),
                 qPrintable(f.Errors.front()));

        f.Choose(2, 1, 1, 2, QString());
        f.SaveAsked = 0;
        f.Click("btnSpeichern");
        // The seed is checked before a file name is asked for, so the teacher does not pick a name
        // for a sheet that cannot be made.
        QCOMPARE(f.SaveAsked, 0);
        QCOMPARE(f.Errors.size(), 2);
        QVERIFY(f.Errors.back().startsWith(QStringLiteral("Der Seed muss")));
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

QTEST_MAIN(WorksheetWindowTest)
#include "tst_window.moc"
