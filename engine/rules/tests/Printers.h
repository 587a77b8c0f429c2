#pragma once

#include "engine/rules/ExerciseConfig.h"
#include "engine/rules/ExerciseState.h"
#include "engine/rules/ViewKind.h"

#include <ostream>

// How a failed comparison prints the engine's enumerations; without these GoogleTest shows
// their bytes. They live in the enumerations' namespace, where GoogleTest looks for them.
namespace kubrix {

inline void PrintTo(TVerdict verdict, std::ostream* os) {
    *os << (verdict == TVerdict::Right ? "Right" : "Wrong");
}

inline void PrintTo(TPhase phase, std::ostream* os) {
    switch (phase) {
    case TPhase::Choosing:
        *os << "Choosing";
        return;
    case TPhase::Rejected:
        *os << "Rejected";
        return;
    case TPhase::Solved:
        *os << "Solved";
        return;
    }
    *os << "TPhase(" << static_cast<int>(phase) << ")";
}

inline void PrintTo(TDrawAvoid avoid, std::ostream* os) {
    *os << (avoid == TDrawAvoid::CorrectIndex ? "CorrectIndex" : "BodyNumber");
}

inline void PrintTo(TViewKind kind, std::ostream* os) {
    *os << ViewKindLabel(kind);
}

} // namespace kubrix
