/*
 * Compares the built-in pictures of Kubrix3 with the exercise configurations, pixel by pixel and
 * name by name. Levels() supplies what the configurations are not asked for, namely window names,
 * strip sizes and offsets, while Config() supplies body counts, candidate counts and accepted
 * indices. The tests walk both side by side, so a strip's position in Levels() has to match its
 * position in the configuration's Selectors. Pictures come from one catalogue that is built on
 * first use and shared by the tests. Bodies and candidates count from 1, vectors from 0.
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

// Where the windows show a strip's candidates and where the Frontalriss window's given picture
// holds the accepted one.
struct StripPlace {
    TViewKind kind;
    // Closes a candidate's picture name: candidate 3 of the strip with suffix G is BR03G.
    QString suffix;
    // Serves both as the expected size of a candidate and as the size of the area cut out of the
    // given picture.
    QSize size;
    // Top left corner inside the 290 x 290 given picture. The easy Grundriss at (88, 153) with 115
    // x 87 pixels covers x 88 to 202 and y 153 to 239.
    QPoint given;
};

// The two windows of one difficulty work on the same bodies, so the body count of the normal
// window's configuration is used for both.
struct Level {
    QString normal;
    QString frontal;
    // Index s here is also the index into Selectors; reordering one without the other would pair a
    // strip with another strip's acceptance table.
    std::vector<StripPlace> strips; // in the configuration's draw order
};

// The offsets keep the views aligned: Grundriss and Aufriss share their x and width, Aufriss and
// Kreuzriss their y and height. In the hard level the Aufriss ends at y 45 + 116 = 161, above the
// Grundriss that starts at 187.
const std::vector<Level>& Levels() {
    static const std::vector<Level> levels{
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

// Built on the first call and kept until the program ends, so the image pointers that Find returns
// can be used throughout a test.
const TPictureCatalog& Catalog() {
    static const TPictureCatalog catalog(kubrix::Kubrix3Pictures());
    return catalog;
}

// The window must have an exercise, because the result is dereferenced; callers pass the normal
// names from Levels().
const TExerciseConfig& Config(const QString& window) {
    const TExerciseConfig* config = kubrix::FindKubrix3Exercise(window.toStdString());
    Q_ASSERT(config != nullptr);
    return *config;
}

// Picture names carry two digits: 3 becomes "03" and 11 stays "11".
QString Nn(int k) {
    return QString::asprintf("%02d", k);
}

// The common format makes comparisons depend on the pixels and not on how a picture is stored, and
// lets setPixel take a colour instead of a palette index. A missing picture comes back as a null
// image, and two null images compare equal, so it is everyNameResolvesWithItsSize that proves a
// name exists.
QImage Picture(const QString& window, const QString& name) {
    const QImage* picture = Catalog().Find(window, name);
    return picture == nullptr ? QImage() : picture->convertToFormat(QImage::Format_RGB32);
}

// The strip candidate a body accepts, by its configuration.
QString Accepted(const TSelector& selector, const StripPlace& place, int body) {
    // With accepted index 3 and suffix G this yields BR03G.
    return "BR" + Nn(selector.CorrectIndex(body)) + place.suffix;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds.
class Kubrix3PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Derives the expected names from the configurations, so a changed body or candidate count
    // changes the rows with it.
    void everyNameResolvesWithItsSize_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        auto row = [](const QString& window, const QString& name, QSize size) {
            QTest::newRow(qPrintable(window + "/" + name)) << window << name << size;
        };
        // The start picture belongs to the menu and to no level, so it gets its own row.
        row("TfrmMenu", "imgStart", {459, 345});
        for (const Level& level : Levels()) {
            const TExerciseConfig& normal = Config(level.normal);
            row(level.normal, "Leer", {290, 290});
            // BL means a different picture in each window: the 230 x 230 Frontalriss in the normal
            // one, the 290 x 290 sheet with views in the frontal one.
            for (int k = 1; k <= normal.BodyCount; ++k) {
                row(level.normal, "BL" + Nn(k), {230, 230});
                row(level.frontal, "BR" + Nn(k), {230, 230});
                row(level.frontal, "BL" + Nn(k), {290, 290});
            }
            for (std::size_t s = 0; s < level.strips.size(); ++s) {
                const StripPlace& place = level.strips[s];
                // Button names count strips from 1, so the strip at index 0 has btnLinks1 and
                // btnRechts1.
                const QString digit = QString::number(s + 1);
                for (int c = 1; c <= normal.Selectors[s].CandidateCount; ++c) {
                    row(level.normal, "BR" + Nn(c) + place.suffix, place.size);
                }
                row(level.normal, "btnLinks" + digit, {32, 16});
                row(level.normal, "btnRechts" + digit, {32, 16});
            }
            // A Frontalriss window has a single strip, hence button names without a digit.
            row(level.frontal, "btnLinks", {32, 16});
            row(level.frontal, "btnRechts", {32, 16});
        }
    }

    void everyNameResolvesWithItsSize() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage* picture = Catalog().Find(window, name);
        // QVERIFY leaves the function when it fails, so the size is not read through a null
        // pointer.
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
        // The easy level has no Kreuzriss strip, so even its first candidate must be absent.
        QTest::newRow("Kreuzriss, easy") << "TKX3GL"
                                         << "BR01K";
        QTest::newRow("tenth Grundriss, hard") << "TKX3GS"
                                               << "BR10G";
        QTest::newRow("thirteenth Kreuzriss, hard") << "TKX3GS"
                                                    << "BR13K";
        // This row and the next pin down that lookup takes names exactly, with both digits and in
        // the right case.
        QTest::newRow("one-digit name") << "TKX3GS"
                                        << "BR1A";
        QTest::newRow("lower-case suffix") << "TKX3GS"
                                           << "BR01a";
        QTest::newRow("sheet of a Frontalriss window") << "TKX3FL"
                                                       << "Leer";
        QTest::newRow("third strip's buttons, easy") << "TKX3GL"
                                                     << "btnLinks3";
    }

    void noPictureBeyondTheStrips() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QCOMPARE(Catalog().Find(window, name), nullptr);
    }

    void frontalrissIsOnePictureInBothWindowsAndDiffersFromBody2Body() {
        for (const Level& level : Levels()) {
            const int bodies = Config(level.normal).BodyCount;
            for (int k = 1; k <= bodies; ++k) {
                const QImage given = Picture(level.normal, "BL" + Nn(k));
                QCOMPARE(Picture(level.frontal, "BR" + Nn(k)), given);
                // Comparing only with smaller numbers covers each pair once: body 3 is held
                // against 1 and 2.
                for (int j = 1; j < k; ++j) {
                    QVERIFY2(Picture(level.normal, "BL" + Nn(j)) != given,
                             qPrintable(level.normal + " BL" + Nn(j) + " = BL" + Nn(k)));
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
            const Level& level = Levels()[l];
            for (int k = 1; k <= Config(level.normal).BodyCount; ++k) {
                // The level travels as an index, since a row holds plain values; the label reads
                // like "TKX3FL BL03".
                QTest::newRow(qPrintable(level.frontal + " BL" + Nn(k))) << int(l) << k;
            }
        }
    }

    void givenViewsAreTheAcceptedCandidatesOnTheSheet() {
        QFETCH(int, level);
        QFETCH(int, body);
        const Level& place = Levels()[static_cast<std::size_t>(level)];
        const TExerciseConfig& normal = Config(place.normal);
        // The empty sheet is the starting point, so its own lines stay in the expected picture.
        QImage expected = Picture(place.normal, "Leer");
        for (std::size_t s = 0; s < place.strips.size(); ++s) {
            const StripPlace& strip = place.strips[s];
            const QImage view = Picture(place.normal, Accepted(normal.Selectors[s], strip, body));
            QCOMPARE(view.size(), strip.size);
            for (int y = 0; y < view.height(); ++y) {
                for (int x = 0; x < view.width(); ++x) {
                    // Only dark pixels are carried over. Copying light ones as well would wipe out
                    // sheet lines beneath the strip.
                    if (qGray(view.pixel(x, y)) < 128) {
                        expected.setPixel(strip.given + QPoint(x, y), qRgb(0, 0, 0));
                    }
                }
            }
        }
        // The whole picture is compared, so a stray mark outside the strips fails too.
        QCOMPARE(Picture(place.frontal, "BL" + Nn(body)), expected);
    }

    // A candidate that no body accepts differs from the view of every body, as the given
    // pictures show it; and no two candidates of a strip are alike.
    void decoysShowNoBodyOfTheSet() {
        for (const Level& level : Levels()) {
            const TExerciseConfig& normal = Config(level.normal);
            for (std::size_t s = 0; s < level.strips.size(); ++s) {
                const TSelector& selector = normal.Selectors[s];
                const StripPlace& strip = level.strips[s];
                // The view of body k is stored at index k - 1, cut from the given picture at the
                // strip's place.
                std::vector<QImage> bodyViews;
                for (int k = 1; k <= normal.BodyCount; ++k) {
                    bodyViews.push_back(
                        Picture(level.frontal, "BL" + Nn(k)).copy(QRect(strip.given, strip.size)));
                }
                for (int c = 1; c <= selector.CandidateCount; ++c) {
                    const QImage candidate = Picture(level.normal, "BR" + Nn(c) + strip.suffix);
                    for (int d = 1; d < c; ++d) {
                        QVERIFY(Picture(level.normal, "BR" + Nn(d) + strip.suffix) != candidate);
                    }
                    bool accepted = false;
                    for (int k = 1; k <= normal.BodyCount; ++k) {
                        accepted = accepted || selector.CorrectIndex(k) == c;
                    }
                    // An accepted candidate is meant to show a body, so only the remaining ones
                    // are held against the body views.
                    if (accepted) {
                        continue;
                    }
                    for (int k = 1; k <= normal.BodyCount; ++k) {
                        QVERIFY2(bodyViews[static_cast<std::size_t>(k - 1)] != candidate,
                                 qPrintable(level.normal + " BR" + Nn(c) + strip.suffix +
                                            " shows body " + QString::number(k)));
                    }
                }
            }
        }
    }
};

// QImage works without a GUI application, so the core one is enough. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(Kubrix3PicturesTest)
#include "Kubrix3PicturesTest.moc"
