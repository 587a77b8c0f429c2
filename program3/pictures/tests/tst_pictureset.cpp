#include "program3/pictures/Kubrix3PictureSet.h"

#include "drawing/geometry/Catalogue.h"
#include "program3/description/Kubrix3Description.h"

#include <QTest>
#include <algorithm>
#include <functional>

using kubrix::TExerciseConfig;
using kubrix::TProgramDescription;
using kubrix::drawing::CheckPictureSet;
using kubrix::drawing::TBody;
using kubrix::drawing::TSetFailure;

namespace {

using TBreakage = std::function<void(std::vector<TBody>&, TProgramDescription&)>;

TBody& Named(std::vector<TBody>& bodies, const std::string& name) {
    return *std::find_if(bodies.begin(), bodies.end(),
                         [&](const TBody& b) { return b.Name == name; });
}

// The configuration of the window's exercise.
TExerciseConfig& Window(TProgramDescription& description, const std::string& window) {
    return std::find_if(description.Windows.begin(), description.Windows.end(),
                        [&](const auto& w) { return w.WindowClass == window; })
        ->Setups.front()
        .Config;
}

std::vector<TSetFailure> Failures(const TBreakage& breakage) {
    std::vector<TBody> bodies = kubrix::drawing::ParseCatalogueFile(KUBRIX3_CATALOGUE);
    TProgramDescription description = kubrix::program3::Kubrix3Description();
    breakage(bodies, description);
    return CheckPictureSet(kubrix::program3::BuildKubrix3PictureSet(bodies, description),
                           kubrix::program3::kRules);
}

QString Listed(const std::vector<TSetFailure>& failures) {
    QString text;
    for (const TSetFailure& failure : failures) {
        text += QString::fromStdString(ToString(failure)) + "\n";
    }
    return text;
}

} // namespace

Q_DECLARE_METATYPE(TBreakage)

class Kubrix3PictureSetTest : public QObject {
    Q_OBJECT

private slots:
    void shippedSetHoldsEveryRule() {
        const std::vector<TSetFailure> failures = Failures([](auto&, auto&) {});
        QVERIFY2(failures.empty(), qPrintable(Listed(failures)));
    }

    void brokenSetNamesPictureAndRule_data() {
        QTest::addColumn<TBreakage>("breakage");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("rule");
        QTest::newRow("table gives an easy body an Aufriss it lacks")
            << TBreakage([](auto&, auto& description) {
                   Window(description, "TKX3GL").Selectors[1].ViewIndexTable[2] = 5;
               })
            << "TKX3GL/BR05A"
            << "acceptance table";
        QTest::newRow("table moves the lone body of a hard Aufriss")
            << TBreakage([](auto& bodies, auto& description) {
                   Window(description, "TKX3GS").Selectors[1].ViewIndexTable[6] = 8;
                   bodies.push_back(kubrix::drawing::Renamed(Named(bodies, "K3-S-A1"), "K3-S-A9"));
               })
            << "TKX3GS/BR08A"
            << "acceptance table";
        QTest::newRow("near miss that is a body of the set") << TBreakage([](auto& bodies, auto&) {
            Named(bodies, "K3-L-A2") = kubrix::drawing::Renamed(Named(bodies, "K3-L03"), "K3-L-A2");
        }) << "TKX3GL/BR02A"
                                                             << "decoy";
        QTest::newRow("near miss changed back into the shared Grundriss")
            << TBreakage([](auto& bodies, auto&) {
                   Named(bodies, "K3-S-G5") =
                       kubrix::drawing::Renamed(Named(bodies, "K3-S11"), "K3-S-G5");
               })
            << "TKX3GS/BR05G"
            << "decoy";
        QTest::newRow("missing near miss") << TBreakage([](auto& bodies, auto&) {
            std::erase_if(bodies, [](const TBody& b) { return b.Name == "K3-S-G1"; });
        }) << "K3-S-G1"
                                           << "catalogue";
        QTest::newRow("missing body of the set") << TBreakage([](auto& bodies, auto&) {
            std::erase_if(bodies, [](const TBody& b) { return b.Name == "K3-L07"; });
        }) << "K3-L07"
                                                 << "catalogue";
        QTest::newRow("easy body with one cell taken away") << TBreakage([](auto& bodies, auto&) {
            TBody& body = Named(bodies, "K3-L06");
            body = kubrix::drawing::WithCell(body, 0, 0, 2, kubrix::drawing::TCell::Empty);
        }) << "TKX3GL/BR01A"
                                                            << "acceptance table";
    }

    void brokenSetNamesPictureAndRule() {
        QFETCH(TBreakage, breakage);
        QFETCH(QString, picture);
        QFETCH(QString, rule);
        const std::vector<TSetFailure> failures = Failures(breakage);
        const bool named = std::any_of(failures.begin(), failures.end(), [&](const TSetFailure& f) {
            return QString::fromStdString(f.Picture) == picture &&
                   QString::fromStdString(f.Rule) == rule;
        });
        QVERIFY2(named,
                 qPrintable("expected " + picture + ": " + rule + " among\n" + Listed(failures)));
    }
};

QTEST_GUILESS_MAIN(Kubrix3PictureSetTest)
#include "tst_pictureset.moc"
