#pragma once

#include "engine/rules/ViewKind.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace kubrix {

// The two layout families of the exercise windows: given views left and one Frontalriss
// strip right, or the given Frontalriss left and two or three orthographic strips right.
enum class TLayoutFamily { Frontalriss, Normalriss };

enum class TBorderKind {
    FixedSingle,    // client area fixed at the designed size; system menu and close box
    Sizeable,       // system menu and close box
    SizeableMinMax, // system menu, minimise, maximise and close box
};

// A picture control: named as its picture, drawn unscaled from its top-left corner. Its size
// is the picture's own; SlotSize only matters for a control the catalogue has no picture for
// (a slot that is filled later).
struct TPicturePlace {
    QString Name;
    QPoint TopLeft;
    QSize SlotSize = {};
};

struct TViewLabel {
    TViewKind Kind;
    QRect Rect;
    Qt::Alignment Alignment;
};

// The candidate pictures of one strip, [candidate - 1]; the window gives them to the
// configuration's strip of the same view kind.
struct TCandidateStrip {
    TViewKind Kind;
    std::vector<TPicturePlace> Pictures;
};

// What makes one exercise window differ from the others of its family. Caption, instruction
// texts and strips (with their arrow pairs) come from the window's TExerciseConfig.
struct TExerciseWindowTable {
    QString WindowClass; // e.g. "TKX2FL"; the instance is named without the leading 'T'
    int Program;
    TLayoutFamily Family;
    TBorderKind Border;
    std::vector<TViewLabel> ViewLabels;
    std::vector<TPicturePlace> Backgrounds;        // always visible, below the others
    std::vector<std::vector<TPicturePlace>> Given; // [body - 1]
    std::vector<TCandidateStrip> Strips;
};

} // namespace kubrix
