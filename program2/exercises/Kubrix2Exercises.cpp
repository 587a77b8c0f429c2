/*
 * Holds the settings of four exercise windows: two that ask for a single view and two that ask for
 * three. Two builders turn a window class, a difficulty and a number of bodies into a
 * configuration, and the lookup searches the finished list by window class.
 */
#include "program2/exercises/Kubrix2Exercises.h"

namespace kubrix {

namespace {

const std::string Text2 = "Bestätige die gefundene Lösung mit der Ok-Taste.";

// Candidate k of every strip is the view of body k.
TExerciseConfig Frontalriss(const char* windowClass, int difficulty, int bodies) {
    return {2,
            windowClass,
            TExerciseKind::FrontalrissErkennen,
            difficulty,
            "Kubrix 2 (Frontalriss erkennen): Schwierigkeit " + std::to_string(difficulty),
            bodies,
            {{TViewKind::vkFrontalriss, 0, bodies, {}, TDrawAvoid::BodyNumber}},
            "Suche mit den Pfeiltasten den richtigen Frontalriss zu den vorgegebenen Grund-, "
            "Auf- und Kreuzrissen.",
            Text2};
}

// The selectors are numbered 1 to 3 in strip order, whereas the single selector of Frontalriss has
// 0. Each strip offers as many candidates as there are bodies, so TKX2GL has 15 in each of its
// three.
TExerciseConfig Normalriss(const char* windowClass, int difficulty, int bodies) {
    return {2,
            windowClass,
            TExerciseKind::Normalriss,
            difficulty,
            "Kubrix 2 (Grund-, Auf- und Kreuzriss erkennen): Schwierigkeit " +
                std::to_string(difficulty),
            bodies,
            {{TViewKind::vkGrundriss, 1, bodies, {}, TDrawAvoid::BodyNumber},
             {TViewKind::vkAufriss, 2, bodies, {}, TDrawAvoid::BodyNumber},
             {TViewKind::vkKreuzriss, 3, bodies, {}, TDrawAvoid::BodyNumber}},
            "Suche mit den Pfeiltasten den richtigen Grund-, Auf- und Kreuzriss zum gegebenen "
            "Frontalriss.",
            Text2};
}

} // namespace

const std::vector<TExerciseConfig>& Kubrix2Exercises() {
    // Built on the first call and constant afterwards, so pointers into it stay valid until the
    // program's static objects are destroyed.
    static const std::vector<TExerciseConfig> exercises{
        Frontalriss("TKX2FL", 1, 15),
        Frontalriss("TKX2FS", 2, 8),
        Normalriss("TKX2GL", 1, 15),
        Normalriss("TKX2GS", 2, 8),
    };
    return exercises;
}

// The match is exact and case-sensitive. No difficulty is needed, because each class name occurs
// once in the list.
const TExerciseConfig* FindKubrix2Exercise(std::string_view windowClass) {
    for (const TExerciseConfig& config : Kubrix2Exercises()) {
        if (config.WindowClass == windowClass) {
            return &config;
        }
    }
    return nullptr;
}

} // namespace kubrix
