/*
 * Checks exercise configurations and answers, per strip, which candidate is right for a body and
 * which one a fresh draw must miss. The check collects problems instead of stopping at the first,
 * so one pass reports each strip's faults. The two lookups do no checking of their own beyond the
 * table's bounds and rely on a configuration that passed.
 */
#include "engine/rules/ExerciseConfig.h"

namespace kubrix {

namespace {

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

std::string Range(int low, int high) {
    return std::to_string(low) + ".." + std::to_string(high);
}

// Messages are built only for problems, so checking a sound configuration allocates nothing.
std::string Place(const TExerciseConfig& config) {
    return config.WindowClass + ", difficulty " + std::to_string(config.Difficulty);
}

std::string Place(const TExerciseConfig& config, size_t strip) {
    // Strips count from 0 in code but from 1 in messages: index 0 reads "strip 1".
    return Place(config) + ", strip " + std::to_string(strip + 1) + " (" +
           std::string(ViewKindLabel(config.Selectors[strip].ViewKind)) + ")";
}

} // namespace

// Body 1 reads entry 0. With a table, a body outside 1..size makes at() throw std::out_of_range;
// without one, the number comes back unchecked.
int TSelector::CorrectIndex(int body) const {
    return ViewIndexTable.empty() ? body : ViewIndexTable.at(static_cast<size_t>(body - 1));
}

// If the table sends body 5 to candidate 2, CorrectIndex avoids 2, while BodyNumber avoids 5 and
// so lets a fresh draw land on the right candidate.
int TSelector::AvoidValue(int body) const {
    return DrawAvoid == TDrawAvoid::CorrectIndex ? CorrectIndex(body) : body;
}

std::vector<std::string> ValidateConfig(const TExerciseConfig& config) {
    std::vector<std::string> problems;
    const int n = config.BodyCount;

    if (!InRange(n, kMinChoices, kMaxChoices)) {
        problems.push_back(Place(config) + ": body count " + std::to_string(n) + " outside " +
                           Range(kMinChoices, kMaxChoices));
    }
    if (config.Selectors.empty()) {
        problems.push_back(Place(config) + ": no strips");
    }

    const bool single = config.Selectors.size() == 1;
    unsigned usedSuffixes = 0;
    for (size_t i = 0; i < config.Selectors.size(); ++i) {
        const TSelector& strip = config.Selectors[i];
        const int m = strip.CandidateCount;

        if (!InRange(m, kMinChoices, kMaxChoices)) {
            problems.push_back(Place(config, i) + ": candidate count " + std::to_string(m) +
                               " outside " + Range(kMinChoices, kMaxChoices));
        }
        // The window binds btnLinks/btnRechts to a lone strip and the numbered pairs otherwise.
        const bool suffixFits =
            single ? strip.ButtonSuffix == 0 : InRange(strip.ButtonSuffix, 1, 3);
        // The shift happens only for a suffix already known to be 0..3, so it is always defined.
        // Suffix 2 sets bit value 4, and a second strip with suffix 2 finds that bit taken.
        const unsigned suffixBit = suffixFits ? 1u << strip.ButtonSuffix : 0u;
        if (!suffixFits || (usedSuffixes & suffixBit) != 0) {
            problems.push_back(Place(config, i) + ": button suffix " +
                               std::to_string(strip.ButtonSuffix) + " unusable");
        }
        usedSuffixes |= suffixBit;

        if (strip.ViewIndexTable.empty()) {
            // Without a table body b needs candidate b: with 10 bodies and 8 candidates, bodies 9
            // and 10 could never be answered.
            if (m != n) {
                problems.push_back(Place(config, i) + ": identity strip has " + std::to_string(m) +
                                   " candidates for " + std::to_string(n) + " bodies");
            }
            continue;
        }
        const int length = static_cast<int>(strip.ViewIndexTable.size());
        if (length != n) {
            problems.push_back(Place(config, i) + ": table has " + std::to_string(length) +
                               " entries for " + std::to_string(n) + " bodies");
        }
        // Runs to the table's own length, not n, so a table of the wrong size is still read within
        // its bounds.
        for (int body = 1; body <= length; ++body) {
            const int value = strip.ViewIndexTable[static_cast<size_t>(body - 1)];
            if (!InRange(value, 1, m)) {
                problems.push_back(Place(config, i) + ", body " + std::to_string(body) +
                                   ": candidate " + std::to_string(value) + " outside " +
                                   Range(1, m));
            }
        }
    }
    return problems;
}

} // namespace kubrix
