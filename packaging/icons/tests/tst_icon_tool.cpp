// The icon tool's Windows icon: every size asked for, each the very picture the tool writes as PNG
// for that size, read back by Qt's own ICO reader.
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives the tool's exit code, or -1 when it does not start, crashes or runs beyond 30 seconds. The
// tool itself returns 0, 1 or 2, so -1 cannot be mistaken for a refusal.
int RunIconTool(const QStringList& args) {
    QProcess tool;
    tool.start(QStringLiteral(KUBRIX_ICON_TOOL), args);
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit) {
        return -1;
    }
    return tool.exitCode();
}

} // namespace

class TestIconTool : public QObject {
    Q_OBJECT

private slots:
    void icoHoldsEverySizeAsItsPng();
    void refusesBadArguments_data();
    void refusesBadArguments();
};

void TestIconTool::icoHoldsEverySizeAsItsPng() {
    QTemporaryDir dir;
    const QString ico = dir.filePath(QStringLiteral("kubrix2.ico"));
    QCOMPARE(RunIconTool({QStringLiteral("2"), QStringLiteral("16,48,256"), ico}), 0);

    QImageReader reader(ico, "ico");
    QCOMPARE(reader.imageCount(), 3);
    const int sizes[] = {16, 48, 256};
    for (int i = 0; i < 3; ++i) {
        const int size = sizes[i];
        const QString png = dir.filePath(QStringLiteral("%1.png").arg(size));
        QCOMPARE(RunIconTool({QStringLiteral("2"), QString::number(size), png}), 0);
        // The two readers may deliver different pixel formats, so both sides are brought to ARGB32
        // before they are compared, alpha included.
        const QImage expected = QImage(png).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(reader.jumpToImage(i));
        const QImage actual = reader.read().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(actual.size(), QSize(size, size));
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("size %1").arg(size)));
    }
}

void TestIconTool::refusesBadArguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::newRow("size beyond 256")
        << QStringList{QStringLiteral("1"), QStringLiteral("16,257")} << 2;
    // The piece between the two commas has no digits, so number parsing fails and main returns 2
    // before drawing.
    QTest::newRow("empty size in list")
        << QStringList{QStringLiteral("1"), QStringLiteral("16,,32")} << 2;
    // The sizes parse, but WriteIcon takes a .png name just for a single picture and then finds no
    // .ico ending, hence 1.
    QTest::newRow("several sizes as PNG")
        << QStringList{QStringLiteral("1"), QStringLiteral("16,32")} << 1;
}

void TestIconTool::refusesBadArguments() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QTemporaryDir dir;
    // The row with status 1 needs the .png name to reach that refusal; the others get a valid .ico
    // name, so the size list alone is at fault.
    const QString file =
        dir.filePath(status == 1 ? QStringLiteral("icon.png") : QStringLiteral("icon.ico"));
    QCOMPARE(RunIconTool(args << file), status);
    // The tool checks the ending before it opens the output, so a refused call leaves no empty
    // file behind.
    QVERIFY(!QFile::exists(file));
}

QTEST_MAIN(TestIconTool)
#include "tst_icon_tool.moc"
