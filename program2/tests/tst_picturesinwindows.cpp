/*
 * Checks that the real pictures fit the positions in the window descriptions. For the Aufriss and
 * Grundriss strips it takes the placed pictures, looks up their widths in the catalog and tests
 * where they end.
 */
#include "program2/description/Kubrix2Description.h"
#include "program2/pictures/Kubrix2Pictures.h"
#include "shell/pictures/PictureCatalog.h"

#include <QTest>

using namespace kubrix;

class TestKubrix2Pictures : public QObject {
    Q_OBJECT

private slots:
    // In TKX2GS the Aufriss and Grundriss end at the sheet's axis side (left + width = 604),
    // in TKX2GL those 97 or 59 wide do.
    void candidatesEndLeftOfTheAxis() {
        const TPictureCatalog catalog(Kubrix2Pictures());
        int checked = 0;
        for (const TExerciseWindowDescription& window : program2::Kubrix2Description().Windows) {
            const TExerciseSetup& setup = window.Setups.front();
            for (std::size_t s = 0; s < setup.Strips.size(); ++s) {
                const TViewKind kind = setup.Config.Selectors[s].ViewKind;
                if (kind != TViewKind::vkAufriss && kind != TViewKind::vkGrundriss) {
                    continue;
                }
                for (const TPicturePlace& place : window.Pictures) {
                    // A window places other pictures too; those outside this strip are passed
                    // over.
                    if (std::find(setup.Strips[s].begin(), setup.Strips[s].end(), place.Name) ==
                        setup.Strips[s].end()) {
                        continue;
                    }
                    const int width = catalog.Find({window.WindowClass, place.Name})->width();
                    // Other widths, such as 96, are left out. The left edge must be 604 - 97 = 507
                    // or 604 - 59 = 545.
                    if (width == 97 || width == 59) {
                        QVERIFY2(place.TopLeft.X + width == 604,
                                 (window.WindowClass + " " + place.Name).c_str());
                        ++checked;
                    }
                }
            }
        }
        // Keeps the test from passing when the loops find nothing. The size table of the picture
        // tests has 14 + 14 + 7 + 7 = 42 such pictures.
        QVERIFY(checked > 40);
    }
};

QTEST_MAIN(TestKubrix2Pictures)
#include "tst_picturesinwindows.moc"
