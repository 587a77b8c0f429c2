#include "shell/description/ProgramDescription.h"

namespace kubrix {

std::string PictureName(std::string_view prefix, int number, int digits, std::string_view suffix) {
    std::string text = std::to_string(number);
    if (text.size() < static_cast<std::size_t>(digits)) {
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    }
    return std::string(prefix) + text + std::string(suffix);
}

std::string ArrowButtonName(TDirection direction, int buttonSuffix) {
    const std::string base = direction == TDirection::Left ? "btnLinks" : "btnRechts";
    return buttonSuffix == 0 ? base : base + std::to_string(buttonSuffix);
}

std::vector<TArrowGlyph> ArrowGlyphs(const TProgramDescription& program) {
    std::vector<TArrowGlyph> glyphs;
    for (const TExerciseWindowDescription& window : program.Windows) {
        for (const TDirection direction : {TDirection::Left, TDirection::Right}) {
            for (const TSelector& strip : window.Setups.front().Config.Selectors) {
                glyphs.push_back(
                    {{window.WindowClass, ArrowButtonName(direction, strip.ButtonSuffix)},
                     direction});
            }
        }
    }
    return glyphs;
}

char ViewLetter(TViewKind view) {
    return ViewKindLabel(view).front();
}

TExerciseWindowDescription OwnPicturesWindow(TExerciseConfig config, TLayoutFamily family,
                                             TBorderKind border, std::vector<TViewLabel> labels,
                                             int digits, const TCandidatePlace& candidate) {
    constexpr TSize kSheet{290, 290};
    constexpr TSize kFrontalriss{230, 230};
    const bool frontalriss = family == TLayoutFamily::Frontalriss;
    TExerciseWindowDescription window{
        config.WindowClass, config.Caption, family, border, std::move(labels), {}, {}, {}, {}};
    if (frontalriss) {
        // The given sheet holds every view the window labels but the Frontalriss.
        std::vector<TViewKind>& views = window.GivenViews.emplace_back();
        for (const TViewLabel& label : window.ViewLabels) {
            if (label.Kind != TViewKind::vkFrontalriss) {
                views.push_back(label.Kind);
            }
        }
    } else {
        window.Backgrounds.push_back({"Leer", {470, 60}, kSheet});
        window.GivenViews.push_back({TViewKind::vkFrontalriss});
    }
    TExerciseSetup setup{std::move(config), {}, {}, {}};
    for (int k = 1; k <= setup.Config.BodyCount; ++k) {
        const std::string name = PictureName("BL", k, digits);
        window.Pictures.push_back({name, {30, 60}, frontalriss ? kSheet : kFrontalriss});
        setup.Given.push_back({name});
    }
    for (const TSelector& selector : setup.Config.Selectors) {
        const std::string suffix =
            frontalriss ? std::string() : std::string(1, ViewLetter(selector.ViewKind));
        std::vector<std::string>& candidates = setup.Strips.emplace_back();
        for (int c = 1; c <= selector.CandidateCount; ++c) {
            TPicturePlace place = candidate(selector.ViewKind, c);
            place.Name = PictureName("BR", c, digits, suffix);
            candidates.push_back(place.Name);
            window.Pictures.push_back(std::move(place));
        }
    }
    for (const TPicturePlace& place : window.Pictures) {
        setup.Pictures.emplace_back(place.Name, TPictureRef{window.WindowClass, place.Name});
    }
    window.Setups.push_back(std::move(setup));
    return window;
}

} // namespace kubrix
