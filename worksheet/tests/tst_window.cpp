// The teacher's window: its choices, the preview of the first page, saving and printing through
// the dialogs (answered here), and what it says when it cannot.
#include "worksheet/plan/Sheet.h"
#include "worksheet/tests/SheetTools.h"
#include "worksheet/window/WorksheetWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace kubrix;
using namespace kubrix::worksheet;
using namespace kubrix::worksheet::test;

namespace {

template <class T> T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QLatin1String(name));
    if (child == nullptr) {
        qFatal("no control %s", name);
    }
    return child;
}

int Ink(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return ink;
}

struct TWindowFixture {
    TSheetPictures Pictures;
    TWorksheetWindow Window{Pictures};
    QStringList Errors;
    int SaveAsked = 0;

    TWindowFixture() {
        Window.SetErrorBox([this](QWidget*, const QString& message) { Errors << message; });
    }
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
    void SaveTo(const std::optional<QString>& name) {
        Window.SetSaveDialog([this, name](QWidget*) {
            ++SaveAsked;
            return name;
        });
    }
};

} // namespace

class WorksheetWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A count above the bodies of a difficulty cannot be chosen.
    void countFollowsTheBodiesOfTheDifficulty() {
        TWindowFixture f;
        QSpinBox* count = Child<QSpinBox>(f.Window, "spnAnzahl");
        f.Choose(2, 0, 2, 8, QStringLiteral("1"));
        QCOMPARE(count->maximum(), 8);
        f.Choose(1, 1, 2, 28, QStringLiteral("1"));
        QCOMPARE(count->maximum(), 28);
        QCOMPARE(count->value(), 28);
        f.Choose(2, 1, 2, 28, QStringLiteral("1"));
        QCOMPARE(count->value(), 8);
    }

    // The preview shows the first page of the sheet the choices make; other bodies another.
    void previewShowsTheFirstPage() {
        TWindowFixture f;
        f.Window.show();
        f.Choose(3, 1, 2, 2, QStringLiteral("5"));
        f.Click("btnVorschau");
        const QImage shown = Child<QLabel>(f.Window, "imgVorschau")->pixmap().toImage();
        QVERIFY(!shown.isNull());
        QVERIFY2(Ink(shown) > 2000, "the preview shows too little of a page");
        f.Choose(3, 1, 2, 2, QStringLiteral("6"));
        f.Click("btnVorschau");
        QVERIFY(Child<QLabel>(f.Window, "imgVorschau")->pixmap().toImage() != shown);
        QVERIFY(f.Errors.isEmpty());
    }

    // The saved file and the printed pages are the sheet the choices make, every page of it.
    void saveAndPrintTheWholeSheet() {
        QTemporaryDir dir;
        TWindowFixture f;
        f.Choose(1, 0, 1, 5, QStringLiteral("77"));
        const int pages = int(
            PlanSheet({1, TTaskKind::Frontalriss, 1, 5, 77u, ""}, 77u, kFixedDate).Pages.size());
        const QString saved = dir.filePath(QStringLiteral("blatt.pdf"));
        f.SaveTo(saved);
        f.Click("btnSpeichern");
        QCOMPARE(f.SaveAsked, 1);
        QCOMPARE(PageCount(saved), pages);

        const QString printed = dir.filePath(QStringLiteral("druck.pdf"));
        f.Window.SetPrintDialog([&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        });
        f.Click("btnDrucken");
        QCOMPARE(PageCount(printed), pages);
        QVERIFY(PageText(printed, 1).contains(QStringLiteral("Klasse")));
        QVERIFY(PageText(printed, pages).contains(QStringLiteral("Lösungen")));
        QVERIFY(f.Errors.isEmpty());
    }

    // Cancelled dialogs write nothing; what cannot be done is said, and nothing is written.
    void cancelsAndErrors() {
        QTemporaryDir dir;
        TWindowFixture f;
        f.Choose(2, 1, 1, 2, QStringLiteral("3"));
        f.SaveTo(std::nullopt);
        f.Click("btnSpeichern");
        f.Window.SetPrintDialog([](QPrinter&, QWidget*) { return false; });
        f.Click("btnDrucken");
        QVERIFY(f.Errors.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());

        f.SaveTo(dir.filePath(QStringLiteral("fehlt/blatt.pdf")));
        f.Click("btnSpeichern");
        QCOMPARE(f.Errors.size(), 1);
        QVERIFY2(f.Errors.front().startsWith(QStringLiteral("Den Ordner")),
                 qPrintable(f.Errors.front()));

        f.Choose(2, 1, 1, 2, QString());
        f.SaveAsked = 0;
        f.Click("btnSpeichern");
        QCOMPARE(f.SaveAsked, 0);
        QCOMPARE(f.Errors.size(), 2);
        QVERIFY(f.Errors.back().startsWith(QStringLiteral("Der Seed muss")));
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

QTEST_MAIN(WorksheetWindowTest)
#include "tst_window.moc"
