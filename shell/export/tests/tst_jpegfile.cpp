/*
 * Checks how a chosen name becomes a JPEG name, how an image is encoded, and how bytes reach the
 * disk without harming an earlier file. The encoder is judged twice: by walking the marker
 * segments of its output, and by decoding the result and comparing pixels with the source. The
 * write tests look at the result code and at what the folder holds afterwards. Their failures come
 * from a writer that gives up, an impossible target path, a file-size limit and a folder closed to
 * new files.
 */
#include "shell/export/JpegFile.h"
#include "shell/export/SafeFile.h"
#include "shell/export/tests/FileSystemTraps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>

using kubrix::EncodeJpeg;
using kubrix::FormJpegName;
using kubrix::TWriteResult;
using kubrix::WriteFileSafely;

namespace {

// Red rises with x and green with y while blue stays put, so swapped axes or channels would show.
// The integer division stays below 255: at width 37 the last column gets 36 * 255 / 37 = 248.
QImage Gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixelColor(x, y, QColor(x * 255 / width, y * 255 / height, 128));
        }
    }
    return image;
}

// Code keeps the leading 0xFF, as in 0xFFD8. Payload leaves out the marker and its two length
// bytes; it is empty for the start marker, which has no length.
struct TMarker {
    int Code;
    QByteArray Payload;
};

// The marker segments before the scan.
QList<TMarker> HeaderMarkers(const QByteArray& jpeg) {
    QList<TMarker> markers;
    // The cast matters where char is signed: 0xFF would become -1 there, and neither the
    // comparison nor the shifts below would work.
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(jpeg.at(at)); };
    markers << TMarker{(byte(0) << 8) | byte(1), {}};
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && byte(at) == 0xFF) {
        const int code = 0xFF00 | byte(at + 1);
        // The length is big-endian and counts its own two bytes but not the marker. A length of 16
        // means 14 payload bytes, and the next marker lies 18 bytes on.
        const int length = (byte(at + 2) << 8) | byte(at + 3);
        markers << TMarker{code, jpeg.mid(at + 4, length - 2)};
        // The compressed scan after this segment has no length to step over, so the walk ends here
        // and a complete header has 0xFFDA as its last entry.
        if (code == 0xFFDA) {
            break;
        }
        at += 2 + length;
    }
    return markers;
}

// Hidden and system files are listed too, so that a leftover temporary file shows up whatever its
// attributes.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A file that cannot be opened reads as empty, so a lost file is noticed only by comparing with
// non-empty content.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestJpegFile : public QObject {
    Q_OBJECT

private slots:
    void nameIsCutBeforeFirstDot_data();
    void nameIsCutBeforeFirstDot();
    void encodesBaselineJfifAtFullQuality();
    void writeReplacesExistingFile();
    void failedWriteLeavesNothingAndKeepsOldFile();
    void uncreatableFileIsReported_data();
    void uncreatableFileIsReported();
    void fullDiskKeepsEarlierFileAndLeavesNothing();
    void closedFolderKeepsEarlierPicture();
};

// The folder is dropped and the name ends at its first dot, not its last: "bild.neu.png" gives
// "bild.jpg".
void TestJpegFile::nameIsCutBeforeFirstDot_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("formed");
    QTest::newRow("no extension") << "bild"
                                  << "bild.jpg";
    QTest::newRow("other extension") << "bild.jpeg"
                                     << "bild.jpg";
    QTest::newRow("two dots") << "bild.neu.png"
                              << "bild.jpg";
    QTest::newRow("upper-case extension") << "Bild.JPG"
                                          << "Bild.jpg";
    // Nothing stands before the first dot, so the formed name is the bare extension.
    QTest::newRow("leading dot") << ".jpg"
                                 << ".jpg";
    // The dot in "ordner.alt" must not count: a cut at the first dot of the whole path would lose
    // "bild".
    QTest::newRow("dot in folder only") << "/tmp/ordner.alt/bild"
                                        << "bild.jpg";
    QTest::newRow("dots in folder and name") << "/tmp/a.b/c.d.e"
                                             << "c.jpg";
}

void TestJpegFile::nameIsCutBeforeFirstDot() {
    QFETCH(QString, chosen);
    QFETCH(QString, formed);
    QCOMPARE(FormJpegName(chosen), formed);
}

void TestJpegFile::encodesBaselineJfifAtFullQuality() {
    // The sides differ, so height and width swapped in the frame header would be noticed. Neither
    // is a multiple of 8, so partly filled blocks at the edges are covered too.
    const QImage source = Gradient(37, 23);
    const QByteArray jpeg = EncodeJpeg(source);
    QVERIFY(!jpeg.isEmpty());

    const QList<TMarker> markers = HeaderMarkers(jpeg);
    QCOMPARE(markers.first().Code, 0xFFD8);
    QCOMPARE(markers.at(1).Code, 0xFFE0);
    // The explicit length keeps the closing zero byte, where the constructor would otherwise end
    // the string.
    QVERIFY(markers.at(1).Payload.startsWith(QByteArray("JFIF\0", 5)));
    QCOMPARE(markers.last().Code, 0xFFDA);

    int tables = 0;
    int frames = 0;
    for (const TMarker& marker : markers) {
        QVERIFY2(marker.Code != 0xFFC1 && marker.Code != 0xFFC2,
                 "frame is not baseline sequential");
        if (marker.Code == 0xFFDB) {
            // Each table: precision/id byte, then 64 one-byte values (8-bit precision).
            for (qsizetype at = 0; at < marker.Payload.size(); at += 65) {
                // The upper four bits hold the precision. Zero means one-byte values, on which the
                // step of 65 relies.
                QCOMPARE(marker.Payload.at(at) >> 4, 0);
                const QByteArray values = marker.Payload.mid(at + 1, 64);
                QVERIFY2(std::all_of(values.begin(), values.end(), [](char v) { return v == 1; }),
                         "quantisation table is not all ones");
                ++tables;
            }
        }
        if (marker.Code == 0xFFC0) {
            const auto at = [&](int i) { return static_cast<unsigned char>(marker.Payload.at(i)); };
            QCOMPARE(at(0), 8);                 // precision
            QCOMPARE((at(1) << 8) | at(2), 23); // height
            QCOMPARE((at(3) << 8) | at(4), 37); // width
            QCOMPARE(at(5), 3);                 // components
            ++frames;
        }
    }
    // The counts make sure that the checks in the loop really met their segments, since a header
    // without tables would pass it.
    QCOMPARE(tables, 2);
    QCOMPARE(frames, 1);

    const QImage decoded = QImage::fromData(jpeg, "JPG").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(decoded.size(), source.size());
    int worst = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QColor a = source.pixelColor(x, y);
            const QColor b = decoded.pixelColor(x, y);
            worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
        }
    }
    // Even with divisors of one, colour conversion and rounding shift values a little, so the
    // worst channel difference is bounded rather than required to be zero.
    QVERIFY2(worst <= 6, qPrintable(QStringLiteral("pixel off by %1").arg(worst)));
}

// The second content is shorter, so a tail of the first would show if the file were written over
// without being cut.
void TestJpegFile::writeReplacesExistingFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bild.jpg"));
    QCOMPARE(WriteFileSafely(path, "first, longer content"), TWriteResult::Written);
    QCOMPARE(WriteFileSafely(path, "second"), TWriteResult::Written);
    QCOMPARE(ReadAll(path), QByteArray("second"));
    QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("bild.jpg")});
}

void TestJpegFile::failedWriteLeavesNothingAndKeepsOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bild.jpg"));
    QCOMPARE(WriteFileSafely(path, "earlier picture"), TWriteResult::Written);

    QByteArray targetWhileWriting;
    // Flushes 50000 of the 100000 bytes and then reports failure. The target is read in between,
    // because a look afterwards could not tell an untouched file from one restored.
    const auto failHalfway = [&](QIODevice& file, const QByteArray& data) {
        file.write(data.left(data.size() / 2));
        static_cast<QFileDevice&>(file).flush();
        targetWhileWriting = ReadAll(path);
        return false;
    };
    QCOMPARE(WriteFileSafely(path, QByteArray(100000, 'x'), failHalfway),
             TWriteResult::CannotWrite);

    QCOMPARE(targetWhileWriting, QByteArray("earlier picture"));
    QCOMPARE(ReadAll(path), QByteArray("earlier picture"));
    QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("bild.jpg")});
}

void TestJpegFile::uncreatableFileIsReported_data() {
    QTest::addColumn<QString>("folder"); // below the temporary directory
    QTest::addColumn<bool>("folderIsFile");
    QTest::newRow("folder missing") << "fehlt/auch" << false;
    QTest::newRow("folder is a file") << "datei" << true;
    // With no subfolder the path lies directly in the temporary directory, where the test makes a
    // folder named bild.jpg that the file cannot replace.
    QTest::newRow("target is a folder") << "" << false;
}

void TestJpegFile::uncreatableFileIsReported() {
    QFETCH(QString, folder);
    QFETCH(bool, folderIsFile);
    QTemporaryDir dir;
    if (folderIsFile) {
        QFile file(dir.filePath(folder));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (folder.isEmpty()) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bild.jpg")));
    }
    const QString path = QDir(dir.filePath(folder)).filePath(QStringLiteral("bild.jpg"));
    // Folders are listed as well, so creating the missing parent on the way would also fail the
    // comparison.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QCOMPARE(WriteFileSafely(path, "picture"), TWriteResult::CannotCreate);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// Less than 16 KiB stays in the file's buffer until it is flushed: the full disk shows only
// then, and the earlier file must survive it.
void TestJpegFile::fullDiskKeepsEarlierFileAndLeavesNothing() {
    if (!kubrix::test::TFileSizeLimit::kSupported) {
        QSKIP("no file-size limit on this system");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bild.jpg"));
    const QByteArray earlier(20000, 'e');
    QCOMPARE(WriteFileSafely(path, earlier), TWriteResult::Written);

    TWriteResult result = TWriteResult::Written;
    {
        // The earlier 20000 bytes were written before the limit fell. Now 8000 bytes meet a limit
        // of 4096, and the block's end lifts it before the results are checked.
        kubrix::test::TFileSizeLimit limit(4096);
        QVERIFY(limit.Active());
        result = WriteFileSafely(path, QByteArray(8000, 'n'));
    }
    QCOMPARE(result, TWriteResult::CannotWrite);
    QCOMPARE(ReadAll(path), earlier);
    QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("bild.jpg")});
}

// A folder that lets no file be created, though its picture could be overwritten: the picture
// is not written over in place (a kill meanwhile would leave it half written), and it stays.
void TestJpegFile::closedFolderKeepsEarlierPicture() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bild.jpg"));
    QCOMPARE(WriteFileSafely(path, "earlier picture, longer"), TWriteResult::Written);

    TWriteResult result = TWriteResult::Written;
    {
        // The folder must open again at the end of this block, or the temporary directory could
        // not remove the picture in it.
        kubrix::test::TClosedFolder closed(dir.path());
        if (!closed.Closed()) {
            QSKIP("cannot close a folder here (no immutable flag on this file system)");
        }
        // Shows that the picture itself could be overwritten, so the refusal below is owed to the
        // folder alone.
        QVERIFY(QFileInfo(path).isWritable());
        result = WriteFileSafely(path, "new picture");
    }
    QCOMPARE(result, TWriteResult::CannotCreate);
    QCOMPARE(ReadAll(path), QByteArray("earlier picture, longer"));
    QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("bild.jpg")});
}

QTEST_MAIN(TestJpegFile)
#include "tst_jpegfile.moc"
