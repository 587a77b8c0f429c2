#pragma once

#include "engine/rules/ViewKind.h"

#include <string>
#include <vector>

namespace kubrix {

// What a freshly drawn candidate must differ from: the body's right candidate, or the
// body's own number. The two only differ in strips with a table.
enum class TDrawAvoid { CorrectIndex, BodyNumber };

// One candidate strip. ButtonSuffix names its arrow pair: 0 for btnLinks/btnRechts,
// 1..3 for btnLinks1/btnRechts1 .. btnLinks3/btnRechts3.
struct TSelector {
    TViewKind ViewKind;
    int ButtonSuffix;
    int CandidateCount;
    // Right candidate per body (entry b-1 for body b); empty means candidate b is right.
    std::vector<int> ViewIndexTable;
    TDrawAvoid DrawAvoid;

    // The right candidate for body 1..N.
    int CorrectIndex(int body) const;
    // The value a freshly drawn candidate must not take for body 1..N.
    int AvoidValue(int body) const;
};

struct TExerciseConfig {
    int Program;
    std::string WindowClass;
    int Difficulty;
    std::string Caption;
    int BodyCount;
    std::vector<TSelector> Selectors; // in draw order
    std::string Text1;
    std::string Text2;
};

// How many bodies or candidates an exercise may have: at least 8, so that the redraw loops of a
// joint draw end soon; at most 99, as many as the two digits of a picture's number can count.
inline constexpr int kMinChoices = 8;
inline constexpr int kMaxChoices = 99;

// Problems that make a configuration unusable (empty when it is sound); each message names
// the window class, the difficulty and, where it applies, the strip and body.
std::vector<std::string> ValidateConfig(const TExerciseConfig& config);

} // namespace kubrix
