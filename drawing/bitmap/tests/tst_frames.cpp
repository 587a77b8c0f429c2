#include "drawing/bitmap/Frames.h"

#include "drawing/bitmap/BmpWriter.h"
#include "drawing/bitmap/tests/BmpBytes.h"

#include <QTest>
#include <functional>

using namespace kubrix::drawing;

Q_DECLARE_METATYPE(std::function<TBitmap()>)

namespace {

std::function<TBitmap()> FrameNamed(const QByteArray& name) {
    if (name == "plain") {
        return PlainFrame;
    }
    return name == "axis" ? AxisFrame : CrossFrame;
}

int BlackCount(const TBitmap& bitmap) {
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            count += bitmap.IsBlack(x, y) ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class FramesTest : public QObject {
    Q_OBJECT

private slots:
    // Size and black count pin "everything else white" once the listed pixels are checked.
    void sizeAndBlackCount_data() {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("blackPixels");

        QTest::newRow("plain: border") << QByteArray("plain") << 230 << 4 * 229;
        QTest::newRow("axis: border and 270-pixel axis")
            << QByteArray("axis") << 290 << 4 * 289 + 270;
        QTest::newRow("cross: border and two 278-pixel axes sharing one pixel")
            << QByteArray("cross") << 290 << 4 * 289 + 278 + 278 - 1;
    }

    void sizeAndBlackCount() {
        QFETCH(QByteArray, frame);
        QFETCH(int, size);
        QFETCH(int, blackPixels);

        const TBitmap bitmap = FrameNamed(frame)();
        QCOMPARE(bitmap.Width(), size);
        QCOMPARE(bitmap.Height(), size);
        QCOMPARE(BlackCount(bitmap), blackPixels);
    }

    void linesAndTheirEnds_data() {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("black");

        QTest::newRow("plain top-left corner") << QByteArray("plain") << 0 << 0 << true;
        QTest::newRow("plain bottom-right corner") << QByteArray("plain") << 229 << 229 << true;
        QTest::newRow("plain right border") << QByteArray("plain") << 229 << 100 << true;
        QTest::newRow("plain inside the border") << QByteArray("plain") << 1 << 1 << false;
        QTest::newRow("plain inner right column") << QByteArray("plain") << 228 << 100 << false;

        QTest::newRow("axis bottom border") << QByteArray("axis") << 150 << 289 << true;
        QTest::newRow("axis first") << QByteArray("axis") << 10 << 143 << true;
        QTest::newRow("axis before first") << QByteArray("axis") << 9 << 143 << false;
        QTest::newRow("axis last") << QByteArray("axis") << 279 << 143 << true;
        QTest::newRow("axis after last") << QByteArray("axis") << 280 << 143 << false;
        QTest::newRow("axis row above") << QByteArray("axis") << 145 << 142 << false;
        QTest::newRow("axis row below") << QByteArray("axis") << 145 << 144 << false;

        QTest::newRow("cross horizontal first") << QByteArray("cross") << 6 << 174 << true;
        QTest::newRow("cross horizontal before first") << QByteArray("cross") << 5 << 174 << false;
        QTest::newRow("cross horizontal last") << QByteArray("cross") << 283 << 174 << true;
        QTest::newRow("cross horizontal after last") << QByteArray("cross") << 284 << 174 << false;
        QTest::newRow("cross vertical first") << QByteArray("cross") << 145 << 6 << true;
        QTest::newRow("cross vertical above first") << QByteArray("cross") << 145 << 5 << false;
        QTest::newRow("cross vertical last") << QByteArray("cross") << 145 << 283 << true;
        QTest::newRow("cross vertical below last") << QByteArray("cross") << 145 << 284 << false;
        QTest::newRow("cross column left of vertical")
            << QByteArray("cross") << 144 << 100 << false;
        QTest::newRow("cross no axis-frame line") << QByteArray("cross") << 100 << 143 << false;
    }

    void linesAndTheirEnds() {
        QFETCH(QByteArray, frame);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, black);

        QCOMPARE(FrameNamed(frame)().IsBlack(x, y), black);
    }

    // Bytes of the written files: `row` counts from the top, the file stores it bottom-up.
    void fileBytes_data() {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("byteInRow");
        QTest::addColumn<int>("value");

        QTest::newRow("plain size, bottom row black")
            << QByteArray("plain") << 7422 << 229 << 0 << 0x00;
        QTest::newRow("plain bottom row end and padding")
            << QByteArray("plain") << 7422 << 229 << 28 << 0x00;
        QTest::newRow("plain left border") << QByteArray("plain") << 7422 << 100 << 0 << 0x7F;
        QTest::newRow("plain right border, zero padding")
            << QByteArray("plain") << 7422 << 100 << 28 << 0xF8;
        QTest::newRow("plain padding byte") << QByteArray("plain") << 7422 << 100 << 31 << 0x00;

        QTest::newRow("axis start of axis") << QByteArray("axis") << 11662 << 143 << 1 << 0xC0;
        QTest::newRow("axis end of axis") << QByteArray("axis") << 11662 << 143 << 34 << 0x00;
        QTest::newRow("axis after axis") << QByteArray("axis") << 11662 << 143 << 35 << 0xFF;
        QTest::newRow("axis right border") << QByteArray("axis") << 11662 << 143 << 36 << 0x80;

        QTest::newRow("cross start of horizontal")
            << QByteArray("cross") << 11662 << 174 << 0 << 0x7C;
        QTest::newRow("cross end of horizontal")
            << QByteArray("cross") << 11662 << 174 << 35 << 0x0F;
        QTest::newRow("cross vertical line") << QByteArray("cross") << 11662 << 6 << 18 << 0xBF;
        QTest::newRow("cross above vertical line")
            << QByteArray("cross") << 11662 << 5 << 18 << 0xFF;
    }

    void fileBytes() {
        QFETCH(QByteArray, frame);
        QFETCH(int, fileSize);
        QFETCH(int, row);
        QFETCH(int, byteInRow);
        QFETCH(int, value);

        const TBitmap bitmap = FrameNamed(frame)();
        const auto bytes = WriteBmp1(bitmap);
        QCOMPARE(bytes.size(), std::size_t(fileSize));
        QCOMPARE(Field32(bytes, 2), std::uint32_t(fileSize));
        const std::size_t rowBytes = (bitmap.Width() + 31) / 32 * 4;
        const std::size_t offset =
            62 + std::size_t(bitmap.Height() - 1 - row) * rowBytes + std::size_t(byteInRow);
        QCOMPARE(int(bytes.at(offset)), value);
    }
};

QTEST_APPLESS_MAIN(FramesTest)
#include "tst_frames.moc"
