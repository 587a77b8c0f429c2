/*
 * Turns a confirmed answer into what can be shown about it. ReviewAnswer compares the candidates
 * with the setup's correct ones and collects the pictures on both sides. TBodyShelf supplies the
 * geometry of a body and the scale of a view, from which ViewDrawing makes line drawings.
 * PairViews brings two such drawings onto common ground and compares them, and DifferenceText puts
 * the result into German words. Candidates and bodies are numbered from 1 throughout, so each
 * lookup subtracts one.
 */
#include "shell/review/AnswerReview.h"

#include "drawing/geometry/Catalogue.h"
#include "drawing/geometry/Raster.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace kubrix {

namespace {

TPictureRef PictureOf(const TExerciseSetup& setup, const std::string& control) {
    for (const auto& [name, picture] : setup.Pictures) {
        if (name == control) {
            return picture;
        }
    }
    // A strip naming a control without a picture is a mistake in the program's description, not in
    // the pupil's answer, hence logic_error.
    throw std::logic_error("no picture in control " + control);
}

// The verb is passed in both forms because German inflects it with the count: "1 Kante fehlt", "2
// Kanten fehlen".
std::string Edges(std::size_t count, const char* one, const char* many) {
    return count == 1 ? std::string("1 Kante ") + one : std::to_string(count) + " Kanten " + many;
}

} // namespace

// Needs one candidate per selector, in selector order: the span is indexed unchecked. A candidate
// outside its strip is caught later by at(), since 0 becomes -1 and, cast to size_t, a huge index
// that throws std::out_of_range.
TAnswerReview ReviewAnswer(const TExerciseWindowDescription& window, const TExerciseSetup& setup,
                           int body, std::span<const int> candidates) {
    const TExerciseConfig& config = setup.Config;
    TAnswerReview review;
    review.Difficulty = config.Difficulty;
    review.Body = body;
    review.Right = true;
    for (std::size_t s = 0; s < config.Selectors.size(); ++s) {
        const TSelector& strip = config.Selectors[s];
        const int chosen = candidates[s];
        const int right = strip.CorrectIndex(body);
        const auto& controls = setup.Strips.at(s);
        review.Strips.push_back(
            {strip.ViewKind, PictureOf(setup, controls.at(static_cast<std::size_t>(chosen - 1))),
             PictureOf(setup, controls.at(static_cast<std::size_t>(right - 1))), chosen == right});
        // One wrong strip makes the whole answer wrong, and a later right one does not undo it.
        review.Right = review.Right && chosen == right;
        // A Frontalriss strip offers the bodies themselves, candidate k being body k.
        if (strip.ViewKind == TViewKind::vkFrontalriss && chosen != right) {
            // Stays empty after a right choice, so a value here also means that there is a second
            // body to compare with.
            review.ChosenBody = chosen;
        }
    }
    for (const std::vector<TViewKind>& views : window.GivenViews) {
        for (const TViewKind view : views) {
            // The window's nested lists are flattened, and a view given twice is kept only at its
            // first place.
            if (std::find(review.GivenViews.begin(), review.GivenViews.end(), view) ==
                review.GivenViews.end()) {
                review.GivenViews.push_back(view);
            }
        }
    }
    return review;
}

// Nothing is parsed here, so a catalogue that does not read shows up only at the first call of
// Body.
TBodyShelf::TBodyShelf(const TProgramDescription& program, std::string_view catalogue)
    : program_(program), catalogue_(catalogue) {}

const TLevel& TBodyShelf::Level(int difficulty) const {
    for (const TLevel& level : program_.Levels) {
        if (level.Difficulty == difficulty) {
            return level;
        }
    }
    throw std::out_of_range("no level of difficulty " + std::to_string(difficulty));
}

// The level and k are resolved to a name before the catalogue is touched, so a bad number throws
// without parsing. The returned reference stays good as long as the shelf lives, because a filled
// bodies_ is not assigned again.
const drawing::TBody& TBodyShelf::Body(int difficulty, int k) const {
    const std::string& name = Level(difficulty).Bodies.at(static_cast<std::size_t>(k - 1));
    // Empty stands for not yet read; a parse that throws leaves it so, and the next call tries
    // again.
    if (bodies_.empty()) {
        std::istringstream text{std::string(catalogue_)};
        bodies_ = drawing::ParseCatalogue(text, "bodies.txt");
    }
    const auto found = std::find_if(bodies_.begin(), bodies_.end(),
                                    [&](const drawing::TBody& body) { return body.Name == name; });
    if (found == bodies_.end()) {
        throw std::out_of_range("the catalogue has no body " + name);
    }
    return *found;
}

drawing::TViewSpec TBodyShelf::Viewing(int difficulty, TViewKind view) const {
    const auto& styles = Level(difficulty).Styles;
    const auto style = styles.find(view);
    if (style != styles.end()) {
        return {
            view, style->second.UnitPx, style->second.ObliqueDx, style->second.ObliqueDy, 0, 0, 0,
            0};
    }
    // A view the program draws no picture of is drawn as large as its Aufriss.
    return {view, styles.at(TViewKind::vkAufriss).UnitPx, 0, 0, 0, 0, 0, 0};
}

drawing::TDrawing ViewDrawing(const drawing::TBody& body, const drawing::TViewSpec& viewing) {
    drawing::TDrawing drawing{drawing::TBitmap::kWhite, {}};
    for (const drawing::TLine2& line : drawing::ViewLines(body, viewing)) {
        // Both ends are rounded to whole pixels, since the later comparison and the box in
        // PairViews work on pixel points.
        drawing.Shapes.push_back(drawing::Line(drawing::RoundToPixel(line.From),
                                               drawing::RoundToPixel(line.To),
                                               drawing::TBitmap::kBlack, line.Style));
    }
    return drawing;
}

TViewPair PairViews(TViewKind view, const drawing::TDrawing& chosen,
                    const drawing::TDrawing& right) {
    constexpr int kMargin = 4;
    // The box around all points, counting both end pixels: x from 10 to 12 is 3 wide, hence the +
    // 1. An empty drawing must return early, as there is no first point to start from.
    const auto extent = [](const std::vector<drawing::TShape>& shapes) {
        drawing::TSize size;
        if (shapes.empty()) {
            return size;
        }
        int left = shapes.front().Points.front().X;
        int top = shapes.front().Points.front().Y;
        int rightmost = left;
        int bottom = top;
        for (const drawing::TShape& shape : shapes) {
            for (const drawing::TPixel& point : shape.Points) {
                left = std::min(left, point.X);
                top = std::min(top, point.Y);
                rightmost = std::max(rightmost, point.X);
                bottom = std::max(bottom, point.Y);
            }
        }
        return drawing::TSize{rightmost - left + 1, bottom - top + 1};
    };
    const drawing::TSize a = extent(chosen.Shapes);
    const drawing::TSize b = extent(right.Shapes);
    // The larger width and the larger height may come from different drawings; the margin is added
    // on both sides.
    const drawing::TSize size{std::max(a.Width, b.Width) + 2 * kMargin,
                              std::max(a.Height, b.Height) + 2 * kMargin};
    // The lowest row and leftmost column the lines may use. With boxes 3 x 2 and 3 x 3 the size is
    // 11 x 11 and the corner (4, 6), leaving rows 7 to 10 as the lower margin.
    const drawing::TPixel corner{kMargin, size.Height - 1 - kMargin};
    TViewPair pair{view,
                   drawing::MovedToBottomLeft(chosen.Shapes, corner),
                   drawing::MovedToBottomLeft(right.Shapes, corner),
                   {},
                   size};
    // Compared only after the move, or a mere shift between the drawings would count as a
    // difference in every line.
    pair.Difference = drawing::CompareLines(pair.Chosen, pair.Right);
    return pair;
}

std::string DifferenceText(TViewKind view, const drawing::TLineDifference& difference) {
    std::string text = std::string(ViewKindLabel(view)) + ": ";
    // The chosen view is the first of the pair, so lines only in the second are those the pupil's
    // choice lacks.
    const std::size_t missing = difference.OnlyInSecond.size();
    const std::size_t extra = difference.OnlyInFirst.size();
    if (missing == 0 && extra == 0) {
        return text + "keine Kante anders";
    }
    if (missing > 0) {
        text += Edges(missing, "fehlt", "fehlen");
    }
    if (extra > 0) {
        // The comma is needed only when the missing edges have already been named.
        text += (missing > 0 ? ", " : "") + Edges(extra, "zu viel", "zu viel");
    }
    return text;
}

} // namespace kubrix
