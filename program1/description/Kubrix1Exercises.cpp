/*
 * Builds the exercise configurations of two windows at two difficulties from a pair of view index
 * tables, and looks them up by window class and difficulty. Body counts and strip lengths are
 * derived from the tables, so a changed row carries through to the configurations. The list is
 * built once, on the first request, and later lookups search that same list.
 */
#include "program1/description/Kubrix1Exercises.h"

#include "shell/description/ProgramDescription.h"

#include <algorithm>
#include <string>

namespace kubrix {

// Bodies 3 and 6 share Grundriss 3, and bodies 12, 13 and 23 share Aufriss 12. The largest values
// give strips of 21 and 17 pictures.
const std::array<TViewIndexRow, 23> ViewIndexTableL{{
    {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 3},   {7, 6},   {8, 7},
    {9, 6},   {10, 8},  {11, 9},  {12, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 13},
    {16, 13}, {17, 14}, {18, 14}, {19, 15}, {20, 16}, {21, 17}, {12, 12},
}};

// Repeats need not be neighbours: body 21 goes back to Aufriss 11 and body 20 to Grundriss 11. The
// strips come out at 24 and 25 pictures.
const std::array<TViewIndexRow, 28> ViewIndexTableS{{
    {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},
    {8, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14},
    {15, 15}, {16, 16}, {17, 17}, {18, 18}, {18, 19}, {19, 11}, {11, 20},
    {20, 21}, {13, 15}, {21, 22}, {14, 21}, {22, 23}, {23, 24}, {24, 25},
}};

std::span<const TViewIndexRow> ViewIndexTable(int difficulty) {
    switch (difficulty) {
    case 1:
        return ViewIndexTableL;
    case 2:
        return ViewIndexTableS;
    default:
        return {};
    }
}

namespace {

std::vector<int> Column(std::span<const TViewIndexRow> table, std::int32_t TViewIndexRow::*field) {
    std::vector<int> column;
    for (const TViewIndexRow& row : table) {
        column.push_back(row.*field);
    }
    return column;
}

// Each strip holds every distinct picture once, so its length is the column's largest value.
TSelector TableStrip(TViewKind kind, int buttonSuffix, std::vector<int> column) {
    // Needs a non-empty column, since the end iterator of an empty one must not be dereferenced,
    // and has to run before the column is moved from.
    const int count = *std::max_element(column.begin(), column.end());
    return {kind, buttonSuffix, count, std::move(column), TDrawAvoid::CorrectIndex};
}

// One strip with an empty table: candidate k is body k, so the strip is as long as the body count,
// 23 or 28.
TExerciseConfig Frontalriss(int difficulty) {
    const int bodies = static_cast<int>(ViewIndexTable(difficulty).size());
    return {1,
            "TfrmKX1Fr",
            difficulty,
            "Kubrix 1 (Frontalriss erkennen): Schwierigkeit " + std::to_string(difficulty),
            bodies,
            {{TViewKind::vkFrontalriss, 0, bodies, {}, TDrawAvoid::CorrectIndex}},
            "Suche mit den Pfeiltasten den richtigen Frontalriss zu den vorgegebenen Grund- und "
            "Aufrissen.",
            kConfirmInstruction};
}

// The Aufriss strip is drawn first, on the second arrow pair.
TExerciseConfig Normalriss(int difficulty) {
    const auto table = ViewIndexTable(difficulty);
    return {1,
            "TfrmKX1Gr",
            difficulty,
            "Kubrix 1 (Grund- und Aufriss erkennen): Schwierigkeit " + std::to_string(difficulty),
            static_cast<int>(table.size()),
            {TableStrip(TViewKind::vkAufriss, 2, Column(table, &TViewIndexRow::Aufriss)),
             TableStrip(TViewKind::vkGrundriss, 1, Column(table, &TViewIndexRow::Grundriss))},
            "Suche mit den Pfeiltasten den richtigen Grund- und Aufriss zum gegebenen "
            "Frontalriss.",
            kConfirmInstruction};
}

} // namespace

// FindKubrix1Exercise hands out pointers into this list; being static and const, it keeps them
// valid while the program runs.
const std::vector<TExerciseConfig>& Kubrix1Exercises() {
    static const std::vector<TExerciseConfig> exercises{Frontalriss(1), Frontalriss(2),
                                                        Normalriss(1), Normalriss(2)};
    return exercises;
}

const TExerciseConfig* FindKubrix1Exercise(std::string_view windowClass, int difficulty) {
    for (const TExerciseConfig& config : Kubrix1Exercises()) {
        if (config.WindowClass == windowClass && config.Difficulty == difficulty) {
            return &config;
        }
    }
    return nullptr;
}

} // namespace kubrix
