#pragma once

#include "engine/rules/ExerciseState.h"
#include "engine/rules/tests/Printers.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace kubrix::test {

// Everything an operation could change, for "refused and changed nothing" checks.
struct TSnapshot {
    bool Started;
    int CurrentBody;
    int PreviousBody;
    std::vector<int> Candidates;
    TPhase Phase;
    std::uint16_t BodiesUsed, AttemptsOnBody, TotalAttempts, CorrectAnswers;

    bool operator==(const TSnapshot&) const = default;
};

inline TSnapshot Snapshot(const TExerciseState& state) {
    std::vector<int> candidates;
    for (int s = 0; s < state.StripCount(); ++s) {
        candidates.push_back(state.Candidate(s));
    }
    return {
        state.IsStarted(),     state.CurrentBody(), state.PreviousBody(),   candidates,
        state.Phase(),         state.BodiesUsed(),  state.AttemptsOnBody(), state.TotalAttempts(),
        state.CorrectAnswers()};
}

inline void PrintTo(const TSnapshot& s, std::ostream* os) {
    *os << (s.Started ? "" : "not started, ") << "body " << s.CurrentBody << " (previous "
        << s.PreviousBody << "), candidates";
    for (const int c : s.Candidates) {
        *os << " " << c;
    }
    *os << ", phase ";
    PrintTo(s.Phase, os);
    *os << ", counters " << s.BodiesUsed << "/" << s.AttemptsOnBody << "/" << s.TotalAttempts << "/"
        << s.CorrectAnswers;
}

// Steps one strip rightwards until it shows the candidate; false when a step is refused or
// a full round never shows it.
inline bool StepTo(TExerciseState& state, int strip, int candidate) {
    const int count = state.Config().Selectors.at(static_cast<size_t>(strip)).CandidateCount;
    for (int steps = 0; state.Candidate(strip) != candidate; ++steps) {
        if (steps == count || !state.Step(strip, TDirection::Right)) {
            return false;
        }
    }
    return true;
}

// Steps every strip to the given candidates (one per strip, in draw order).
inline bool StepTo(TExerciseState& state, const std::vector<int>& candidates) {
    for (size_t s = 0; s < candidates.size(); ++s) {
        if (!StepTo(state, static_cast<int>(s), candidates[s])) {
            return false;
        }
    }
    return true;
}

// The right answer for the current body as the configuration states it.
inline std::vector<int> RightAnswer(const TExerciseState& state) {
    std::vector<int> answer;
    for (const TSelector& strip : state.Config().Selectors) {
        answer.push_back(strip.CorrectIndex(state.CurrentBody()));
    }
    return answer;
}

} // namespace kubrix::test
