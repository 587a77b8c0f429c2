#pragma once

#include "engine/rules/ExerciseState.h"
#include "shell/description/ProgramDescription.h"

#include <QRect>
#include <QString>
#include <vector>

namespace kubrix {

struct TBevelPlace {
    QString Name;
    QRect Rect;
    TFrameStyle Style;
};

inline constexpr QSize kArrowButtonSize{35, 25};

// The arrow pair of one strip; ButtonSuffix 0 is btnLinks/btnRechts, 1..3 btnLinks1..3.
struct TArrowPlace {
    int ButtonSuffix;
    QPoint Links;
    QPoint Rechts;
};

// The controls every window of a family shares, where the family puts them.
struct TFamilyLayout {
    int CounterPanelLeft;
    std::vector<TBevelPlace> Bevels;
    std::vector<TArrowPlace> Arrows;
};

// stripCount: 1 in the Frontalriss family, 2 or 3 in the Normalriss family.
TFamilyLayout FamilyLayout(TLayoutFamily family, std::size_t stripCount, TFrameStyle bigFrame);

} // namespace kubrix
