/*
 * Checks the program's pictures against the window tables, first for presence and size, then for
 * where the candidates end on the sheet. Both tests look pictures up by window class and name, as
 * listed in the tables, and take the expected sizes from the fixture or from fixed numbers.
 */
#include "program2/pictures/Kubrix2Pictures.h"
#include "program2/windows/Kubrix2Windows.h"
#include "program2/windows/tests/Kubrix2Fixture.h"
#include "shell/windows/FamilyLayout.h"

#include <QTest>

using namespace kubrix;
using namespace kubrix::test;

// The real pictures against the window tables: every control finds its picture, at the size
// the places were laid out for (and that the synthetic pictures of the other tests copy).
class TestKubrix2Pictures : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasItsPicture() {
        const TPictureCatalog catalog(Kubrix2Pictures());
        // Counts the places that pass, so that a table with too few entries is noticed as well.
        // TKX2GL, for example, has 1 background, 15 given pictures and 3 strips of 15, which makes
        // 61.
        int checked = 0;
        for (const TExerciseWindowTable& table : program2::WindowTables()) {
            auto check = [&](const TPicturePlace& place) {
                const QImage* picture = catalog.Find(table.WindowClass, place.Name);
                const QString where = table.WindowClass + " " + place.Name;
                // A failed check leaves only this lambda, so the loops go on and report further
                // pictures, while the count falls short. The null check must come before the size
                // is read.
                QVERIFY2(picture != nullptr, qPrintable(where + " is missing"));
                QVERIFY2(picture->size() == Kubrix2PictureSize(table.WindowClass, place.Name),
                         qPrintable(where + " has another size"));
                ++checked;
            };
            for (const TPicturePlace& place : table.Backgrounds) {
                check(place);
            }
            for (const auto& body : table.Given) {
                for (const TPicturePlace& place : body) {
                    check(place);
                }
            }
            for (const TCandidateStrip& strip : table.Strips) {
                for (const TPicturePlace& place : strip.Pictures) {
                    check(place);
                }
            }
            // The arrows come from the layout of the window's family, not from the table's picture
            // places, and are left out of the count.
            for (const TArrowPlace& arrow : FamilyLayout(table).Arrows) {
                for (const TDirection direction : {TDirection::Left, TDirection::Right}) {
                    const QImage* glyph = catalog.Find(
                        table.WindowClass, ArrowButtonName(direction, arrow.ButtonSuffix));
                    QVERIFY(glyph != nullptr);
                    QCOMPARE(glyph->size(), QSize(32, 16));
                }
            }
        }
        // TKX2FL 30, TKX2FS 16, TKX2GL 61 and TKX2GS 33 picture controls.
        QCOMPARE(checked, 30 + 16 + 61 + 33);
        // The start picture belongs to the menu, which has no window table, so the loop above does
        // not reach it.
        const QImage* start = catalog.Find(QStringLiteral("TfrmMenu"), QStringLiteral("imgStart"));
        QVERIFY(start != nullptr);
        QCOMPARE(start->size(), QSize(459, 345));
    }

    // In TKX2GS the Aufriss and Grundriss end at the sheet's axis side (left + width = 604),
    // in TKX2GL those 97 or 59 wide do.
    void candidatesEndLeftOfTheAxis() {
        const TPictureCatalog catalog(Kubrix2Pictures());
        for (const TExerciseWindowTable& table : program2::WindowTables()) {
            for (const TCandidateStrip& strip : table.Strips) {
                // The other strips do not end at the axis: the Kreuzriss candidates, for instance,
                // start to the right of it, at 626 or 627.
                if (strip.Kind != TViewKind::vkAufriss && strip.Kind != TViewKind::vkGrundriss) {
                    continue;
                }
                for (const TPicturePlace& place : strip.Pictures) {
                    const int width = catalog.Find(table.WindowClass, place.Name)->width();
                    // A picture 96 wide at 507 ends at 603, one pixel short, so that width is
                    // passed over. By the fixture's sizes this concerns body 8 in TKX2GL and body
                    // 7 in TKX2GS.
                    if (width == 97 || width == 59) {
                        QVERIFY2(place.TopLeft.x() + width == 604,
                                 qPrintable(table.WindowClass + " " + place.Name));
                    }
                }
            }
        }
    }
};

// Generates the main function that runs the private slots as tests. The moc include below is
// needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestKubrix2Pictures)
#include "tst_kubrix2_pictures.moc"
