/*
 * Builds the exercise configurations of the four windows and finds them by window class. The two
 * acceptance tables feed TKX3GL and TKX3GS: their row counts become the body counts, and Column
 * turns one field of the rows into the accepted candidates of a strip. A strip whose accepted
 * candidate is the body's own number carries an empty column instead. The configurations are built
 * on the first call of Kubrix3Exercises and shared by every later one.
 */
#include "program3/description/Kubrix3Exercises.h"

#include "shell/description/ProgramDescription.h"

namespace kubrix {

// The Aufriss column names only candidates 1 and 5 of a strip of nine, so the other seven are
// accepted for no body. Body 10 is solved by Grundriss 10 with Aufriss 5.
const std::array<TAcceptedKX3GL, 11> AcceptanceTableKX3GL{{
    {1, 5},
    {2, 5},
    {3, 1},
    {4, 5},
    {5, 5},
    {6, 1},
    {7, 1},
    {8, 5},
    {9, 5},
    {10, 5},
    {11, 1},
}};

// Grundriss 2 is accepted for every body, so that strip has eight candidates no body accepts.
const std::array<TAcceptedKX3GS, 12> AcceptanceTableKX3GS{{
    {2, 8, 1},
    {2, 4, 2},
    {2, 8, 3},
    {2, 3, 4},
    {2, 4, 5},
    {2, 8, 6},
    {2, 9, 7},
    {2, 8, 8},
    {2, 8, 9},
    {2, 8, 10},
    {2, 8, 11},
    {2, 8, 12},
}};

namespace {

template <class TRow, size_t Bodies>
std::vector<int> Column(const std::array<TRow, Bodies>& table, int TRow::*field) {
    // Row order is kept, so entry k-1 of the column still belongs to body k.
    std::vector<int> column;
    for (const TRow& row : table) {
        column.push_back(row.*field);
    }
    return column;
}

// Every strip avoids the body's number, not its accepted candidate, so a table strip may
// start on the accepted one.
TSelector Identity(TViewKind kind, int buttonSuffix, int bodies) {
    return {kind, buttonSuffix, bodies, {}, TDrawAvoid::BodyNumber};
}

TSelector Table(TViewKind kind, int buttonSuffix, int candidates, std::vector<int> column) {
    return {kind, buttonSuffix, candidates, std::move(column), TDrawAvoid::BodyNumber};
}

// The body count is given as a number here and has to equal the row count of the matching table:
// 11 for TKX3FL beside TKX3GL, 12 for TKX3FS beside TKX3GS. BuildKubrix3PictureSet records a
// failure and skips the level when the counts of a pair differ.
TExerciseConfig Frontalriss(const char* windowClass, int difficulty, int bodies,
                            const char* text1) {
    return {
        3,          windowClass,
        difficulty, "Kubrix 3 (Frontalriss erkennen): Schwierigkeit " + std::to_string(difficulty),
        bodies,     {Identity(TViewKind::vkFrontalriss, 0, bodies)},
        text1,      kConfirmInstruction};
}

TExerciseConfig NormalrissGL() {
    const auto& table = AcceptanceTableKX3GL;
    return {3,
            "TKX3GL",
            1,
            "Kubrix 3 (Grund- und Aufriss erkennen): Schwierigkeit 1",
            static_cast<int>(table.size()),
            {Identity(TViewKind::vkGrundriss, 1, static_cast<int>(table.size())),
             Table(TViewKind::vkAufriss, 2, 9, Column(table, &TAcceptedKX3GL::Aufriss))},
            "Suche mit den Pfeiltasten den richtigen Grund- und Aufriss zum gegebenen "
            "Frontalriss.",
            kConfirmInstruction};
}

TExerciseConfig NormalrissGS() {
    const auto& table = AcceptanceTableKX3GS;
    return {3,
            "TKX3GS",
            2,
            "Kubrix 3 (Grund-, Auf- und Kreuzriss erkennen): Schwierigkeit 2",
            static_cast<int>(table.size()),
            {Table(TViewKind::vkGrundriss, 1, 9, Column(table, &TAcceptedKX3GS::Grundriss)),
             Table(TViewKind::vkAufriss, 2, 9, Column(table, &TAcceptedKX3GS::Aufriss)),
             Identity(TViewKind::vkKreuzriss, 3, static_cast<int>(table.size()))},
            "Suche mit den Pfeiltasten den richtigen Grund-, Auf- und Kreuzriss zum gegebenen "
            "Frontalriss.",
            kConfirmInstruction};
}

} // namespace

const std::vector<TExerciseConfig>& Kubrix3Exercises() {
    static const std::vector<TExerciseConfig> exercises{
        Frontalriss("TKX3FL", 1, 11,
                    "Suche mit den Pfeiltasten den richtigen Frontalriss zum gegebenen Grund- "
                    "und Aufriss."),
        Frontalriss("TKX3FS", 2, 12,
                    "Suche mit den Pfeiltasten den richtigen Frontalriss zum gegebenen Grund-, "
                    "Auf- und Kreuzriss."),
        NormalrissGL(),
        NormalrissGS(),
    };
    return exercises;
}

const TExerciseConfig* FindKubrix3Exercise(std::string_view windowClass) {
    for (const TExerciseConfig& config : Kubrix3Exercises()) {
        if (config.WindowClass == windowClass) {
            // Points into the static vector, which is not changed after it is built, so the
            // pointer holds until the program ends.
            return &config;
        }
    }
    return nullptr;
}

} // namespace kubrix
