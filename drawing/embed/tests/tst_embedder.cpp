#include "drawing/embed/tests/TestPictureSet.h"
#include "drawing/embed/tests/TestPictures.h"

#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <iterator>
#include <stdexcept>

using namespace kubrix;
using namespace kubrix::drawing;

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::filesystem::path PathOf(const QTemporaryDir& dir) {
    return std::filesystem::path(dir.path().toStdString());
}

TEmbeddedPicture Picture(std::string window, std::string name) {
    return {std::move(window), std::move(name), {1, 2, 3}, {}};
}

} // namespace

Q_DECLARE_METATYPE(std::vector<TEmbeddedPicture>)

class EmbedTest : public QObject {
    Q_OBJECT

private slots:
    void generatedSourceListsEveryPictureInOrder() {
        const auto expected = TestPictureSet();
        const auto entries = kubrix::test::Pictures();
        QCOMPARE(entries.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(entries[i].WindowClass, expected[i].WindowClass.c_str());
            QCOMPARE(entries[i].Name, expected[i].Name.c_str());
            QCOMPARE(std::vector<std::uint8_t>(entries[i].Bmp, entries[i].Bmp + entries[i].Size),
                     expected[i].Bmp);
            QCOMPARE(std::vector<std::int16_t>(entries[i].Drawing,
                                               entries[i].Drawing + entries[i].DrawingSize),
                     expected[i].Drawing);
            QCOMPARE(entries[i].Drawing == nullptr, expected[i].Drawing.empty());
        }
        QVERIFY(NoPictures().empty());
    }

    void identicalBytesAreStoredOnce() {
        const auto entries = kubrix::test::Pictures();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            for (std::size_t j = i + 1; j < entries.size(); ++j) {
                const bool same =
                    entries[i].Size == entries[j].Size &&
                    std::equal(entries[i].Bmp, entries[i].Bmp + entries[i].Size, entries[j].Bmp);
                QCOMPARE(entries[i].Bmp == entries[j].Bmp, same);
            }
        }
        QCOMPARE(entries[0].Bmp, entries[2].Bmp); // the axis frame of two windows
        QCOMPARE(entries[0].Drawing, entries[2].Drawing);
    }

    void sameInputSameText() {
        QCOMPARE(EmbeddedSource(TestPictureSet(), "a::F", "h.h"),
                 EmbeddedSource(TestPictureSet(), "a::F", "h.h"));
    }

    void rejectsInvalidInput_data() {
        QTest::addColumn<std::vector<TEmbeddedPicture>>("pictures");
        QTest::addColumn<QString>("function");

        const std::vector<TEmbeddedPicture> one{Picture("W", "P")};
        QTest::newRow("empty function name") << one << "";
        QTest::newRow("function name with a digit first") << one << "1F";
        QTest::newRow("function name with a space") << one << "a F";
        QTest::newRow("leading ::") << one << "::F";
        QTest::newRow("trailing ::") << one << "a::";
        QTest::newRow("empty namespace part") << one << "a::::F";
        QTest::newRow("empty window") << std::vector{Picture("", "P")} << "F";
        QTest::newRow("empty name") << std::vector{Picture("W", "")} << "F";
        QTest::newRow("no bytes") << std::vector{TEmbeddedPicture{"W", "P", {}, {}}} << "F";
        QTest::newRow("same window and name twice")
            << std::vector{Picture("W", "P"), Picture("W", "Q"), Picture("W", "P")} << "F";
    }

    void rejectsInvalidInput() {
        QFETCH(std::vector<TEmbeddedPicture>, pictures);
        QFETCH(QString, function);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 EmbeddedSource(pictures, function.toStdString(), "h.h"));
    }

    void exportWritesEveryPicture() {
        const QTemporaryDir dir;
        auto pictures = TestPictureSet();
        pictures.pop_back(); // its names are no file names
        ExportPictures(pictures, PathOf(dir));
        for (const TEmbeddedPicture& picture : pictures) {
            QCOMPARE(ReadFile(PathOf(dir) / picture.WindowClass / (picture.Name + ".bmp")),
                     picture.Bmp);
        }
    }

    // Nothing may land outside the folder or overwrite another picture's file.
    void exportRejectsUnsafeNames_data() {
        QTest::addColumn<std::vector<TEmbeddedPicture>>("pictures");

        QTest::newRow("parent folder") << std::vector{Picture("W", "../P")};
        QTest::newRow("window is the parent") << std::vector{Picture("..", "P")};
        QTest::newRow("this folder") << std::vector{Picture(".", "P")};
        QTest::newRow("sub folder") << std::vector{Picture("W/V", "P")};
        QTest::newRow("backslash") << std::vector{Picture("W", "a\\P")};
        QTest::newRow("drive colon") << std::vector{Picture("C:", "P")};
        QTest::newRow("control character") << std::vector{Picture("W", "P\n")};
        QTest::newRow("names equal but for case")
            << std::vector{Picture("W", "BL01"), Picture("W", "bl01")};
        QTest::newRow("windows equal but for case")
            << std::vector{Picture("TKX2GL", "P"), Picture("tkx2gl", "P")};
    }

    void exportRejectsUnsafeNames() {
        QFETCH(std::vector<TEmbeddedPicture>, pictures);
        const QTemporaryDir parent;
        const auto dir = PathOf(parent) / "out";
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ExportPictures(pictures, dir));
        QVERIFY(std::filesystem::is_empty(PathOf(parent)));
    }

    void writeFileIfChangedKeepsAnUnchangedFile() {
        const QTemporaryDir dir;
        const auto path = PathOf(dir) / "Pictures.cpp";
        WriteFileIfChanged(path, "one");
        const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
        std::filesystem::last_write_time(path, old);

        WriteFileIfChanged(path, "one");
        QVERIFY(std::filesystem::last_write_time(path) == old);

        WriteFileIfChanged(path, "two");
        QCOMPARE(ReadFile(path), (std::vector<std::uint8_t>{'t', 'w', 'o'}));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 WriteFileIfChanged(PathOf(dir) / "missing" / "x.cpp", "x"));
    }
};

QTEST_APPLESS_MAIN(EmbedTest)
#include "tst_embedder.moc"
