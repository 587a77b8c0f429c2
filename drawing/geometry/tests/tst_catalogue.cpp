#include "drawing/geometry/Catalogue.h"

#include "drawing/geometry/tests/GeometryTestSupport.h"

#include <QTest>
#include <sstream>

using namespace kubrix::drawing;
using kubrix::drawing::testing::BodyFromText;

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void readsCellsWithFrontRowLast() {
        std::istringstream in(R"(# two bodies
body first   # a comment after the name
layer 1
  ## ## ..   # back row
  UF ## ##   # front row
layer 2
  .. FL ..
  .. UB ..
end

body second
layer 1
  ##
end
)");
        const auto bodies = ParseCatalogue(in, "set.txt");
        QCOMPARE(bodies.size(), std::size_t(2));
        const TBody& b = bodies[0];
        QCOMPARE(b.Name, std::string("first"));
        QCOMPARE(b.SizeX, 3);
        QCOMPARE(b.SizeY, 2);
        QCOMPARE(b.SizeZ, 2);
        QCOMPARE(b.At(0, 0, 0), TCell::UF);
        QCOMPARE(b.At(1, 0, 0), TCell::Cube);
        QCOMPARE(b.At(2, 0, 0), TCell::Cube);
        QCOMPARE(b.At(2, 1, 0), TCell::Empty);
        QCOMPARE(b.At(1, 1, 1), TCell::FL);
        QCOMPARE(b.At(1, 0, 1), TCell::UB);
        QCOMPARE(b.At(3, 0, 0), TCell::Empty); // outside the grid
        QCOMPARE(bodies[1].Name, std::string("second"));
    }

    void formattedBodyReadsBackEqual() {
        TBody body = MakeBody("k", 3, 2, 2);
        body.Set(0, 0, 0, TCell::Cube);
        body.Set(1, 0, 0, TCell::BR);
        body.Set(0, 1, 0, TCell::DL);
        body.Set(0, 0, 1, TCell::UR);
        QCOMPARE(BodyFromText(FormatBody(body)), body);
    }

    void errors_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("reason");

        QTest::newRow("row outside a body") << "\n  ## ##\n"
                                            << 2 << ""
                                            << "outside a body";
        QTest::newRow("body without name") << "body\nlayer 1\n  ##\nend\n"
                                           << 1 << ""
                                           << "malformed";
        QTest::newRow("body with two names") << "body a b\n"
                                             << 1 << ""
                                             << "malformed";
        QTest::newRow("unknown cell code") << "body a\nlayer 1\n  ## UD\nend\n"
                                           << 3 << "a"
                                           << "unknown cell code \"UD\"";
        QTest::newRow("cells not single-spaced") << "body a\nlayer 1\n  ##  ##\nend\n"
                                                 << 3 << "a"
                                                 << "single spaces";
        QTest::newRow("three-character cell") << "body a\nlayer 1\n  ### ##\nend\n"
                                              << 3 << "a"
                                              << "malformed row";
        QTest::newRow("ragged row") << "body a\nlayer 1\n  ## ##\n  ##\nend\n"
                                    << 4 << "a"
                                    << "ragged row";
        QTest::newRow("ragged layers")
            << "body a\nlayer 1\n  ## ##\n  ## ##\nlayer 2\n  ## ##\nend\n"
            << 5 << "a"
            << "ragged layers";
        QTest::newRow("ragged columns between layers")
            << "body a\nlayer 1\n  ## ##\nlayer 2\n  ## ## ##\nend\n"
            << 5 << "a"
            << "ragged row";
        QTest::newRow("layer without rows") << "body a\nlayer 1\n  ##\nlayer 2\nend\n"
                                            << 4 << "a"
                                            << "no rows";
        QTest::newRow("layers out of order") << "body a\nlayer 1\n  ##\nlayer 3\n"
                                             << 4 << "a"
                                             << "layer 3 where layer 2";
        QTest::newRow("row before a layer") << "body a\n  ##\n"
                                            << 2 << "a"
                                            << "before the first";
        QTest::newRow("duplicate name")
            << "body a\nlayer 1\n  ##\nend\nbody a\nlayer 1\n  ##\nend\n"
            << 5 << "a"
            << "duplicate";
        QTest::newRow("no layers") << "body a\nend\n"
                                   << 1 << "a"
                                   << "no cells";
        QTest::newRow("only empty cells") << "body a\nlayer 1\n  .. ..\nend\n"
                                          << 1 << "a"
                                          << "no cells";
        QTest::newRow("floating above the ground") << "body a\nlayer 1\n  ..\nlayer 2\n  ##\nend\n"
                                                   << 1 << "a"
                                                   << "ground";
        QTest::newRow("two separate cubes") << "body a\nlayer 1\n  ## .. ##\nend\n"
                                            << 1 << "a"
                                            << "not connected";
        QTest::newRow("cubes touching along an edge") << "body a\nlayer 1\n  ## ..\n  .. ##\nend\n"
                                                      << 1 << "a"
                                                      << "not connected";
        QTest::newRow("missing end before the next body") << "body a\nlayer 1\n  ##\nbody b\n"
                                                          << 4 << "a"
                                                          << "missing \"end\"";
        QTest::newRow("missing end at the end of the file") << "body a\nlayer 1\n  ##\n"
                                                            << 3 << "a"
                                                            << "missing \"end\"";
        QTest::newRow("end with extra words") << "body a\nlayer 1\n  ##\nend now\n"
                                              << 4 << "a"
                                              << "malformed";
    }

    void errors() {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(QString, body);
        QFETCH(QString, reason);

        std::istringstream in(text.toStdString());
        const QString prefix = QString("bodies.txt:%1: ").arg(line) +
                               (body.isEmpty() ? QString() : "body " + body + ": ");
        try {
            ParseCatalogue(in, "bodies.txt");
            QFAIL("no error");
        } catch (const TCatalogueError& e) {
            const QString message = QString::fromUtf8(e.what());
            QVERIFY2(message.startsWith(prefix), qPrintable(message));
            QVERIFY2(message.contains(reason), qPrintable(message));
        }
    }

    // Cells connect only through a shared face area, so a wedge's slope side or a triangle
    // facing the other way must not count as a connection.
    void connectionThroughFaces_data() {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<bool>("connected");

        QTest::newRow("ramp in front of a cube") << "  .. ##\n  .. UF\n" << true;
        QTest::newRow("cube in front of a ramp's open front") << "  .. UF\n  .. ##\n" << false;
        QTest::newRow("ramp on a cube's open side") << "  ## UL\n" << false;
        QTest::newRow("ramp with its full back to a cube") << "  ## UR\n" << true;
        QTest::newRow("equal triangles side by side") << "  UF UF\n" << true;
        QTest::newRow("crossing triangles side by side") << "  UF DF\n" << true;
        QTest::newRow("triangles meeting only in a diagonal") << "  UF DB\n" << false;
    }

    void connectionThroughFaces() {
        QFETCH(QString, rows);
        QFETCH(bool, connected);

        std::istringstream in(("body a\nlayer 1\n" + rows + "end\n").toStdString());
        try {
            ParseCatalogue(in, "f");
            QVERIFY(connected);
        } catch (const TCatalogueError& e) {
            QVERIFY2(!connected, e.what());
            QVERIFY2(QString(e.what()).contains("not connected"), e.what());
        }
    }

    void mirrorSwapsLeftAndRight() {
        const TBody body = BodyFromText("body m\nlayer 1\n  ## ## FR\nlayer 2\n  UL .. ..\nend\n");
        const TBody mirrored = Mirrored(body);
        QCOMPARE(mirrored.At(0, 0, 0), TCell::FL);
        QCOMPARE(mirrored.At(1, 0, 0), TCell::Cube);
        QCOMPARE(mirrored.At(2, 0, 0), TCell::Cube);
        QCOMPARE(mirrored.At(2, 0, 1), TCell::UR);
        QCOMPARE(Mirrored(mirrored), body);
        for (int c = 0; c < kCellKinds; ++c) {
            const auto cell = static_cast<TCell>(c);
            const auto normal = SlopeNormal(cell);
            const auto mirroredNormal = SlopeNormal(MirroredCell(cell));
            QCOMPARE(mirroredNormal[0], -normal[0]);
            QCOMPARE(mirroredNormal[1], normal[1]);
            QCOMPARE(mirroredNormal[2], normal[2]);
        }
    }

    void editsChangeOneCell() {
        const TBody body = BodyFromText("body e\nlayer 1\n  ## ##\nend\n");
        const TBody changed = WithCell(body, 1, 0, 0, TCell::UR);
        QCOMPARE(changed.At(1, 0, 0), TCell::UR);
        QCOMPARE(changed.At(0, 0, 0), TCell::Cube);
        QCOMPARE(body.At(1, 0, 0), TCell::Cube);
        QVERIFY(BodyDefect(changed).empty());
        QVERIFY(!BodyDefect(WithCell(body, 1, 0, 0, TCell::UL)).empty());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, WithCell(body, 2, 0, 0, TCell::Cube));
    }
};

QTEST_APPLESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
