#pragma once

#include "shell/description/ProgramDescription.h"

#include <functional>

namespace kubrix {

// The two exercise windows of one level of a program whose windows show pictures of their own
// (rather than copies from a store): the Frontalriss window gives each body's views composed on
// a frame and offers the Frontalrisse; the Normalriss window gives the Frontalriss and offers
// the candidates of each strip over its empty frame.

// How such pictures are named.
struct TOwnPictureNames {
    std::string Given; // body k's given picture: this and k ("BL01")
    std::string
        Candidate;     // candidate c: this, c and, in the Normalriss window, its letter ("BR01A")
    std::string Sheet; // the Normalriss window's empty frame behind its candidates ("Leer")
    int Digits = 2;    // of k and c
};

struct TOwnWindow {
    TExerciseConfig Config; // its caption is the window's designed caption
    TBorderKind Border;
    std::vector<TViewLabel> Labels;
};

struct TOwnLevel {
    TOwnPictureNames Names;
    TOwnWindow Frontalriss;
    TOwnWindow Normalriss;
    TFrameKind Sheet; // the empty frame, on which the given views are drawn as well
    // Where candidate c of strip s of the Normalriss window stands, and its size.
    std::function<TPoint(std::size_t strip, int candidate)> CandidateAt;
    std::function<TSize(std::size_t strip, int candidate)> CandidateSize;
    // Where the Frontalriss window's given picture of body k holds each view.
    std::function<std::vector<TSheetPart>(int body)> SheetParts;
    // Its bodies, styles and near misses; its pictures follow from the rest.
    TLevel Level;
};

struct TOwnLevelWindows {
    TExerciseWindowDescription Frontalriss;
    TExerciseWindowDescription Normalriss;
    TLevel Level;
};

// Given pictures stand in the family's given area; the Frontalrisse, framed as the level's
// Frontalriss style says, in the Frontalriss window's candidate area; the empty frame in the
// Normalriss window's. A body's Frontalriss is one picture under two names: the Normalriss
// window's given picture and the Frontalriss window's candidate.
TOwnLevelWindows OwnPicturesLevel(const TOwnLevel& level);

} // namespace kubrix
