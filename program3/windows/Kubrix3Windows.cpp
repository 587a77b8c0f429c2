/*
 * Builds the tables that describe four exercise windows and packs them with the menu captions, the
 * given pictures and the exercise configurations into one program definition. Labels and positions
 * are written out here, while the numbers of bodies and candidates come from the configurations.
 * WindowTables builds the tables on first use and hands out a view of them. Kubrix3Program then
 * looks up a configuration by each table's window class, so that both arrays keep the same order.
 * A window class or strip without a configuration ends in std::logic_error.
 */
#include "program3/windows/Kubrix3Windows.h"

#include "program3/exercises/Kubrix3Exercises.h"

#include <array>
#include <stdexcept>

namespace kubrix::program3 {

namespace {

// Turns the lookup's null into an exception, so that callers can use the reference unchecked. It
// refers to the very object the lookup found, not to a copy.
const TExerciseConfig& Config(const char* windowClass) {
    const TExerciseConfig* config = FindKubrix3Exercise(windowClass);
    if (config == nullptr) {
        throw std::logic_error(std::string("no configuration for ") + windowClass);
    }
    return *config;
}

// The number is padded with zeros to at least two digits: "BR", 3 and "G" give "BR03G", 12 gives
// "BR12G". A number of three digits would keep them all.
QString PictureName(const char* prefix, int number, const char* suffix = "") {
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) +
           QString::fromLatin1(suffix);
}

// Outer index 0 belongs to body 1. Two bodies give {BL01} and {BL02}, both at the same place; zero
// bodies give an empty list.
std::vector<std::vector<TPicturePlace>> GivenPictures(int bodies) {
    std::vector<std::vector<TPicturePlace>> given;
    for (int body = 1; body <= bodies; ++body) {
        given.push_back({{PictureName("BL", body), {30, 60}}});
    }
    return given;
}

// Every candidate of a strip has the strip's one place; how many there are is the
// configuration's business.
TCandidateStrip Strip(const TExerciseConfig& config, TViewKind kind, const char* suffix,
                      QPoint place) {
    // The first selector of the wanted kind decides. With a CandidateCount of 3 and the suffix "A"
    // the strip holds BR01A, BR02A and BR03A, numbered from 1.
    for (const TSelector& selector : config.Selectors) {
        if (selector.ViewKind == kind) {
            TCandidateStrip strip{kind, {}};
            for (int c = 1; c <= selector.CandidateCount; ++c) {
                strip.Pictures.push_back({PictureName("BR", c, suffix), place});
            }
            return strip;
        }
    }
    // A strip asked for here but absent from the configuration stops the building of the tables
    // instead of yielding an empty strip.
    throw std::logic_error("no such strip in " + config.WindowClass);
}

constexpr auto kCentred = Qt::AlignHCenter;
constexpr auto kRight = Qt::AlignRight;

TExerciseWindowTable FrontalrissWindow(const char* windowClass, TBorderKind border,
                                       std::vector<TViewLabel> labels) {
    const TExerciseConfig& config = Config(windowClass);
    return {QString::fromLatin1(windowClass),
            3,
            TLayoutFamily::Frontalriss,
            border,
            std::move(labels),
            {},
            GivenPictures(config.BodyCount),
            {Strip(config, TViewKind::vkFrontalriss, "", {530, 60})}};
}

// The strips come ready made from the caller, because the windows built this way differ in how
// many they have: two for TKX3GL, three for TKX3GS.
TExerciseWindowTable NormalrissWindow(const char* windowClass, std::vector<TViewLabel> labels,
                                      std::vector<TCandidateStrip> strips) {
    return {QString::fromLatin1(windowClass),
            3,
            TLayoutFamily::Normalriss,
            TBorderKind::SizeableMinMax,
            std::move(labels),
            {{QStringLiteral("Leer"), {470, 60}}},
            GivenPictures(Config(windowClass).BodyCount),
            std::move(strips)};
}

std::array<TExerciseWindowTable, 4> BuildTables() {
    const TExerciseConfig& gl = Config("TKX3GL");
    const TExerciseConfig& gs = Config("TKX3GS");
    return {
        // Its given picture holds no Kreuzriss, so neither does its set of labels.
        FrontalrissWindow("TKX3FL", TBorderKind::FixedSingle,
                          {{TViewKind::vkAufriss, {20, 25, 310, 25}, kCentred},
                           {TViewKind::vkGrundriss, {20, 365, 310, 20}, kCentred},
                           {TViewKind::vkFrontalriss, {520, 25, 250, 20}, kCentred}}),
        FrontalrissWindow("TKX3FS", TBorderKind::SizeableMinMax,
                          {{TViewKind::vkAufriss, {20, 25, 155, 16}, kCentred},
                           {TViewKind::vkKreuzriss, {170, 25, 155, 21}, kCentred},
                           {TViewKind::vkGrundriss, {20, 365, 155, 21}, kCentred},
                           {TViewKind::vkFrontalriss, {520, 25, 250, 21}, kCentred}}),
        NormalrissWindow("TKX3GL",
                         {{TViewKind::vkFrontalriss, {20, 25, 250, 20}, kCentred},
                          {TViewKind::vkAufriss, {460, 25, 310, 20}, kCentred},
                          {TViewKind::vkGrundriss, {460, 365, 310, 20}, kCentred}},
                         {Strip(gl, TViewKind::vkGrundriss, "G", {557, 220}),
                          Strip(gl, TViewKind::vkAufriss, "A", {557, 75})}),
        NormalrissWindow("TKX3GS",
                         {{TViewKind::vkFrontalriss, {15, 25, 276, 16}, kCentred},
                          {TViewKind::vkAufriss, {460, 25, 145, 20}, kRight},
                          {TViewKind::vkKreuzriss, {615, 25, 155, 20}, kRight},
                          {TViewKind::vkGrundriss, {460, 365, 155, 20}, kRight}},
                         {Strip(gs, TViewKind::vkGrundriss, "G", {507, 245}),
                          Strip(gs, TViewKind::vkAufriss, "A", {507, 107}),
                          Strip(gs, TViewKind::vkKreuzriss, "K", {626, 107})}),
    };
}

} // namespace

// The span points into the static array and so stays valid after the return. Should BuildTables
// throw, the array counts as not initialised and the next call tries again.
std::span<const TExerciseWindowTable, 4> WindowTables() {
    static const std::array<TExerciseWindowTable, 4> tables = BuildTables();
    return tables;
}

const TMenuRow& MenuRow() {
    static const TMenuRow row{QStringLiteral("Frontalrisse"), QStringLiteral("Normalrisse")};
    return row;
}

TProgramDefinition Kubrix3Program(std::span<const TPictureEntry> pictures) {
    std::array<const TExerciseConfig*, 4> configs{};
    for (std::size_t i = 0; i < configs.size(); ++i) {
        // The byte array from toLatin1 lives until the end of this statement, which is long enough
        // for the lookup; its pointer must not be kept beyond it.
        configs[i] = &Config(WindowTables()[i].WindowClass.toLatin1().constData());
    }
    return {3, MenuRow(), pictures, WindowTables(), configs};
}

} // namespace kubrix::program3
