/*
 * Maps each view kind to its fixed German label; a value outside the enumeration falls through to
 * an empty view.
 */
#include "engine/rules/ViewKind.h"

namespace kubrix {

std::string_view ViewKindLabel(TViewKind kind) {
    switch (kind) {
    case TViewKind::vkFrontalriss:
        return "Frontalriss";
    case TViewKind::vkAufriss:
        return "Aufriss";
    case TViewKind::vkGrundriss:
        return "Grundriss";
    case TViewKind::vkKreuzriss:
        return "Kreuzriss";
    }
    return {};
}

} // namespace kubrix
