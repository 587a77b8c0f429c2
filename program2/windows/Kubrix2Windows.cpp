/*
 * Builds the layout tables of the four exercise windows and joins them with their exercise
 * configurations into one program definition. One builder per layout family sets the labels shared
 * by its two windows, while the picture places come from helpers that number the pictures from
 * body 1. Tables and configurations end up paired by index, so both follow the order set in
 * BuildTables. The tables are built on first use and then shared by all callers.
 */
#include "program2/windows/Kubrix2Windows.h"

#include "program2/exercises/Kubrix2Exercises.h"

#include <array>
#include <set>
#include <stdexcept>

namespace kubrix::program2 {

namespace {

// The count also picks the name format: PictureName compares it with kEasyBodies, so the two
// counts must differ or the hard windows would ask for two-digit names.
constexpr int kEasyBodies = 15;
constexpr int kHardBodies = 8;

// Two digits in the easy windows (BL01), one in the hard ones (BL1).
QString PictureName(const char* prefix, int number, int bodies, const char* suffix = "") {
    // Body 3 with suffix "G" becomes "BR03G" with 15 bodies and "BR3G" with 8.
    const QString digits = bodies == kEasyBodies
                               ? QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'))
                               : QString::number(number);
    return QString::fromLatin1(prefix) + digits + QString::fromLatin1(suffix);
}

std::vector<std::vector<TPicturePlace>> GivenPictures(int bodies) {
    std::vector<std::vector<TPicturePlace>> given;
    for (int body = 1; body <= bodies; ++body) {
        // One inner list per body, here with a single picture, so the entry for body k sits at
        // index k - 1. All bodies use the same spot.
        given.push_back({{PictureName("BL", body, bodies), {30, 60}}});
    }
    return given;
}

// The place callback is a plain function pointer, so the lambdas passed in must not capture
// anything. The suffix is the view's letter, or empty in the Frontalriss windows, which have only
// one strip.
std::vector<TPicturePlace> Strip(int bodies, const char* suffix, QPoint (*place)(int body)) {
    std::vector<TPicturePlace> pictures;
    for (int body = 1; body <= bodies; ++body) {
        pictures.push_back({PictureName("BR", body, bodies, suffix), place(body)});
    }
    return pictures;
}

TExerciseWindowTable FrontalrissWindow(const char* windowClass, TBorderKind border, int bodies) {
    constexpr auto centred = Qt::AlignHCenter;
    return {QString::fromLatin1(windowClass),
            2,
            TLayoutFamily::Frontalriss,
            border,
            {{TViewKind::vkAufriss, {20, 25, 155, 20}, centred},
             {TViewKind::vkKreuzriss, {175, 25, 155, 20}, centred},
             {TViewKind::vkGrundriss, {20, 365, 155, 20}, centred},
             {TViewKind::vkFrontalriss, {520, 25, 250, 20}, centred}},
            {},
            GivenPictures(bodies),
            {{TViewKind::vkFrontalriss, Strip(bodies, "", [](int) { return QPoint(530, 60); })}}};
}

// Upright or lying: a lying easy body's Aufriss and Grundriss are 59 wide, all others 96 or
// 97; both kinds end near the sheet's vertical axis.
bool LyingEasyBody(int body) {
    // Chooses the left edge so that different widths end at the same x: 545 + 59 and 507 + 97 both
    // give 604. A lying body missing from this set would sit 38 pixels too far left.
    static const std::set<int> lying{3, 4, 7, 9, 10, 11, 12};
    return lying.count(body) != 0;
}

TExerciseWindowTable NormalrissWindow(const char* windowClass, int bodies,
                                      std::vector<TCandidateStrip> strips) {
    return {QString::fromLatin1(windowClass),
            2,
            TLayoutFamily::Normalriss,
            TBorderKind::SizeableMinMax,
            {{TViewKind::vkFrontalriss, {20, 25, 250, 20}, Qt::AlignHCenter},
             {TViewKind::vkAufriss, {460, 25, 145, 20}, Qt::AlignRight},
             {TViewKind::vkKreuzriss, {615, 25, 155, 20}, Qt::AlignRight},
             {TViewKind::vkGrundriss, {460, 370, 155, 20}, Qt::AlignRight}},
            {{QStringLiteral("Leer"), {470, 60}}},
            GivenPictures(bodies),
            std::move(strips)};
}

// The hard strips need no lying case and start at 507 for every body. An easy Aufriss at y 70 is
// 154 high and ends at 224, which leaves a gap above the Grundriss at 245.
std::array<TExerciseWindowTable, 4> BuildTables() {
    return {
        FrontalrissWindow("TKX2FL", TBorderKind::FixedSingle, kEasyBodies),
        FrontalrissWindow("TKX2FS", TBorderKind::SizeableMinMax, kHardBodies),
        NormalrissWindow(
            "TKX2GL", kEasyBodies,
            {{TViewKind::vkGrundriss,
              Strip(kEasyBodies, "G",
                    [](int body) { return QPoint(LyingEasyBody(body) ? 545 : 507, 245); })},
             {TViewKind::vkAufriss,
              Strip(kEasyBodies, "A",
                    [](int body) { return QPoint(LyingEasyBody(body) ? 545 : 507, 70); })},
             {TViewKind::vkKreuzriss,
              Strip(kEasyBodies, "K", [](int) { return QPoint(627, 70); })}}),
        NormalrissWindow(
            "TKX2GS", kHardBodies,
            {{TViewKind::vkGrundriss,
              Strip(kHardBodies, "G", [](int) { return QPoint(507, 245); })},
             {TViewKind::vkAufriss, Strip(kHardBodies, "A", [](int) { return QPoint(507, 70); })},
             {TViewKind::vkKreuzriss,
              Strip(kHardBodies, "K", [](int) { return QPoint(626, 70); })}}),
    };
}

} // namespace

std::span<const TExerciseWindowTable, 4> WindowTables() {
    // The static array outlives every caller, so the returned span stays valid; a local array
    // would leave it dangling.
    static const std::array<TExerciseWindowTable, 4> tables = BuildTables();
    return tables;
}

const TMenuRow& MenuRow() {
    static const TMenuRow row{QStringLiteral("Frontalriss"), QStringLiteral("Normalrisse")};
    return row;
}

TProgramDefinition Kubrix2Program(std::span<const TPictureEntry> pictures) {
    std::array<const TExerciseConfig*, 4> configs{};
    for (std::size_t i = 0; i < configs.size(); ++i) {
        // Looks up the configuration by window class, so the order in which the exercises are
        // stored does not matter; slot i still belongs to table i. A class without a configuration
        // ends in an exception rather than a null entry in the definition.
        configs[i] = FindKubrix2Exercise(WindowTables()[i].WindowClass.toStdString());
        if (configs[i] == nullptr) {
            throw std::logic_error("no configuration for a Kubrix2 window");
        }
    }
    return {2, MenuRow(), pictures, WindowTables(), configs};
}

} // namespace kubrix::program2
