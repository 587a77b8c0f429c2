#include "drawing/geometry/Visibility.h"

#include "drawing/geometry/FeatureEdges.h"
#include "drawing/geometry/tests/GeometryTestSupport.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <random>

using namespace kubrix::drawing;
using kubrix::drawing::testing::BodyFromText;

Q_DECLARE_METATYPE(kubrix::drawing::TPoint3)

namespace {

// Brute-force reference: a point is hidden when some sample along its ray toward the viewer has
// a small solid ball around it. Coarse and approximate, but independent of the exact code.
class TSamplingOracle {
public:
    explicit TSamplingOracle(const TBody& body) : body_(body) {}

    bool Hidden(const std::array<double, 3>& p, const TVector3i& d) const {
        const double exit = ExitTime(p, d);
        constexpr int kSamples = 1500;
        for (int i = 1; i <= kSamples; ++i) {
            const double t = exit * (i - 0.5) / kSamples;
            if (InteriorNear({p[0] - t * d[0], p[1] - t * d[1], p[2] - t * d[2]})) {
                return true;
            }
        }
        return false;
    }

private:
    double ExitTime(const std::array<double, 3>& p, const TVector3i& d) const {
        const std::array<int, 3> size{body_.SizeX, body_.SizeY, body_.SizeZ};
        double exit = 1e9;
        for (int i = 0; i < 3; ++i) {
            if (d[i] != 0) {
                exit = std::min(exit, d[i] < 0 ? (size[i] - p[i]) / -d[i] : p[i] / d[i]);
            }
        }
        return exit;
    }

    bool InteriorNear(const std::array<double, 3>& q) const {
        constexpr double kRadius = 1e-4;
        for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
                for (int k = -1; k <= 1; ++k) {
                    if (!Solid({q[0] + i * kRadius, q[1] + j * kRadius, q[2] + k * kRadius})) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    bool Solid(const std::array<double, 3>& q) const {
        const int x = static_cast<int>(std::floor(q[0]));
        const int y = static_cast<int>(std::floor(q[1]));
        const int z = static_cast<int>(std::floor(q[2]));
        const TCell cell = body_.At(x, y, z);
        if (!IsWedge(cell)) {
            return cell == TCell::Cube;
        }
        const auto n = SlopeNormal(cell);
        return n[0] * (q[0] - x - 0.5) + n[1] * (q[1] - y - 0.5) + n[2] * (q[2] - z - 0.5) <= 0;
    }

    const TBody& body_;
};

std::vector<TBody> RandomBodies(int count) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pick(0, 19);
    std::vector<TBody> bodies;
    while (static_cast<int>(bodies.size()) < count) {
        TBody body = MakeBody(std::to_string(bodies.size()), 2, 2, 2);
        for (auto& cell : body.Cells) {
            const int p = pick(random);
            cell = p < 7 ? TCell::Empty : p < 12 ? TCell::Cube : static_cast<TCell>(2 + p % 12);
        }
        if (BodyDefect(body).empty()) {
            bodies.push_back(body);
        }
    }
    return bodies;
}

TPoint3 Exact(double x, double y, double z) {
    return {TRational(static_cast<std::int64_t>(x * 4), 4),
            TRational(static_cast<std::int64_t>(y * 4), 4),
            TRational(static_cast<std::int64_t>(z * 4), 4)};
}

} // namespace

class VisibilityTest : public QObject {
    Q_OBJECT

private slots:
    void interior_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<TPoint3>("point");
        QTest::addColumn<bool>("interior");

        const char* const tower = "body t\nlayer 1\n  ##\nlayer 2\n  ##\nend\n";
        const char* const ramp = "body r\nlayer 1\n  UF\nend\n";
        QTest::newRow("face shared by stacked cubes") << tower << Exact(0.5, 0.5, 1) << true;
        QTest::newRow("top face") << tower << Exact(0.5, 0.5, 2) << false;
        QTest::newRow("side edge at the shared face") << tower << Exact(0, 0.5, 1) << false;
        QTest::newRow("centre of a 2x2x2 block")
            << "body b\nlayer 1\n  ## ##\n  ## ##\nlayer 2\n  ## ##\n  ## ##\nend\n"
            << Exact(1, 1, 1) << true;
        QTest::newRow("edge where two cubes meet only along it")
            << "body n\nlayer 1\n  ## ##\n  .. ##\nlayer 2\n  .. ..\n  .. ..\nend\n"
            << Exact(1, 1, 0.5) << false;
        QTest::newRow("below a slope") << ramp << Exact(0.5, 0.5, 0.25) << true;
        QTest::newRow("on a slope") << ramp << Exact(0.5, 0.5, 0.5) << false;
        QTest::newRow("slope meeting a cube's top") << "body s\nlayer 1\n  ##\n  UF\nend\n"
                                                    << Exact(0.5, 1, 0.75) << true;
    }

    void interior() {
        QFETCH(QString, body);
        QFETCH(TPoint3, point);
        QFETCH(bool, interior);

        QCOMPARE(IsInterior(BodyFromText(body.toStdString()), point), interior);
    }

    void featureEdges_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("unitSegments");

        QTest::newRow("cube") << "body c\nlayer 1\n  ##\nend\n" << 12;
        QTest::newRow("tower: none where the cubes meet")
            << "body t\nlayer 1\n  ##\nlayer 2\n  ##\nend\n"
            << 16;
        QTest::newRow("ramp: five faces") << "body r\nlayer 1\n  UF\nend\n" << 9;
        QTest::newRow("two ramps side by side: one slope") << "body r\nlayer 1\n  UF UF\nend\n"
                                                           << 12;
        QTest::newRow("ramp up to a cube: crease at the top")
            << "body r\nlayer 1\n  ##\n  UF\nend\n"
            << 14;
        QTest::newRow("two ramps in one plane: no edge between them")
            << "body r\nlayer 1\n  .. ##\n  .. UF\nlayer 2\n  .. UF\n  .. ..\nend\n"
            << 15;
    }

    void featureEdges() {
        QFETCH(QString, body);
        QFETCH(int, unitSegments);

        const auto edges = FeatureEdges(BodyFromText(body.toStdString()));
        QCOMPARE(static_cast<int>(edges.size()), unitSegments);
    }

    void edgesThatAreAndAreNotFeatures() {
        // Two cubes meeting only along a vertical edge, held together by a layer above.
        const TBody pinched =
            BodyFromText("body p\nlayer 1\n  .. ##\n  ## ..\nlayer 2\n  ## ##\n  ## ..\nend\n");
        const auto pinchedEdges = FeatureEdges(pinched);
        QVERIFY(std::binary_search(pinchedEdges.begin(), pinchedEdges.end(),
                                   TSegment3{{1, 1, 0}, {1, 1, 1}}));
        // A slope running on across two wedges has no edge where they meet.
        const TBody ramp = BodyFromText("body r\nlayer 1\n  ##\n  UF\nlayer 2\n  UF\n  ..\nend\n");
        const auto rampEdges = FeatureEdges(ramp);
        QVERIFY(!std::binary_search(rampEdges.begin(), rampEdges.end(),
                                    TSegment3{{0, 1, 1}, {1, 1, 1}}));
        QVERIFY(std::binary_search(rampEdges.begin(), rampEdges.end(),
                                   TSegment3{{0, 0, 0}, {0, 1, 1}}));
    }

    // Brute-force cross-check of the exact splitting on small random bodies of cubes and wedges.
    void agreesWithSampling() {
        // The three orthographic views, obliques as the pictures use them, and a skew one.
        const std::vector<TVector3i> directions{{0, 1, 0},  {0, 0, -1},   {1, 0, 0},  {-1, 2, -1},
                                                {1, 2, -1}, {-9, 19, -7}, {-3, 5, -2}};
        int checked = 0;
        for (const TBody& body : RandomBodies(30)) {
            const TSamplingOracle oracle(body);
            const auto edges = FeatureEdges(body);
            for (const auto& d : directions) {
                const auto pieces = SplitByVisibility(body, edges, d);
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    const auto& piece = pieces[i];
                    // Pieces of one edge tile it and alternate.
                    const bool firstOfEdge = i == 0 || !(pieces[i - 1].Edge == piece.Edge);
                    if (firstOfEdge) {
                        QCOMPARE(piece.T0, TRational(0));
                    } else {
                        QCOMPARE(piece.T0, pieces[i - 1].T1);
                        QVERIFY(piece.Visible != pieces[i - 1].Visible);
                    }
                    const double t0 = static_cast<double>(piece.T0.Num()) / piece.T0.Den();
                    const double t1 = static_cast<double>(piece.T1.Num()) / piece.T1.Den();
                    const double s = t0 + 0.4142 * (t1 - t0);
                    std::array<double, 3> p{};
                    for (int k = 0; k < 3; ++k) {
                        p[k] = piece.Edge.A[k] + s * (piece.Edge.B[k] - piece.Edge.A[k]);
                    }
                    QVERIFY2(
                        oracle.Hidden(p, d) == !piece.Visible,
                        qPrintable(QString("direction (%1, %2, %3), edge (%4 %5 %6)-(%7 %8 %9) "
                                           "at %10, exact says %11 in\n%12")
                                       .arg(d[0])
                                       .arg(d[1])
                                       .arg(d[2])
                                       .arg(piece.Edge.A[0])
                                       .arg(piece.Edge.A[1])
                                       .arg(piece.Edge.A[2])
                                       .arg(piece.Edge.B[0])
                                       .arg(piece.Edge.B[1])
                                       .arg(piece.Edge.B[2])
                                       .arg(s)
                                       .arg(piece.Visible ? "visible" : "hidden")
                                       .arg(QString::fromStdString(FormatBody(body)))));
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 1000);
    }
};

QTEST_APPLESS_MAIN(VisibilityTest)
#include "tst_visibility.moc"
