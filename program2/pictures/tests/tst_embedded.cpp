/*
 * Checks the pictures built into the program against tables written out by hand. EveryPicture
 * lists window, name and size, and a data-driven test looks the rows up in a shared catalog;
 * further tests compare picture contents and try names that must miss. The last test rebuilds a
 * given view by laying three candidate pictures on the empty sheet and compares it with the stored
 * one pixel by pixel. A picture is keyed by window and name together, so one name can stand for
 * different images in different windows.
 */
#include "program2/pictures/Kubrix2Pictures.h"

#include "shell/pictures/PictureCatalog.h"

#include <QTest>
#include <vector>

using kubrix::TPictureCatalog;

namespace {

// A picture's reference from the names a test spells.
kubrix::TPictureRef Ref(const QString& window, const QString& name) {
    return {window.toStdString(), name.toStdString()};
}

struct TExpected {
    QString Window;
    QString Name;
    int Width;
    int Height;
};

// Two digits pad with a zero: 3 gives "03" and 12 stays "12". Without padding 3 gives "3", and a
// name in the wrong form for its window is not found.
QString Number(int k, bool twoDigits) {
    return twoDigits ? QString::asprintf("%02d", k) : QString::number(k);
}

// One size for a group of bodies of a strip, as the windows' layouts list them.
struct TSizeGroup {
    int Width;
    int Height;
    std::vector<int> Bodies;
};

// Adds one row per body of each group: {97, 58, {1, 2}} with suffix "G" and two digits gives BR01G
// and BR02G, both 97 x 58.
void AddGroups(std::vector<TExpected>& rows, const QString& window, bool twoDigits,
               const QString& suffix, const std::vector<TSizeGroup>& groups) {
    for (const TSizeGroup& group : groups) {
        for (int k : group.Bodies) {
            rows.push_back(
                {window, "BR" + Number(k, twoDigits) + suffix, group.Width, group.Height});
        }
    }
}

// Gives 157 rows: 1 for the menu, 54 and 33 from the two passes of the loop, 45 and 24 from the
// groups. A body left out of the groups would go unchecked, so the groups of a suffix must
// together name bodies 1 to 15, or 1 to 8.
std::vector<TExpected> EveryPicture() {
    std::vector<TExpected> rows;
    rows.push_back({"TfrmMenu", "imgStart", 459, 345});
    struct TLevel {
        QString Normal;
        QString Frontal;
        int Count;
        bool TwoDigits;
    };
    for (const TLevel& level :
         {TLevel{"TKX2GL", "TKX2FL", 15, true}, TLevel{"TKX2GS", "TKX2FS", 8, false}}) {
        rows.push_back({level.Normal, "Leer", 290, 290});
        for (int k = 1; k <= level.Count; ++k) {
            const QString nn = Number(k, level.TwoDigits);
            // A body gives three rows here, and its BL name has two sizes: BL01 is 230 x 230 in
            // TKX2GL but 290 x 290 in TKX2FL.
            rows.push_back({level.Normal, "BL" + nn, 230, 230});
            rows.push_back({level.Frontal, "BR" + nn, 230, 230});
            rows.push_back({level.Frontal, "BL" + nn, 290, 290});
        }
        for (const char* button :
             {"btnLinks1", "btnLinks2", "btnLinks3", "btnRechts1", "btnRechts2", "btnRechts3"}) {
            rows.push_back({level.Normal, button, 32, 16});
        }
        rows.push_back({level.Frontal, "btnLinks", 32, 16});
        rows.push_back({level.Frontal, "btnRechts", 32, 16});
    }
    AddGroups(
        rows, "TKX2GL", true, "A",
        {{97, 154, {1, 2, 5, 6, 13, 14, 15}}, {96, 154, {8}}, {59, 154, {3, 4, 7, 9, 10, 11, 12}}});
    AddGroups(rows, "TKX2GL", true, "G",
              {{97, 58, {1, 2, 6, 13}},
               {97, 59, {5, 14, 15}},
               {96, 58, {8}},
               {59, 97, {3, 4, 7, 9, 10, 11, 12}}});
    AddGroups(
        rows, "TKX2GL", true, "K",
        {{59, 154, {1, 2, 5, 6, 8, 13, 14, 15}}, {97, 154, {3, 4, 7, 10, 11}}, {96, 154, {9, 12}}});
    AddGroups(rows, "TKX2GS", false, "A", {{97, 154, {1, 2, 3, 4, 5, 6, 8}}, {96, 154, {7}}});
    AddGroups(rows, "TKX2GS", false, "G", {{97, 58, {1, 2, 3, 4, 5, 6, 8}}, {96, 58, {7}}});
    AddGroups(rows, "TKX2GS", false, "K", {{59, 154, {1, 2, 4, 6, 7, 8}}, {58, 154, {3, 5}}});
    return rows;
}

// Built at the first call and then kept, so the data rows do not load the pictures again.
const TPictureCatalog& Catalog() {
    static const TPictureCatalog catalog(kubrix::Kubrix2Pictures());
    return catalog;
}

// Grey values from 0 to 127 count as black, so light shading does not disturb a comparison. Alpha
// is ignored.
bool IsBlack(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

} // namespace

class Kubrix2PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyNameResolvesWithItsSize_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const TExpected& row : EveryPicture()) {
            QTest::newRow(qPrintable(row.Window + "/" + row.Name))
                << row.Window << row.Name << QSize(row.Width, row.Height);
        }
    }

    void everyNameResolvesWithItsSize() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage* picture = Catalog().Find(Ref(window, name));
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->size(), size);
    }

    // The images are dereferenced, so equal pixels are required and not a shared address.
    void frontalrissIsSharedAndGivenPicturesDiffer() {
        for (int k = 1; k <= 15; ++k) {
            const QString nn = Number(k, true);
            QCOMPARE(*Catalog().Find(Ref("TKX2FL", "BR" + nn)),
                     *Catalog().Find(Ref("TKX2GL", "BL" + nn)));
        }
        for (int k = 1; k <= 8; ++k) {
            const QString n = Number(k, false);
            QCOMPARE(*Catalog().Find(Ref("TKX2FS", "BR" + n)),
                     *Catalog().Find(Ref("TKX2GS", "BL" + n)));
        }
        QCOMPARE_NE(Catalog().Find(Ref("TKX2FL", "BL01"))->size(),
                    Catalog().Find(Ref("TKX2GL", "BL01"))->size());
        // Both pictures are 290 x 290, so the size checks alone would not notice one image stored
        // under two names.
        QVERIFY(*Catalog().Find(Ref("TKX2FL", "BL05")) != *Catalog().Find(Ref("TKX2FL", "BL06")));
    }

    // These names are one change away from an existing one, in case, digit count, body number or
    // window, so a lookup that folds case or ignores the window would find some of them.
    void namesAreCaseSensitiveAndPerWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::newRow("lower-case name") << "TKX2GL"
                                         << "bl01";
        QTest::newRow("lower-case suffix") << "TKX2GL"
                                           << "BR01a";
        QTest::newRow("lower-case sheet") << "TKX2GS"
                                          << "leer";
        QTest::newRow("lower-case window") << "tkx2gl"
                                           << "BL01";
        QTest::newRow("one digit in an easy window") << "TKX2GL"
                                                     << "BL1";
        QTest::newRow("two digits in a hard window") << "TKX2GS"
                                                     << "BL01";
        QTest::newRow("body beyond the set") << "TKX2GS"
                                             << "BR9A";
        QTest::newRow("no sheet in a Frontalriss window") << "TKX2FL"
                                                          << "Leer";
        QTest::newRow("Normalriss buttons in a Frontalriss window") << "TKX2FL"
                                                                    << "btnLinks1";
    }

    void namesAreCaseSensitiveAndPerWindow() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QCOMPARE(Catalog().Find(Ref(window, name)), nullptr);
    }

    // The given views, read back from the program's data, are the candidates on the sheet.
    void givenViewsAreTheCandidatesOnTheSheet_data() {
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("frontal");
        QTest::addColumn<QString>("nn");
        // Left edge of the Aufriss and Grundriss on the sheet. Upright and lying bodies end at the
        // same x, 39 + 97 = 136 and 77 + 59 = 136, while body 08 is 96 wide and ends at 135.
        QTest::addColumn<int>("left");
        QTest::newRow("upright body") << "TKX2GL"
                                      << "TKX2FL"
                                      << "01" << 39;
        QTest::newRow("upright body without margin") << "TKX2GL"
                                                     << "TKX2FL"
                                                     << "08" << 39;
        QTest::newRow("lying body") << "TKX2GL"
                                    << "TKX2FL"
                                    << "03" << 77;
        QTest::newRow("hard body with a narrow Kreuzriss") << "TKX2GS"
                                                           << "TKX2FS"
                                                           << "3" << 39;
    }

    void givenViewsAreTheCandidatesOnTheSheet() {
        QFETCH(QString, normal);
        QFETCH(QString, frontal);
        QFETCH(QString, nn);
        QFETCH(int, left);
        const QImage sheet = *Catalog().Find(Ref(normal, "Leer"));
        std::vector<std::vector<bool>> black(290, std::vector<bool>(290));
        for (int y = 0; y < 290; ++y) {
            for (int x = 0; x < 290; ++x) {
                black[y][x] = IsBlack(sheet, x, y);
            }
        }
        // The Kreuzriss stands to the right of the Aufriss and the Grundriss below it. With edges
        // at x = 136 and y = 12 + 154 = 166, the gap is 19 both ways, to 155 and to 185.
        const struct {
            const char* Suffix;
            int Left;
            int Top;
        } parts[] = {{"A", left, 12}, {"G", left, 185}, {"K", 155, 12}};
        for (const auto& part : parts) {
            const QImage view = *Catalog().Find(Ref(normal, "BR" + nn + part.Suffix));
            for (int y = 0; y < view.height(); ++y) {
                for (int x = 0; x < view.width(); ++x) {
                    // White pixels are skipped, so the ground of a view cannot wipe out lines of
                    // the sheet beneath it. The views stay inside the 290 x 290 array; a lying
                    // Grundriss, for example, ends at 185 + 97 = 282.
                    if (IsBlack(view, x, y)) {
                        black[part.Top + y][part.Left + x] = true;
                    }
                }
            }
        }
        const QImage given = *Catalog().Find(Ref(frontal, "BL" + nn));
        for (int y = 0; y < 290; ++y) {
            for (int x = 0; x < 290; ++x) {
                QVERIFY2(IsBlack(given, x, y) == black[y][x],
                         qPrintable(QString("pixel (%1, %2)").arg(x).arg(y)));
            }
        }
    }
};

// QImage needs no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(Kubrix2PicturesTest)
#include "tst_embedded.moc"
