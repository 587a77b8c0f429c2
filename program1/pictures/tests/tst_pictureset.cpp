// The Kubrix1 picture set: its own rules fail the build, naming the picture and the rule.
#include "drawing/geometry/Catalogue.h"
#include "drawing/pictureset/SetRules.h"
#include "program1/description/Kubrix1Description.h"
#include "program1/description/Kubrix1Exercises.h"
#include "program1/pictures/Kubrix1Set.h"

#include <QtTest>
#include <stdexcept>

using namespace kubrix;
using namespace kubrix::program1;

namespace {

TIndexRows Rows(std::span<const TViewIndexRow> table) {
    TIndexRows rows;
    for (const TViewIndexRow& row : table) {
        rows.push_back({row.Aufriss, row.Grundriss});
    }
    return rows;
}

const std::vector<drawing::TBody>& Catalogue() {
    static const std::vector<drawing::TBody> bodies =
        drawing::ParseCatalogueFile(KUBRIX1_CATALOGUE);
    return bodies;
}

drawing::TBody& Named(std::vector<drawing::TBody>& bodies, const std::string& name) {
    return *std::find_if(bodies.begin(), bodies.end(),
                         [&](const drawing::TBody& body) { return body.Name == name; });
}

QStringList Failures(const drawing::TPictureSet& set) {
    QStringList failures;
    for (const drawing::TSetFailure& failure : drawing::CheckPictureSet(set, kRules)) {
        failures << QString::fromStdString(drawing::ToString(failure));
    }
    return failures;
}

} // namespace

class TestKubrix1Set : public QObject {
    Q_OBJECT

private slots:
    void Names_data();
    void Names();
    void KreuzrissHasNoStoreName();
    void DistinctPositions_data();
    void DistinctPositions();
    void BrokenSet_data();
    void BrokenSet();
};

void TestKubrix1Set::Names_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("name");
    QTest::newRow("first easy Frontalriss")
        << int(TViewKind::vkFrontalriss) << 1 << 1 << "imgFrL01";
    QTest::newRow("hard Aufriss 25") << int(TViewKind::vkAufriss) << 2 << 25 << "imgArS25";
    QTest::newRow("easy Grundriss 25 does not exist, keeps small i")
        << int(TViewKind::vkGrundriss) << 1 << 25 << "imgGrL25";
    QTest::newRow("hard Grundriss 24") << int(TViewKind::vkGrundriss) << 2 << 24 << "imgGrS24";
    QTest::newRow("hard Grundriss 25 capital I")
        << int(TViewKind::vkGrundriss) << 2 << 25 << "ImgGrS25";
}

void TestKubrix1Set::Names() {
    QFETCH(int, view);
    QFETCH(int, difficulty);
    QFETCH(int, k);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(StoreName(static_cast<TViewKind>(view), difficulty, k)), name);
}

// The store's names have no letter for a Kreuzriss; it must not pass for a Grundriss.
void TestKubrix1Set::KreuzrissHasNoStoreName() {
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StoreName(TViewKind::vkKreuzriss, 2, 25));
}

void TestKubrix1Set::DistinctPositions_data() {
    QTest::addColumn<QString>("pictures"); // one letter per picture, equal letters equal pictures
    QTest::addColumn<QList<int>>("positions");
    QTest::newRow("all different") << "abc" << QList<int>{1, 2, 3};
    QTest::newRow("repeat keeps first position") << "abab" << QList<int>{1, 2, 1, 2};
    QTest::newRow("late repeat of an early picture") << "abcda" << QList<int>{1, 2, 3, 4, 1};
    QTest::newRow("new picture after repeats continues without gap")
        << "aabac" << QList<int>{1, 1, 2, 1, 3};
}

void TestKubrix1Set::DistinctPositions() {
    QFETCH(QString, pictures);
    QFETCH(QList<int>, positions);
    std::vector<drawing::TBitmap> bitmaps;
    for (const QChar letter : pictures) {
        drawing::TBitmap bitmap(8, 1);
        bitmap.SetBlack(letter.unicode() - 'a', 0);
        bitmaps.push_back(bitmap);
    }
    std::vector<const drawing::TBitmap*> refs;
    for (const drawing::TBitmap& bitmap : bitmaps) {
        refs.push_back(&bitmap);
    }
    const std::vector<int> found = program1::DistinctPositions(refs);
    QCOMPARE(QList<int>(found.begin(), found.end()), positions);
}

void TestKubrix1Set::BrokenSet_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("expected"); // each must be among the failures
    QTest::newRow("as shipped: no failure") << "" << QStringList{};
    QTest::newRow("table splits a group")
        << "table L13 Aufriss 13"
        << QStringList{"TfrmBilder/imgArL13: view index table: is distinct picture 12 of imgArL, "
                       "ViewIndexTableL gives 13"};
    QTest::newRow("body leaves its Aufriss group")
        << "L13 notch filled"
        << QStringList{"TfrmBilder/imgArL: identity groups: drawn 12=23, wanted 12=13=23"};
    QTest::newRow("two equal Frontalrisse") << "S02 as S01" << QStringList{"TfrmBilder/imgFrS02"};
    QTest::newRow("two distinct Aufrisse a short hidden line apart")
        << "L02 as L01 with a low back row"
        << QStringList{"TfrmBilder/imgArL02: strip imgArL: differs from TfrmBilder/imgArL01 in "
                       "only"};
    QTest::newRow("body too large for its picture")
        << "L01 six wide" << QStringList{"TfrmBilder/imgArL01", "does not fit"};
}

void TestKubrix1Set::BrokenSet() {
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    std::vector<drawing::TBody> bodies = Catalogue();
    TIndexRows tableL = Rows(ViewIndexTableL);
    if (change == "table L13 Aufriss 13") {
        tableL[12][0] = 13;
    } else if (change == "L13 notch filled") {
        drawing::TBody& body = Named(bodies, "L13");
        body =
            drawing::WithCell(body, 1, 2, 2, drawing::TCell::Cube); // the back wall loses its notch
    } else if (change == "S02 as S01") {
        Named(bodies, "S02") = drawing::Renamed(Named(bodies, "S01"), "S02");
    } else if (change == "L02 as L01 with a low back row") {
        // A column two high, and the same with a cube behind its foot: the Aufrisse differ
        // only by the short hidden line where the cube meets the column.
        drawing::TBody column = drawing::MakeBody("L01", 1, 2, 2);
        column.Set(0, 0, 0, drawing::TCell::Cube);
        column.Set(0, 0, 1, drawing::TCell::Cube);
        Named(bodies, "L01") = column;
        Named(bodies, "L02") =
            drawing::Renamed(drawing::WithCell(column, 0, 1, 0, drawing::TCell::Cube), "L02");
    } else if (change == "L01 six wide") {
        drawing::TBody wide = drawing::MakeBody("L01", 6, 1, 1);
        for (int x = 0; x < 6; ++x) {
            wide.Set(x, 0, 0, drawing::TCell::Cube);
        }
        Named(bodies, "L01") = wide;
    }
    const QStringList failures = Failures(BuildKubrix1Set(bodies, tableL, Rows(ViewIndexTableS)));
    if (expected.isEmpty()) {
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
        return;
    }
    const QString all = failures.join('\n');
    for (const QString& part : expected) {
        QVERIFY2(all.contains(part), qPrintable(part + " not in:\n" + all));
    }
}

QTEST_GUILESS_MAIN(TestKubrix1Set)
#include "tst_pictureset.moc"
