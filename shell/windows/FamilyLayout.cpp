#include "shell/windows/FamilyLayout.h"

namespace kubrix {

namespace {

std::vector<TArrowPlace> NormalrissArrows(int stripCount) {
    if (stripCount == 2) {
        return {{2, {460, 20}, {505, 20}}, {1, {460, 365}, {505, 365}}};
    }
    return {{2, {460, 20}, {500, 20}}, {3, {615, 20}, {655, 20}}, {1, {460, 365}, {500, 365}}};
}

} // namespace

QString ArrowButtonName(TDirection direction, int buttonSuffix) {
    const QString base =
        direction == TDirection::Left ? QStringLiteral("btnLinks") : QStringLiteral("btnRechts");
    return buttonSuffix == 0 ? base : base + QString::number(buttonSuffix);
}

TFamilyLayout FamilyLayout(const TExerciseWindowTable& table) {
    const bool program1 = table.Program == 1;
    // The big frame is etched in program 1 and a sunken box in the later programs.
    const TFrameStyle bigFrame = program1 ? TFrameStyle::Etched : TFrameStyle::SunkenBox;

    TFamilyLayout layout;
    layout.NeuButton = program1 ? QRect(20, 410, 121, 35) : QRect(20, 420, 100, 25);
    layout.OkButton = program1 ? QRect(670, 410, 100, 35) : QRect(670, 420, 100, 25);
    layout.TotalCaptionName = program1 ? QStringLiteral("Label2") : QStringLiteral("Label6");
    if (table.Family == TLayoutFamily::Frontalriss) {
        layout.CounterPanelLeft = 340;
        layout.Bevels = {{QStringLiteral("Bevel2"), {20, 50, 310, 310}, bigFrame},
                         {QStringLiteral("Bevel1"), {520, 50, 250, 250}, TFrameStyle::Etched}};
        layout.Arrows = {{0, {520, 310}, {565, 310}}};
    } else {
        layout.CounterPanelLeft = 280;
        layout.Bevels = {{QStringLiteral("Bevel1"), {20, 50, 250, 250}, TFrameStyle::Etched},
                         {QStringLiteral("Bevel2"), {460, 50, 310, 310}, bigFrame}};
        layout.Arrows = NormalrissArrows(static_cast<int>(table.Strips.size()));
    }
    return layout;
}

} // namespace kubrix
