/*
 * Builds the descriptions of a level's two exercise windows, and the level's list of pictures,
 * from a naming scheme, sizes and a few placement callbacks. Both windows start empty, and loops
 * over the bodies and the strips add each picture control together with its name in the exercise
 * setup. Because a control's name is also its picture's name, the control-to-picture list is
 * derived last, once all controls are known.
 */
#include "shell/description/OwnPictures.h"

#include <stdexcept>

namespace kubrix {

namespace {

// The four empty lists are the backgrounds, pictures, given views and setups, which
// OwnPicturesLevel fills in.
TExerciseWindowDescription EmptyWindow(const TOwnWindow& own, TLayoutFamily family) {
    return {
        own.Config.WindowClass, own.Config.Caption, family, own.Border, own.Labels, {}, {}, {}, {}};
}

// Each window's picture controls show the pictures of their own names.
void ShowOwnPictures(TExerciseWindowDescription& window, TExerciseSetup& setup) {
    // Reads the window's finished picture list, so every picture must have been added before. The
    // setup is moved into the window and must not be used by the caller afterwards.
    for (const TPicturePlace& place : window.Pictures) {
        setup.Pictures.emplace_back(place.Name, TPictureRef{window.WindowClass, place.Name});
    }
    window.Setups.push_back(std::move(setup));
}

} // namespace

TOwnLevelWindows OwnPicturesLevel(const TOwnLevel& own) {
    const TOwnPictureNames& names = own.Names;
    // The frame fixes the size of every Frontalriss picture, so a level without that style or
    // without a frame in it is refused with std::logic_error before anything is built.
    const auto frontalrissStyle = own.Level.Styles.find(TViewKind::vkFrontalriss);
    if (frontalrissStyle == own.Level.Styles.end() || !frontalrissStyle->second.Frame) {
        throw std::logic_error("the Frontalrisse of " + own.Normalriss.Config.WindowClass +
                               " have no frame");
    }
    const TSize frontalriss = drawing::FrameSize(*frontalrissStyle->second.Frame);
    const int bodies = own.Normalriss.Config.BodyCount;

    TOwnLevelWindows out{EmptyWindow(own.Frontalriss, TLayoutFamily::Frontalriss),
                         EmptyWindow(own.Normalriss, TLayoutFamily::Normalriss), own.Level};
    TExerciseWindowDescription& fr = out.Frontalriss;
    TExerciseWindowDescription& gr = out.Normalriss;
    const TPictureAreas frAreas = PictureAreas(TLayoutFamily::Frontalriss);
    const TPictureAreas grAreas = PictureAreas(TLayoutFamily::Normalriss);

    // The given sheet holds every view the window labels but the Frontalriss.
    std::vector<TViewKind>& sheetViews = fr.GivenViews.emplace_back();
    for (const TViewLabel& label : fr.ViewLabels) {
        if (label.Kind != TViewKind::vkFrontalriss) {
            sheetViews.push_back(label.Kind);
        }
    }
    gr.GivenViews.push_back({TViewKind::vkFrontalriss});
    gr.Backgrounds.push_back(FramePlace(names.Sheet, grAreas.Candidates, own.Sheet));

    TExerciseSetup frSetup{own.Frontalriss.Config, {}, {}, {}};
    TExerciseSetup grSetup{own.Normalriss.Config, {}, {}, {}};
    // This reference points into the level's vector of views; appending another entry to that
    // vector while the loop below runs could leave it dangling.
    TBodyViews& views =
        out.Level.Views.emplace_back(TBodyViews{TViewKind::vkFrontalriss, frontalriss, {}});
    for (int k = 1; k <= bodies; ++k) {
        // Both windows use the same given name for body k; only the window class in the picture
        // reference keeps the two pictures apart.
        const std::string given = PictureName(names.Given, k, names.Digits);
        fr.Pictures.push_back({given, frAreas.Given, drawing::FrameSize(own.Sheet)});
        frSetup.Given.push_back({given});
        gr.Pictures.push_back({given, grAreas.Given, frontalriss});
        grSetup.Given.push_back({given});
        // Ties body k to candidate number k of the Frontalriss window. With the prefixes "BL" and
        // "BR", body 1 is BL01 in one window and BR01 in the other.
        views.Pictures.push_back({{gr.WindowClass, given},
                                  {fr.WindowClass, PictureName(names.Candidate, k, names.Digits)}});
        out.Level.Sheets.push_back(own.SheetParts(k));
    }
    for (const TSelector& strip : frSetup.Config.Selectors) {
        std::vector<std::string>& candidates = frSetup.Strips.emplace_back();
        for (int c = 1; c <= strip.CandidateCount; ++c) {
            // No view letter here, so the names equal the ones entered for the bodies above.
            candidates.push_back(PictureName(names.Candidate, c, names.Digits));
            fr.Pictures.push_back({candidates.back(), frAreas.Candidates, frontalriss});
        }
    }
    for (std::size_t s = 0; s < grSetup.Config.Selectors.size(); ++s) {
        const TSelector& strip = grSetup.Config.Selectors[s];
        // The letter keeps the strips apart, since each counts its candidates from 1: candidate 1
        // is BR01A in the strip with letter A and BR01K in the one with letter K.
        const std::string letter(1, ViewLetter(strip.ViewKind));
        std::vector<std::string>& candidates = grSetup.Strips.emplace_back();
        for (int c = 1; c <= strip.CandidateCount; ++c) {
            candidates.push_back(PictureName(names.Candidate, c, names.Digits, letter));
            gr.Pictures.push_back(
                {candidates.back(), own.CandidateAt(s, c), own.CandidateSize(s, c)});
        }
    }
    ShowOwnPictures(fr, frSetup);
    ShowOwnPictures(gr, grSetup);
    return out;
}

} // namespace kubrix
