/*
 * Checks the embedded Kubrix3 pictures by looking each one up through a TPictureRef made of window
 * and picture name. Expected names and counts are derived from the exercise configurations, while
 * sizes and positions come from the table in Levels(). From these the tests prove that names
 * resolve, that lookups past the end of a strip find nothing, and that the given pictures agree
 * with the candidates their bodies accept. The strips in Levels() and the Selectors of a
 * configuration are read with the same index and must stay in the same order.
 */
#include "program3/pictures/Kubrix3Pictures.h"

#include "program3/description/Kubrix3Exercises.h"
#include "shell/pictures/PictureCatalog.h"

#include <QTest>
#include <vector>

using kubrix::TExerciseConfig;
using kubrix::TPictureCatalog;
using kubrix::TSelector;
using kubrix::TViewKind;

namespace {

// A picture's reference from the names a test spells.
kubrix::TPictureRef Ref(const QString& window, const QString& name) {
    // The tests assemble names as QString; the reference is filled from their UTF-8 form.
    return {window.toStdString(), name.toStdString()};
}

// Where the windows show a strip's candidates and where the Frontalriss window's given picture
// holds the accepted one.
struct TStripPlace {
    TViewKind Kind;
    // Appended after the two-digit number, as in BR05K for the fifth candidate of the Kreuzriss
    // strip.
    QString Suffix;
    // Every candidate of the strip has this size, and the same size is cut from the given picture
    // when body views are compared.
    QSize Size;
    // Offset of the strip's top left pixel in the given picture. The hard Kreuzriss at (162, 45)
    // with 87 x 116 pixels reaches x 248 and y 160, well inside 290 x 290.
    QPoint Given;
};

// Candidates and the empty sheet are looked up under Normal, the given pictures with all views
// under Frontal.
struct TLevel {
    QString Normal;
    QString Frontal;
    // The tests read Selectors[s] for Strips[s], so a new strip has to be entered at the position
    // its selector has.
    std::vector<TStripPlace> Strips; // in the configuration's draw order
};

// Within a level the views line up as projections do: in the easy one both strips start at x 88
// and are 115 wide, with the Aufriss ending at y 17 + 116 = 133 and the Grundriss starting at 153
// below it.
const std::vector<TLevel>& Levels() {
    static const std::vector<TLevel> levels{
        {"TKX3GL",
         "TKX3FL",
         {{TViewKind::vkGrundriss, "G", {115, 87}, {88, 153}},
          {TViewKind::vkAufriss, "A", {115, 116}, {88, 17}}}},
        {"TKX3GS",
         "TKX3FS",
         {{TViewKind::vkGrundriss, "G", {97, 87}, {33, 187}},
          {TViewKind::vkAufriss, "A", {97, 116}, {33, 45}},
          {TViewKind::vkKreuzriss, "K", {87, 116}, {162, 45}}}},
    };
    return levels;
}

// One catalogue serves the whole run; being static, it outlives each image pointer taken from it.
const TPictureCatalog& Catalog() {
    static const TPictureCatalog catalog(kubrix::Kubrix3Pictures());
    return catalog;
}

// Expects a window that has an exercise, since the pointer is dereferenced; the names come from
// Levels().
const TExerciseConfig& Config(const QString& window) {
    const TExerciseConfig* config = kubrix::FindKubrix3Exercise(window.toStdString());
    Q_ASSERT(config != nullptr);
    return *config;
}

// Pads to the two digits used in picture names, so 7 gives "07" and 12 gives "12".
QString Nn(int k) {
    return QString::asprintf("%02d", k);
}

// Converts to one pixel format, because images in different formats do not compare equal even when
// they look alike. An unknown name yields a null image, which equals another null image; existence
// is therefore tested separately in everyNameResolvesWithItsSize.
QImage TPicture(const QString& window, const QString& name) {
    const QImage* picture = Catalog().Find(Ref(window, name));
    return picture == nullptr ? QImage() : picture->convertToFormat(QImage::Format_RGB32);
}

// The strip candidate a body accepts, by its configuration.
QString Accepted(const TSelector& selector, const TStripPlace& place, int body) {
    // CorrectIndex counts candidates from 1, as the names do, so no shift is needed.
    return "BR" + Nn(selector.CorrectIndex(body)) + place.Suffix;
}

} // namespace

// Slots ending in _data only add rows; Qt Test then calls the slot without that ending once per
// row.
class Kubrix3PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Loops over the configured counts, so the rows follow the configurations without being
    // edited.
    void everyNameResolvesWithItsSize_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        auto row = [](const QString& window, const QString& name, QSize size) {
            // The label, such as "TKX3GL/BR03G", shows in a failure which picture was looked up.
            QTest::newRow(qPrintable(window + "/" + name)) << window << name << size;
        };
        row("TfrmMenu", "imgStart", {459, 345});
        for (const TLevel& level : Levels()) {
            const TExerciseConfig& normal = Config(level.Normal);
            // Only the normal window has the empty sheet; noPictureBeyondTheStrips checks that
            // TKX3FL has none.
            row(level.Normal, "Leer", {290, 290});
            for (int k = 1; k <= normal.BodyCount; ++k) {
                row(level.Normal, "BL" + Nn(k), {230, 230});
                // The frontal window offers the Frontalriss pictures as its candidates, one for
                // each body, which is why this loop runs over bodies.
                row(level.Frontal, "BR" + Nn(k), {230, 230});
                row(level.Frontal, "BL" + Nn(k), {290, 290});
            }
            for (std::size_t s = 0; s < level.Strips.size(); ++s) {
                const TStripPlace& place = level.Strips[s];
                // Turns the index from 0 into the button number from 1.
                const QString digit = QString::number(s + 1);
                for (int c = 1; c <= normal.Selectors[s].CandidateCount; ++c) {
                    row(level.Normal, "BR" + Nn(c) + place.Suffix, place.Size);
                }
                row(level.Normal, "btnLinks" + digit, {32, 16});
                row(level.Normal, "btnRechts" + digit, {32, 16});
            }
            // No digit here, because a Frontalriss window has just one strip to turn.
            row(level.Frontal, "btnLinks", {32, 16});
            row(level.Frontal, "btnRechts", {32, 16});
        }
    }

    void everyNameResolvesWithItsSize() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage* picture = Catalog().Find(Ref(window, name));
        // Ends the test on a null pointer, before the size is read through it.
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->size(), size);
    }

    // The strips end where the tables say: no picture beyond the last candidate.
    void noPictureBeyondTheStrips_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::newRow("tenth Aufriss, easy") << "TKX3GL"
                                             << "BR10A";
        QTest::newRow("twelfth Grundriss, easy") << "TKX3GL"
                                                 << "BR12G";
        QTest::newRow("Kreuzriss, easy") << "TKX3GL"
                                         << "BR01K";
        QTest::newRow("tenth Grundriss, hard") << "TKX3GS"
                                               << "BR10G";
        QTest::newRow("thirteenth Kreuzriss, hard") << "TKX3GS"
                                                    << "BR13K";
        QTest::newRow("one-digit name") << "TKX3GS"
                                        << "BR1A";
        QTest::newRow("lower-case suffix") << "TKX3GS"
                                           << "BR01a";
        QTest::newRow("sheet of a Frontalriss window") << "TKX3FL"
                                                       << "Leer";
        // The easy level has two strips, so its button numbers end at 2.
        QTest::newRow("third strip's buttons, easy") << "TKX3GL"
                                                     << "btnLinks3";
    }

    void noPictureBeyondTheStrips() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QCOMPARE(Catalog().Find(Ref(window, name)), nullptr);
    }

    void frontalrissIsOnePictureInBothWindowsAndDiffersFromBody2Body() {
        for (const TLevel& level : Levels()) {
            const int bodies = Config(level.Normal).BodyCount;
            for (int k = 1; k <= bodies; ++k) {
                // The same Frontalriss is the given picture in one window and a candidate in the
                // other, so both must hold identical pixels.
                const QImage given = TPicture(level.Normal, "BL" + Nn(k));
                QCOMPARE(TPicture(level.Frontal, "BR" + Nn(k)), given);
                // Looks back at smaller body numbers only, which still covers each pair of bodies
                // once.
                for (int j = 1; j < k; ++j) {
                    QVERIFY2(TPicture(level.Normal, "BL" + Nn(j)) != given,
                             qPrintable(level.Normal + " BL" + Nn(j) + " = BL" + Nn(k)));
                }
            }
        }
    }

    // Each given picture is the sheet with the candidates its body accepts drawn in, so
    // bodies that share a candidate share that view pixel for pixel.
    void givenViewsAreTheAcceptedCandidatesOnTheSheet_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("body");
        for (std::size_t l = 0; l < Levels().size(); ++l) {
            const TLevel& level = Levels()[l];
            for (int k = 1; k <= Config(level.Normal).BodyCount; ++k) {
                // An int index stands for the level, and the test turns it back into a table
                // entry.
                QTest::newRow(qPrintable(level.Frontal + " BL" + Nn(k))) << int(l) << k;
            }
        }
    }

    void givenViewsAreTheAcceptedCandidatesOnTheSheet() {
        QFETCH(int, level);
        QFETCH(int, body);
        const TLevel& place = Levels()[static_cast<std::size_t>(level)];
        const TExerciseConfig& normal = Config(place.Normal);
        QImage expected = TPicture(place.Normal, "Leer");
        for (std::size_t s = 0; s < place.Strips.size(); ++s) {
            const TStripPlace& strip = place.Strips[s];
            const QImage view = TPicture(place.Normal, Accepted(normal.Selectors[s], strip, body));
            // Checked before drawing, so a null or wrongly sized view ends the test here.
            QCOMPARE(view.size(), strip.Size);
            for (int y = 0; y < view.height(); ++y) {
                for (int x = 0; x < view.width(); ++x) {
                    // Pixels darker than mid grey count as drawn lines. Light pixels are skipped
                    // so that the sheet's own lines survive below them.
                    if (qGray(view.pixel(x, y)) < 128) {
                        // Shifts strip coordinates to the sheet: pixel (2, 3) of the easy
                        // Grundriss lands on (90, 156).
                        expected.setPixel(strip.Given + QPoint(x, y), qRgb(0, 0, 0));
                    }
                }
            }
        }
        QCOMPARE(TPicture(place.Frontal, "BL" + Nn(body)), expected);
    }

    // A candidate that no body accepts differs from the view of every body, as the given
    // pictures show it; and no two candidates of a strip are alike.
    void decoysShowNoBodyOfTheSet() {
        for (const TLevel& level : Levels()) {
            const TExerciseConfig& normal = Config(level.Normal);
            for (std::size_t s = 0; s < level.Strips.size(); ++s) {
                const TSelector& selector = normal.Selectors[s];
                const TStripPlace& strip = level.Strips[s];
                // Cut out once per strip and reused for each candidate; body k sits at index k -
                // 1.
                std::vector<QImage> bodyViews;
                for (int k = 1; k <= normal.BodyCount; ++k) {
                    bodyViews.push_back(
                        TPicture(level.Frontal, "BL" + Nn(k)).copy(QRect(strip.Given, strip.Size)));
                }
                for (int c = 1; c <= selector.CandidateCount; ++c) {
                    const QImage candidate = TPicture(level.Normal, "BR" + Nn(c) + strip.Suffix);
                    for (int d = 1; d < c; ++d) {
                        QVERIFY(TPicture(level.Normal, "BR" + Nn(d) + strip.Suffix) != candidate);
                    }
                    // Several bodies may accept the same candidate, so the whole table is
                    // searched.
                    bool accepted = false;
                    for (int k = 1; k <= normal.BodyCount; ++k) {
                        accepted = accepted || selector.CorrectIndex(k) == c;
                    }
                    if (accepted) {
                        continue;
                    }
                    // The decoy must differ from the view of each body, not only from the
                    // candidates that were compared above.
                    for (int k = 1; k <= normal.BodyCount; ++k) {
                        QVERIFY2(bodyViews[static_cast<std::size_t>(k - 1)] != candidate,
                                 qPrintable(level.Normal + " BR" + Nn(c) + strip.Suffix +
                                            " shows body " + QString::number(k)));
                    }
                }
            }
        }
    }
};

// No windows are shown, so a core application suffices for the QImage work.
QTEST_GUILESS_MAIN(Kubrix3PicturesTest)
#include "tst_embedded.moc"
