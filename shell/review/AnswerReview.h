#pragma once

#include "drawing/bitmap/LineDifference.h"
#include "drawing/geometry/Body.h"
#include "drawing/geometry/View.h"
#include "shell/description/ProgramDescription.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kubrix {

// What a confirmed answer teaches: the body asked and, after a wrong answer, what was chosen
// against what is right. The exercise's judgement is the engine's; this only reads it back from
// the candidates the pupil confirmed.
struct TStripAnswer {
    TViewKind View;
    TPictureRef Chosen; // the picture the strip shows
    TPictureRef Right;  // the picture the body accepts in this strip
    bool Accepted = false;
};

struct TAnswerReview {
    int Difficulty = 0;
    int Body = 0; // the body asked, 1..N
    bool Right = false;
    // A Frontalriss exercise offers bodies: the body whose Frontalriss the pupil chose.
    std::optional<int> ChosenBody;
    std::vector<TStripAnswer> Strips;
    // The views the exercise gives of its body, in the order its window shows them.
    std::vector<TViewKind> GivenViews;
};

// The answer confirmed with the strips at `candidates` (1..M each, in the setup's strip order).
TAnswerReview ReviewAnswer(const TExerciseWindowDescription& window, const TExerciseSetup& setup,
                           int body, std::span<const int> candidates);

// The bodies of a program's levels as its windows show them, read from its catalogue text when
// first asked for, and how each level draws each view.
class TBodyShelf {
public:
    // The description and the text must outlive the shelf.
    TBodyShelf(const TProgramDescription& program, std::string_view catalogue);

    // Body k (1..N) of the level of this difficulty. Throws std::out_of_range for a level or
    // body the program does not have, std::runtime_error for a catalogue that does not read.
    const drawing::TBody& Body(int difficulty, int k) const;
    // How the level draws a view: its unit and oblique offset, at no place in particular; a view
    // the level has no pictures of as large as its Aufriss.
    drawing::TViewSpec Viewing(int difficulty, TViewKind view) const;

private:
    const TLevel& Level(int difficulty) const;

    const TProgramDescription& program_;
    std::string_view catalogue_;
    mutable std::vector<drawing::TBody> bodies_; // the whole catalogue, once read
};

// A view of a body as the level's pictures draw it, its lines in picture pixels with the top-left
// corner of the drawing's box at (0, 0), in black on white.
drawing::TDrawing ViewDrawing(const drawing::TBody& body, const drawing::TViewSpec& viewing);

// Two views of one kind side by side, what the pupil chose and what is right, each moved so that
// both stand on one ground line at one left edge in pictures of one size, and the lines each has
// that the other lacks.
struct TViewPair {
    TViewKind View;
    std::vector<drawing::TShape> Chosen;
    std::vector<drawing::TShape> Right;
    drawing::TLineDifference Difference;
    drawing::TSize Size;
    bool Differs() const {
        return !Difference.OnlyInFirst.empty() || !Difference.OnlyInSecond.empty();
    }
};
TViewPair PairViews(TViewKind view, const drawing::TDrawing& chosen,
                    const drawing::TDrawing& right);

// The difference in words: "Aufriss: 2 Kanten fehlen, 1 Kante zu viel".
std::string DifferenceText(TViewKind view, const drawing::TLineDifference& difference);

} // namespace kubrix
