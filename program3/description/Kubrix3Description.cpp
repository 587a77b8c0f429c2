#include "program3/description/Kubrix3Description.h"

#include "program3/description/Kubrix3Exercises.h"

#include <algorithm>
#include <stdexcept>

namespace kubrix::program3 {

namespace {

constexpr TSize kFrontalriss{230, 230};

// Where the candidates of one strip stand and how large they are.
struct TStripPlace {
    TViewKind Kind;
    TPoint TopLeft;
    TSize Size;
};

const TExerciseConfig& Config(const char* windowClass) {
    const TExerciseConfig* config = FindKubrix3Exercise(windowClass);
    if (config == nullptr) {
        throw std::logic_error(std::string("no configuration for ") + windowClass);
    }
    return *config;
}

TExerciseWindowDescription Window(const char* windowClass, TLayoutFamily family, TBorderKind border,
                                  std::vector<TViewLabel> labels, std::vector<TStripPlace> strips) {
    return OwnPicturesWindow(
        Config(windowClass), family, border, std::move(labels), 2,
        [strips = std::move(strips), windowClass](TViewKind kind, int) {
            const auto place = std::find_if(strips.begin(), strips.end(),
                                            [&](const TStripPlace& p) { return p.Kind == kind; });
            if (place == strips.end()) {
                throw std::logic_error(std::string("no place for a strip of ") + windowClass);
            }
            return TPicturePlace{"", place->TopLeft, place->Size};
        });
}

constexpr auto kCentred = TLabelAlignment::Centred;
constexpr auto kRight = TLabelAlignment::Right;

TProgramDescription Build() {
    const std::vector<TStripPlace> frontalriss{{TViewKind::vkFrontalriss, {530, 60}, kFrontalriss}};
    return {"Kubrix 3",
            "Frontalrisse",
            "Normalrisse",
            {"TfrmMenu", "imgStart"},
            false,
            {{20, 420, 100, 25},
             {670, 420, 100, 25},
             "Label6",
             TFrameStyle::SunkenBox,
             {std::chrono::milliseconds(100), 45, 70, 330, 21, {145, 365, 91, 31}, "Schließen"}},
            {
                // Its given picture holds no Kreuzriss, so neither does its set of labels.
                Window("TKX3FL", TLayoutFamily::Frontalriss, TBorderKind::FixedSingle,
                       {{TViewKind::vkAufriss, {20, 25, 310, 25}, kCentred},
                        {TViewKind::vkGrundriss, {20, 365, 310, 20}, kCentred},
                        {TViewKind::vkFrontalriss, {520, 25, 250, 20}, kCentred}},
                       frontalriss),
                Window("TKX3FS", TLayoutFamily::Frontalriss, TBorderKind::SizeableMinMax,
                       {{TViewKind::vkAufriss, {20, 25, 155, 16}, kCentred},
                        {TViewKind::vkKreuzriss, {170, 25, 155, 21}, kCentred},
                        {TViewKind::vkGrundriss, {20, 365, 155, 21}, kCentred},
                        {TViewKind::vkFrontalriss, {520, 25, 250, 21}, kCentred}},
                       frontalriss),
                Window("TKX3GL", TLayoutFamily::Normalriss, TBorderKind::SizeableMinMax,
                       {{TViewKind::vkFrontalriss, {20, 25, 250, 20}, kCentred},
                        {TViewKind::vkAufriss, {460, 25, 310, 20}, kCentred},
                        {TViewKind::vkGrundriss, {460, 365, 310, 20}, kCentred}},
                       {{TViewKind::vkGrundriss, {557, 220}, {115, 87}},
                        {TViewKind::vkAufriss, {557, 75}, {115, 116}}}),
                Window("TKX3GS", TLayoutFamily::Normalriss, TBorderKind::SizeableMinMax,
                       {{TViewKind::vkFrontalriss, {15, 25, 276, 16}, kCentred},
                        {TViewKind::vkAufriss, {460, 25, 145, 20}, kRight},
                        {TViewKind::vkKreuzriss, {615, 25, 155, 20}, kRight},
                        {TViewKind::vkGrundriss, {460, 365, 155, 20}, kRight}},
                       {{TViewKind::vkGrundriss, {507, 245}, {97, 87}},
                        {TViewKind::vkAufriss, {507, 107}, {97, 116}},
                        {TViewKind::vkKreuzriss, {626, 107}, {87, 116}}}),
            },
            {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}};
}

} // namespace

const TProgramDescription& Kubrix3Description() {
    static const TProgramDescription description = Build();
    return description;
}

} // namespace kubrix::program3
