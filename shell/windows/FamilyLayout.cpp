/*
 * Holds the fixed pixel positions of the frames, counter panels and arrow pairs for each layout
 * family; the exercise window builds its shared controls from the returned table.
 */
#include "shell/windows/FamilyLayout.h"

namespace kubrix {

namespace {

std::vector<TArrowPlace> NormalrissArrows(std::size_t stripCount) {
    if (stripCount == 2) {
        return {{2, {460, 20}, {505, 20}}, {1, {460, 365}, {505, 365}}};
    }
    // Any count other than 2 gets three pairs. BuildControls picks pairs by ButtonSuffix, so their
    // order here is free.
    return {{2, {460, 20}, {500, 20}}, {3, {615, 20}, {655, 20}}, {1, {460, 365}, {500, 365}}};
}

} // namespace

TFamilyLayout FamilyLayout(TLayoutFamily family, std::size_t stripCount, TFrameStyle bigFrame) {
    if (family == TLayoutFamily::Frontalriss) {
        return {340,
                {{QStringLiteral("Bevel2"), {20, 50, 310, 310}, bigFrame},
                 {QStringLiteral("Bevel1"), {520, 50, 250, 250}, TFrameStyle::Etched}},
                {{0, {520, 310}, {565, 310}}}};
    }
    return {280,
            {{QStringLiteral("Bevel1"), {20, 50, 250, 250}, TFrameStyle::Etched},
             {QStringLiteral("Bevel2"), {460, 50, 310, 310}, bigFrame}},
            NormalrissArrows(stripCount)};
}

} // namespace kubrix
