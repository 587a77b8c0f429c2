// Time of one JPEG save of an 800 x 600 window picture (encoding and atomic write) beside
// libjpeg alone writing the same picture straight into a file, measured in the same run. The
// atomic write syncs the file to disk before renaming it, so its share depends on the disk.

#include "shell/export/JpegFile.h"
#include "shell/export/SafeFile.h"
#include "shell/export/WindowExport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Every figure printed is the median of this many runs, and the run counter starts again for each
// measured piece of work.
constexpr int kRounds = 30;

// libjpeg alone, same settings, straight into a file.
long LibjpegOnly(const QImage& rgb, const QString& path) {
    // A null result means that the file could not be opened; the -1 returned then can't match an
    // encoded size, so the comparison in main reports it.
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (file == nullptr) {
        return -1;
    }
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before jpeg_create_compress, which can already report
    // errors through it. The standard one ends the process on a fatal error, so no failure code is
    // checked below.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; the quality follows because the
    // defaults would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline itself, which ends the loop. Each row is fetched
    // by its own pointer, so padding between QImage rows never reaches the encoder.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // Finishing flushes the encoder's buffer into the stream; only after that does ftell give the
    // full size.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const long size = std::ftell(file);
    return std::fclose(file) == 0 ? size : -1;
}

template <class TWork> double MedianMs(TWork&& work) {
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // Partial ordering is enough for one element: with 30 rounds, index 15 holds the 16th smallest
    // time, the upper of the two middle values.
    std::nth_element(times.begin(), times.begin() + kRounds / 2, times.end());
    return times[kRounds / 2];
}

} // namespace

int main(int argc, char** argv) {
    // The platform plugin is chosen while QApplication is constructed, so the variable must be set
    // before it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);

    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Schließen"));
    auto* client = new QWidget;
    for (int i = 0; i < 12; ++i) {
        auto* label = new QLabel(QStringLiteral("Verwendete Körper %1").arg(i), client);
        label->setGeometry(20 + (i % 3) * 250, 20 + (i / 3) * 120, 200, 60);
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    }
    (new QPushButton(QStringLiteral("Nächster Versuch"), client))->setGeometry(300, 500, 150, 30);
    window.setCentralWidget(client);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "window not shown\n");
        return 1;
    }
    // setGeometry excludes the window frame, so the margins come off first: with 1 pixel left,
    // right and below and 20 above, the client area becomes 798 x 579 and the framed window 800 x
    // 600. The margins are read after the window is exposed.
    window.setGeometry(QRect(0, 0, 800, 600).marginsRemoved(window.windowHandle()->frameMargins()));
    QTest::qWait(50);
    const QImage picture = kubrix::CaptureWindow(window);
    // Converted outside the timed work, to the three bytes per pixel that LibjpegOnly declares.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("bild.jpg"));
    bool saved = true;
    // One failed write makes `saved` false for good and the later rounds skip their work; the
    // check below then ends the program before any time is printed.
    const double saveMs = MedianMs([&] {
        saved = saved && kubrix::WriteFileSafely(path, kubrix::EncodeJpeg(picture)) ==
                             kubrix::TWriteResult::Written;
    });
    qsizetype encoded = 0;
    const double encodeMs = MedianMs([&] { encoded = kubrix::EncodeJpeg(picture).size(); });
    const QString plainPath = QDir(dir.path()).filePath(QStringLiteral("libjpeg.jpg"));
    long bytes = 0;
    const double libjpegMs = MedianMs([&] { bytes = LibjpegOnly(rgb, plainPath); });
    // Equal byte counts indicate that both encoders did the same work, without which the ratios
    // would mean little.
    if (!saved || encoded != static_cast<qsizetype>(bytes)) {
        std::fprintf(stderr, "saving failed or encodings differ\n");
        return 1;
    }

    std::printf("picture %d x %d, %ld bytes of JPEG, median of %d rounds\n", picture.width(),
                picture.height(), bytes, kRounds);
    std::printf("save (encode + atomic write): %8.2f ms  (ratio to libjpeg %.2f)\n", saveMs,
                saveMs / libjpegMs);
    std::printf("  of it encoding:             %8.2f ms  (ratio to libjpeg %.2f)\n", encodeMs,
                encodeMs / libjpegMs);
    std::printf("libjpeg alone (into a file):  %8.2f ms\n", libjpegMs);
    return 0;
}
