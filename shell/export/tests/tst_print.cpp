/*
 * Checks printing in three stages: the fitted size as plain arithmetic, the drawing on a page that
 * only records, and whole print runs into PDF files. Replaced print dialogs set up the printer in
 * place of a user, and the resulting PDF is taken apart to find the size and place of the image.
 * Further tests cover cancelling, a file that cannot be created, and the folder offered for
 * printing to a file. That folder is shared by the whole process, so one print run can change what
 * a later one is offered.
 */
#include "shell/export/PrintPage.h"
#include "shell/export/WindowExport.h"
#include "shell/windows/testing/ModalAnswerer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <vector>

using kubrix::DrawPrintPage;
using kubrix::PrintFit;
using kubrix::TWindowExport;

namespace {

// Records where images land instead of drawing them.
class TRecordingEngine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating operations itself, so the draw calls
    // arrive here as they were made.
    TRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // State changes are dropped, so a scaling set on the painter would not show in the recorded
    // targets; the drawing code has to pass the full target rectangle.
    void updateState(const QPaintEngineState&) override {}
    // Pixmaps and images go into the same list, so the count covers both ways of drawing.
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF&) override {
        Drawn.push_back({target, pixmap.size()});
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF&,
                   Qt::ImageConversionFlags) override {
        Drawn.push_back({target, image.size()});
    }
    Type type() const override { return QPaintEngine::User; }

    // Target is the rectangle asked for on the page, Source the pixel size of the picture before
    // stretching.
    struct TDrawn {
        QRectF Target;
        QSize Source;
    };
    std::vector<TDrawn> Drawn;
};

// A printable area of any size without the memory of a real page image.
class TRecordingPage : public QPaintDevice {
public:
    explicit TRecordingPage(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    TRecordingEngine& Engine() { return engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            // Pixels become millimetres at 600 dpi: 25.4 / 600 is written as 254 / 6000 to stay in
            // integers, so 4960 pixels give 209 mm.
            return size_.width() * 254 / 6000;
        case PdmHeightMM:
            return size_.height() * 254 / 6000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 600;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0;
        case PdmDevicePixelRatio:
            return 1;
        // Qt reads this ratio as a fixed-point number, so a ratio of 1 is the scale factor itself.
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    // paintEngine() is const but must return a pointer through which the painter can change the
    // engine.
    mutable TRecordingEngine engine_;
};

int Count(const QByteArray& text, const QByteArray& what) {
    return static_cast<int>(text.count(what));
}

// The uncompressed content streams of a PDF file written by Qt.
QByteArray PageContent(const QByteArray& pdf) {
    QByteArray content;
    // Finds only streams whose dictionary ends with the FlateDecode entry; the match ends at the
    // first packed byte.
    const QRegularExpression streams(QStringLiteral("/FlateDecode\\s*>>\\s*stream\\r?\\n"));
    // Latin-1 turns each byte into exactly one character, so positions in the matched text are
    // also byte offsets into the PDF.
    for (const QRegularExpressionMatch& match : streams.globalMatch(QString::fromLatin1(pdf))) {
        const qsizetype start = match.capturedEnd();
        const QByteArray packed = pdf.mid(start, pdf.indexOf("endstream", start) - start);
        // qUncompress expects four big-endian bytes with the unpacked size before the zlib data,
        // which a PDF stream lacks. The prefix supplies 0x00100000, or 1 MiB, as the expected
        // size.
        content += qUncompress(QByteArray::fromHex("00100000") + packed);
    }
    return content;
}

// Scale and offset of the last "sx 0 0 sy tx ty cm" operators in a content stream.
QList<QList<double>> Matrices(const QByteArray& content) {
    QList<QList<double>> matrices;
    // The two literal zeros admit only matrices without rotation or shear. The captures are x
    // scale, y scale, x offset and y offset, in that order.
    const QRegularExpression cm(QStringLiteral("(\\S+) 0 0 (\\S+) (\\S+) (\\S+) cm"));
    for (const QRegularExpressionMatch& match : cm.globalMatch(QString::fromLatin1(content))) {
        matrices << QList<double>{match.captured(1).toDouble(), match.captured(2).toDouble(),
                                  match.captured(3).toDouble(), match.captured(4).toDouble()};
    }
    return matrices;
}

} // namespace

class TestPrint : public QObject {
    Q_OBJECT

private slots:
    void fitKeepsProportionsOnPrintableArea_data();
    void fitKeepsProportionsOnPrintableArea();
    void pageShowsImageStretchedAtTopLeft_data();
    void pageShowsImageStretchedAtTopLeft();
    void printsClientAreaOnOnePage_data();
    void printsClientAreaOnOnePage();
    void cancelledDialogPrintsNothing();
    void printErrorIsReported();
    void printToFileStartsInSaveFolderAndKeepsItsChoice();
};

// The side that reaches its limit first decides the scale, and the other is rounded. In portrait,
// 4960 * 554 / 792 = 3469.49 gives 3469; in landscape, 7016 * 554 / 792 = 4907.66 gives 4908,
// which still fits into 4960.
void TestPrint::fitKeepsProportionsOnPrintableArea_data() {
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("printable");
    QTest::addColumn<QSize>("fit");
    QTest::newRow("client area, portrait")
        << QSize(792, 554) << QSize(4960, 7016) << QSize(4960, 3469);
    QTest::newRow("client area, landscape")
        << QSize(792, 554) << QSize(7016, 4960) << QSize(7016, 4908);
    // Filling the width would need a height of 4000, so the height decides: 100 * 1000 / 400 =
    // 250.
    QTest::newRow("tall image fills the height")
        << QSize(100, 400) << QSize(1000, 1000) << QSize(250, 1000);
    QTest::newRow("same proportions fill the page")
        << QSize(200, 100) << QSize(400, 200) << QSize(400, 200);
    // The exact width is 3 * 5 / 2 = 7.5, which must become 8; the next row asks the same of the
    // height.
    QTest::newRow("width half rounds up") << QSize(3, 2) << QSize(100, 5) << QSize(8, 5);
    QTest::newRow("height half rounds up") << QSize(2, 3) << QSize(5, 100) << QSize(5, 8);
    // Comparing these proportions by cross-multiplying gives 30000 * 90000 = 2700000000, beyond a
    // signed 32-bit integer.
    QTest::newRow("large page without overflow")
        << QSize(30000, 20000) << QSize(70000, 90000) << QSize(70000, 46667);
}

void TestPrint::fitKeepsProportionsOnPrintableArea() {
    QFETCH(QSize, image);
    QFETCH(QSize, printable);
    QFETCH(QSize, fit);
    QCOMPARE(PrintFit(image, printable), fit);
}

void TestPrint::pageShowsImageStretchedAtTopLeft_data() {
    QTest::addColumn<QSize>("printable");
    QTest::addColumn<QRectF>("target");
    QTest::newRow("portrait") << QSize(4960, 7016) << QRectF(0, 0, 4960, 3469);
    QTest::newRow("landscape") << QSize(7016, 4960) << QRectF(0, 0, 7016, 4908);
}

void TestPrint::pageShowsImageStretchedAtTopLeft() {
    QFETCH(QSize, printable);
    QFETCH(QRectF, target);
    QImage image(792, 554, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The page is declared outside the painter's block: it must outlive the painter, and painting
    // has ended before the records are read.
    TRecordingPage page(printable);
    {
        QPainter painter(&page);
        DrawPrintPage(painter, image, printable);
    }
    QCOMPARE(page.Engine().Drawn.size(), std::size_t{1});
    QCOMPARE(page.Engine().Drawn[0].Target, target);
    // The picture arrives at its original size, so the stretching is left to the target rectangle
    // and no enlarged copy is made.
    QCOMPARE(page.Engine().Drawn[0].Source, QSize(792, 554));
}

// Prints a window into a PDF file: one page holding one image of the client area's size
// (menu bar not included), placed at the printable area's corner in the fitted size.
void TestPrint::printsClientAreaOnOnePage_data() {
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QSize>("printable"); // A4 at 600 dpi less 10 mm margins
    QTest::addColumn<QSize>("placed");
    QTest::newRow("portrait: as wide as the page")
        << QPageLayout::Portrait << QSize(4492, 6551) << QSize(4492, 3142);
    // Here the margins make the height decide: the full width of 6551 would need 4582 pixels of
    // height, more than 4492, so the width becomes 4492 * 792 / 554 = 6422.
    QTest::newRow("landscape: as high as the page")
        << QPageLayout::Landscape << QSize(6551, 4492) << QSize(6422, 4492);
}

void TestPrint::printsClientAreaOnOnePage() {
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QSize, printable);
    QFETCH(QSize, placed);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("seite.pdf"));
    QMainWindow window;
    // The menu bar makes the window higher than its client area, so an image of the whole window
    // would not have the expected height of 554.
    window.menuBar()->addMenu(QStringLiteral("&Schließen"));
    auto* client = new QLabel(QStringLiteral("Fläche"));
    client->setFixedSize(792, 554);
    window.setCentralWidget(client);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    TWindowExport exporter(&window, client);
    QSize pagePrintable;
    bool dialogShown = false;
    exporter.SetPrintDialog([&](QPrinter& printer, QWidget* parent, const QString&) {
        // True only if the dialog was given the exercise window as its parent.
        dialogShown = parent == &window;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setResolution(600);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(orientation);
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        // Read last, because resolution, page size, orientation and margins all change the
        // printable area.
        pagePrintable = printer.pageRect(QPrinter::DevicePixel).toRect().size();
        return true;
    });
    kubrix::test::TMessageBoxAnswerer boxes;
    exporter.Print();

    QVERIFY(dialogShown);
    QVERIFY(boxes.Boxes().empty());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith("%PDF"));
    // The line break keeps "/Type /Pages", the page tree's entry, out of the count.
    QCOMPARE(Count(content, "/Type /Page\n"), 1);
    QCOMPARE(Count(content, "/Subtype /Image"), 1);
    QVERIFY(content.contains("/Width 792"));
    QVERIFY(content.contains("/Height 554"));

    // Qt draws the image as a unit square scaled to its size (last matrix) after the
    // painter's own matrix (the one before): the fitted size at the printable area's corner.
    QCOMPARE(pagePrintable, printable);
    const QList<QList<double>> matrices = Matrices(PageContent(content));
    QVERIFY(matrices.size() >= 2);
    // PDF places an image with its first row at the top of a y axis that runs upwards, while the
    // painter's runs downwards. The negative height and the offset of 554 turn it upright.
    QCOMPARE(matrices.last(), (QList<double>{792, -554, 0, 554}));
    const QList<double> scale = matrices.at(matrices.size() - 2);
    // The scale times the image size gives the printed size. In portrait about 5.67 * 792 comes to
    // 4492; rounding absorbs the limited digits written into the PDF.
    QCOMPARE(QSize(qRound(scale[0] * 792), qRound(scale[1] * 554)), placed);
    QCOMPARE(scale[2], 0.0);
    QCOMPARE(scale[3], 0.0);
}

// The dialog names an output file before it refuses, so the empty folder shows that its answer was
// obeyed and not merely that no file was set.
void TestPrint::cancelledDialogPrintsNothing() {
    QTemporaryDir dir;
    QWidget window;
    window.resize(200, 100);
    TWindowExport exporter(&window, &window);
    exporter.SetPrintDialog([&](QPrinter& printer, QWidget*, const QString&) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("seite.pdf")));
        return false;
    });
    kubrix::test::TMessageBoxAnswerer boxes;
    exporter.Print();
    QVERIFY(boxes.Boxes().empty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestPrint::printErrorIsReported() {
    QTemporaryDir dir;
    // The folder "fehlt" is never created, so the printer cannot open its output file.
    const QString pdf = dir.filePath(QStringLiteral("fehlt/seite.pdf"));
    QWidget window;
    window.resize(200, 100);
    TWindowExport exporter(&window, &window);
    exporter.SetPrintDialog([&](QPrinter& printer, QWidget*, const QString&) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    kubrix::test::TMessageBoxAnswerer boxes;
    exporter.Print();

    QCOMPARE(boxes.Boxes().size(), std::size_t{1});
    QCOMPARE(boxes.Boxes()[0].Title, QStringLiteral("Fehler"));
    QCOMPARE(boxes.Boxes()[0].Icon, QMessageBox::Critical);
    QCOMPARE(boxes.Boxes()[0].Text, QStringLiteral("Datei %1 kann nicht erstellt werden").arg(pdf));
    // Checks the cursor at the moment the box was up; the next line checks that none is left after
    // Print() has returned.
    QVERIFY2(!boxes.Boxes()[0].WaitCursor, "hourglass still up over the error box");
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// The print dialog's file is offered in the folder the save dialog starts in; a file printed into
// another folder makes that the start of every later save and print-to-file dialog.
void TestPrint::printToFileStartsInSaveFolderAndKeepsItsChoice() {
    QStringList offered;
    QTimer answerer;
    // The first and last Print() show the real dialog, which blocks until it is closed. The timer
    // still fires in the dialog's own event loop, notes the folder offered and cancels.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            // Without a file name field an empty string is noted, so the final comparison fails
            // instead of a null pointer being read.
            offered << (file != nullptr ? QFileInfo(file->text()).absolutePath() : QString());
            dialog->reject();
        }
    });
    answerer.start(20);
    QWidget window;
    window.resize(200, 100);
    TWindowExport first(&window, &window);
    // Asked for at run time, since earlier tests in this process may already have changed the
    // folder.
    const QString start = kubrix::SaveFolder();
    first.Print();

    // Must live until the last check, because SaveFolder() passes over folders that no longer
    // exist.
    QTemporaryDir dir;
    first.SetPrintDialog([&](QPrinter& printer, QWidget*, const QString& folder) {
        offered << folder;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("seite.pdf")));
        return true;
    });
    first.Print();
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("seite.pdf"))));

    // A second object with the default dialog shows that the choice is kept for the whole run and
    // not in the object that printed.
    TWindowExport second(&window, &window);
    second.Print();
    // The cancelled dialog left the start folder as it was, so it is offered twice; only the
    // finished print moved it.
    QCOMPARE(offered, (QStringList{start, start, dir.path()}));
    QCOMPARE(kubrix::SaveFolder(), dir.path());
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
