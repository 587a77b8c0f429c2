#include "drawing/bitmap/BmpWriter.h"
#include "drawing/bitmap/Frames.h"
#include "drawing/geometry/Catalogue.h"
#include "drawing/pictureset/PictureSet.h"
#include "drawing/pictureset/PictureSetTool.h"
#include "drawing/pictureset/SetRules.h"
#include "drawing/pictureset/ViewPictures.h"

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace kubrix::drawing;
using kubrix::TViewKind;

using TBreaker = std::function<void(TPictureSet&)>;
Q_DECLARE_METATYPE(TBreaker)

namespace {

constexpr int kUnit = 4;

// A bar of `length` cubes along x, one cell deep and high.
TBody Bar(const std::string& name, int length) {
    TBody body = MakeBody(name, length, 1, 1);
    for (int x = 0; x < length; ++x) {
        body.Set(x, 0, 0, TCell::Cube);
    }
    return body;
}

// Two cubes side by side, the right one a ramp: its Aufriss differs from a bar's by one line.
TBody BarWithRamp(const std::string& name) {
    TBody body = Bar(name, 2);
    body.Set(1, 0, 0, TCell::UR);
    return body;
}

TBitmap Aufriss(const TBody& body, int width, int height) {
    return FittedView(body, {TViewKind::vkAufriss, kUnit, 0, 0, width, height, 0, 0});
}

TPictureSlot Slot(const std::string& name, int width, int height,
                  const std::string& strip = "W A") {
    return {{"W", name}, TPictureFormat::Mono, width, height, strip};
}

// A sound little set: three candidates of one strip and a sheet composed of two of them.
TPictureSet SoundSet() {
    TPictureSet set;
    set.Add(Slot("A1", 9, 5), Aufriss(Bar("a", 2), 9, 5));
    set.Add(Slot("A2", 13, 6), Aufriss(Bar("b", 3), 13, 6));
    set.Add(Slot("A3", 9, 5), Aufriss(BarWithRamp("c"), 9, 5));
    set.Add(Slot("Leer", 30, 12, ""), TBitmap(30, 12));
    TBitmap sheet(30, 12);
    sheet.Overlay(Aufriss(Bar("a", 2), 9, 5), 1, 1);
    sheet.Overlay(Aufriss(Bar("b", 3), 13, 6), 12, 5);
    set.Add(Slot("Given", 30, 12, ""), sheet);
    set.RequireComposition(
        {{"W", "Given"}, {"W", "Leer"}, {{{"W", "A1"}, 1, 1}, {{"W", "A2"}, 12, 5}}});
    set.Add({{"V", "A1"}, TPictureFormat::Mono, 9, 5, ""}, Aufriss(Bar("a", 2), 9, 5));
    set.RequireSame({"W", "A1"}, {"V", "A1"});
    return set;
}

std::string Joined(const std::vector<TSetFailure>& failures) {
    std::string text;
    for (const TSetFailure& failure : failures) {
        text += ToString(failure) + "\n";
    }
    return text;
}

void WriteText(const QString& path, const std::string& text) {
    std::ofstream(path.toStdString()) << text;
}

const char* const kTwoBars = "body a\nlayer 1\n  ## ##\nend\n"
                             "body b\nlayer 1\n  ## ## ##\nend\n";

// The tool's program for the tests: one strip with the Aufriss of every catalogue body, each
// in a picture sized for a two-cell bar.
TPictureSetProgram BarsProgram() {
    return {"test::Pictures", "test/Pictures.h", TSetRules{kUnit},
            [](const std::vector<TBody>& bodies) {
                TPictureSet set;
                for (const TBody& body : bodies) {
                    set.AddDrawn(Slot(body.Name, 9, 5), [&] { return Aufriss(body, 9, 5); });
                }
                return set;
            }};
}

} // namespace

class PictureSetTest : public QObject {
    Q_OBJECT

private slots:
    void soundSetHoldsEveryRule() {
        const std::vector<TSetFailure> failures = CheckPictureSet(SoundSet(), TSetRules{kUnit});
        QVERIFY2(failures.empty(), Joined(failures).c_str());
    }

    void brokenSetNamesPictureAndRule_data() {
        QTest::addColumn<TBreaker>("breakSet");
        QTest::addColumn<QString>("expected");

        QTest::newRow("two identical candidates") << TBreaker([](TPictureSet& set) {
            set.Add(Slot("A4", 9, 5), Aufriss(Bar("d", 2), 9, 5));
        }) << "W/A4: strip W A: identical to W/A1";
        QTest::newRow("candidates a few pixels apart") << TBreaker([](TPictureSet& set) {
            TBitmap almost = Aufriss(Bar("d", 2), 9, 5);
            almost.DrawLine({2, 2}, {2, 2}, TLineStyle::Visible);
            set.Add(Slot("A4", 9, 5), almost);
        }) << "W/A4: strip W A: differs from W/A1 in only 1 pixels (fewer than 4)";
        QTest::newRow("a pixel that is of no line") << TBreaker([](TPictureSet& set) {
            TBitmap stray = Aufriss(BarWithRamp("d"), 9, 5);
            stray.SetBlack(2, 2);
            set.Add(Slot("A4", 9, 5, ""), stray);
        }) << "W/A4: shapes: has pixels that are not of its lines and shapes";
        QTest::newRow("a start picture's pixel of no shape") << TBreaker([](TPictureSet& set) {
            TIndexedImage start(9, 5, CubeIndex(5, 5, 5));
            start.Draw(Polygon({{1, 1}, {7, 1}, {7, 3}}, CubeIndex(5, 0, 0)));
            start.Set(1, 3, CubeIndex(0, 0, 0));
            set.Add({{"W", "imgStart"}, TPictureFormat::Start, 9, 5, ""}, start);
        }) << "W/imgStart: shapes: has pixels that are not of its lines and shapes";
        QTest::newRow("wrong size")
            << TBreaker([](TPictureSet& set) { set.Add(Slot("A4", 9, 5), TBitmap(10, 5)); })
            << "W/A4: size: is 10x5, must be 9x5";
        QTest::newRow("body larger than its picture")
            << TBreaker([](TPictureSet& set) {
                   set.AddDrawn(Slot("A4", 9, 5), [] { return Aufriss(Bar("long", 3), 9, 5); });
               })
            << "W/A4: body extents: body long: drawing of 13x5 pixels is larger than the picture "
               "9x5";
        QTest::newRow("body not spanning its picture")
            << TBreaker([](TPictureSet& set) {
                   set.AddDrawn(Slot("A4", 13, 5), [] { return Aufriss(Bar("short", 2), 13, 5); });
               })
            << "W/A4: body extents: body short: drawing of 9x5 pixels does not fill the picture "
               "13x5";
        QTest::newRow("indexed picture where 1-bit is required") << TBreaker([](TPictureSet& set) {
            set.Add(Slot("A4", 9, 5, ""), TIndexedImage(9, 5, 215));
        }) << "W/A4: format: must be 1-bit black and white: 8 bits per pixel";
        QTest::newRow("glyph without its transparent key")
            << TBreaker([](TPictureSet& set) {
                   set.Add({{"W", "btnLinks"}, TPictureFormat::Glyph, 32, 16, ""},
                           TIndexedImage(32, 16, static_cast<std::uint8_t>(TStandardColour::Blue)));
               })
            << "W/btnLinks: format: must be 4-bit glyph: bottom-left pixel (the transparent key) "
               "is not olive";
        QTest::newRow("composed picture off by one part") << TBreaker([](TPictureSet& set) {
            set.RequireComposition({{"W", "Given"}, {"W", "Leer"}, {{{"W", "A1"}, 1, 1}}});
        }) << "W/Given: composition: differs from W/Leer + W/A1 at (1, 1) in";
        QTest::newRow("part outside the sheet") << TBreaker([](TPictureSet& set) {
            set.RequireComposition({{"W", "Given"}, {"W", "Leer"}, {{{"W", "A2"}, 20, 5}}});
        }) << "W/Given: composition: W/A2 at (20, 5) reaches outside W/Leer";
        QTest::newRow("shared picture that differs") << TBreaker([](TPictureSet& set) {
            set.RequireSame({"W", "A1"}, {"W", "A3"});
        }) << "W/A3: same picture: must equal W/A1 but differs in";
        QTest::newRow("shared picture missing") << TBreaker([](TPictureSet& set) {
            set.RequireSame({"W", "A1"}, {"V", "A9"});
        }) << "V/A9: same picture: needs V/A9, which is missing";
        QTest::newRow("name given twice") << TBreaker([](TPictureSet& set) {
            set.Add(Slot("A1", 9, 5), Aufriss(BarWithRamp("e"), 9, 5));
        }) << "W/A1: name: given twice";
    }

    // Where bodies share views, equal pictures are one candidate; distinct ones must still
    // differ clearly.
    void sharedViewsDifferClearlyWhereDistinct() {
        const auto shared = [](const std::string& name) {
            TPictureSlot slot = Slot(name, 9, 5, "W S");
            slot.SharedViews = true;
            return slot;
        };
        TPictureSet set;
        set.Add(shared("S1"), Aufriss(Bar("a", 2), 9, 5));
        set.Add(shared("S2"), Aufriss(Bar("b", 2), 9, 5));
        set.Add(shared("S3"), Aufriss(BarWithRamp("c"), 9, 5));
        QVERIFY2(CheckPictureSet(set, TSetRules{kUnit}).empty(),
                 Joined(CheckPictureSet(set, TSetRules{kUnit})).c_str());

        TBitmap almost = Aufriss(Bar("d", 2), 9, 5);
        almost.DrawLine({2, 2}, {2, 2}, TLineStyle::Visible);
        set.Add(shared("S4"), almost);
        QCOMPARE(QString::fromStdString(Joined(CheckPictureSet(set, TSetRules{kUnit}))),
                 QStringLiteral("W/S4: strip W S: differs from W/S1 in only 1 pixels (fewer than "
                                "4)\nW/S4: strip W S: differs from W/S2 in only 1 pixels (fewer "
                                "than 4)\n"));
    }

    void brokenSetNamesPictureAndRule() {
        QFETCH(TBreaker, breakSet);
        QFETCH(QString, expected);
        TPictureSet set = SoundSet();
        breakSet(set);
        const std::string failures = Joined(CheckPictureSet(set, TSetRules{kUnit}));
        QVERIFY2(failures.find(expected.toStdString()) != std::string::npos, failures.c_str());
        QCOMPARE(std::count(failures.begin(), failures.end(), '\n'), 1);
    }

    void differentPixelsCountsBeyondTheSmallerPicture() {
        TBitmap small(2, 2);
        small.SetBlack(0, 0);
        TBitmap large(3, 2);
        large.SetBlack(0, 0);
        large.SetBlack(2, 1);
        QCOMPARE(DifferentPixels(small, large), 1);
        QCOMPARE(DifferentPixels(large, small), 1);
        QCOMPARE(DifferentPixels(small, TBitmap(3, 2)), 1);
    }

    void toolWritesSourceAndExportForSoundSet() {
        QTemporaryDir dir;
        const QString catalogue = dir.filePath("bodies.txt");
        WriteText(catalogue, "body a\nlayer 1\n  ## ##\nend\nbody c\nlayer 1\n  ## UR\nend\n");
        const std::string source = dir.filePath("out.cpp").toStdString();
        const std::string exported = dir.filePath("export").toStdString();
        const std::vector<std::string> args{
            "--catalogue", catalogue.toStdString(), "--check", "--source", source, "--export",
            exported};
        std::ostringstream out, err;
        const int status = RunPictureSetTool(args, BarsProgram(), out, err);
        QVERIFY2(status == 0 && err.str().empty(), err.str().c_str());
        std::ifstream generated(source);
        const std::string text((std::istreambuf_iterator<char>(generated)),
                               std::istreambuf_iterator<char>());
        QVERIFY(text.find("test") != std::string::npos &&
                text.find("Pictures()") != std::string::npos);
        QCOMPARE(std::filesystem::file_size(exported + "/W/a.bmp"),
                 WriteBmp1(TBitmap(9, 5)).size());
        QVERIFY(std::filesystem::exists(exported + "/W/c.bmp"));
    }

    void toolFailsWithoutSourceForBrokenSet_data() {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("expected");
        QTest::newRow("catalogue error passes through")
            << "body a\nlayer 1\n  ## ##\nend\nbody b\nlayer 1\n  ## XX\nend\n"
            << "bodies.txt:7: body b: ";
        QTest::newRow("body larger than its picture")
            << QString(kTwoBars) << "W/b: body extents: body b: drawing of 13x5 pixels";
        QTest::newRow("identical candidates")
            << "body a\nlayer 1\n  ## ##\nend\nbody b\nlayer 1\n  ## ##\nend\n"
            << "W/b: strip W A: identical to W/a";
    }

    void toolFailsWithoutSourceForBrokenSet() {
        QFETCH(QString, catalogue);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        WriteText(dir.filePath("bodies.txt"), catalogue.toStdString());
        const std::string source = dir.filePath("out.cpp").toStdString();
        const std::vector<std::string> args{"--catalogue", dir.filePath("bodies.txt").toStdString(),
                                            "--source", source};
        std::ostringstream out, err;
        QCOMPARE(RunPictureSetTool(args, BarsProgram(), out, err), 1);
        QVERIFY2(err.str().find(expected.toStdString()) != std::string::npos, err.str().c_str());
        QVERIFY(!std::filesystem::exists(source));
    }

    void toolRejectsIncompleteCommandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no catalogue") << QStringList{"--check"};
        QTest::newRow("option without value") << QStringList{"--catalogue", "x", "--source"};
        QTest::newRow("unknown option") << QStringList{"--catalogue", "x", "--verbose"};
    }

    void toolRejectsIncompleteCommandLine() {
        QFETCH(QStringList, args);
        std::vector<std::string> list;
        for (const QString& arg : args) {
            list.push_back(arg.toStdString());
        }
        std::ostringstream out, err;
        QCOMPARE(RunPictureSetTool(list, BarsProgram(), out, err), 2);
        QVERIFY(err.str().find("usage:") != std::string::npos);
    }
};

QTEST_GUILESS_MAIN(PictureSetTest)
#include "tst_pictureset.moc"
