/*
 * Runs an exercise as a small phase machine. Start or Next picks a body and scrambles the strips,
 * Step turns a strip, and Confirm judges all strips together. A wrong answer blocks Confirm until
 * a strip moves; a right one blocks everything but Next or a new Start. Candidates are drawn after
 * the body, because the values they must avoid depend on it.
 */
#include "engine/rules/ExerciseState.h"

#include <stdexcept>

namespace kubrix {

namespace {

// The counters are 16 bits wide; 65535 + 1 gives 0.
void Increment(std::uint16_t& counter) {
    counter = static_cast<std::uint16_t>(counter + 1);
}

} // namespace

TExerciseState::TExerciseState(IRandomSource& random) : random_(random) {}

const TExerciseConfig& TExerciseState::Config() const {
    if (config_ == nullptr) {
        throw std::logic_error("exercise not started");
    }
    return *config_;
}

void TExerciseState::Start(const TExerciseConfig& config) {
    // Checked before the first assignment, so a throw leaves a running exercise untouched.
    if (const auto problems = ValidateConfig(config); !problems.empty()) {
        throw std::invalid_argument(problems.front());
    }
    config_ = &config;
    candidates_.assign(config.Selectors.size(), 0);
    currentBody_ = random_.Draw(config.BodyCount);
    previousBody_ = currentBody_;
    DrawCandidates();
    attemptsOnBody_ = 0;
    bodiesUsed_ = 1;
    totalAttempts_ = 0;
    correctAnswers_ = 0;
    phase_ = TPhase::Choosing;
}

bool TExerciseState::Step(int strip, TDirection direction) {
    if (!ArrowsEnabled() || strip < 0 || strip >= StripCount()) {
        return false;
    }
    const int m = config_->Selectors[static_cast<size_t>(strip)].CandidateCount;
    int& candidate = candidates_[static_cast<size_t>(strip)];
    if (direction == TDirection::Left) {
        candidate = candidate == 1 ? m : candidate - 1;
    } else {
        candidate = candidate == m ? 1 : candidate + 1;
    }
    // Reopens Confirm after a wrong answer, so each further attempt needs at least one step.
    phase_ = TPhase::Choosing;
    return true;
}

std::optional<TVerdict> TExerciseState::Confirm() {
    if (!OkEnabled()) {
        return std::nullopt;
    }
    const bool right = IsRight();
    if (right) {
        Increment(correctAnswers_);
    }
    Increment(attemptsOnBody_);
    Increment(totalAttempts_);
    phase_ = right ? TPhase::Solved : TPhase::Rejected;
    return right ? TVerdict::Right : TVerdict::Wrong;
}

bool TExerciseState::Next() {
    if (!NextEnabled()) {
        return false;
    }
    attemptsOnBody_ = 0;
    // Ends because ValidateConfig demands at least 8 bodies; with a single body it would loop
    // forever.
    do {
        currentBody_ = random_.Draw(config_->BodyCount);
    } while (currentBody_ == previousBody_);
    previousBody_ = currentBody_;
    DrawCandidates();
    Increment(bodiesUsed_);
    phase_ = TPhase::Choosing;
    return true;
}

bool TExerciseState::Close() const {
    return IsStarted() && totalAttempts_ != 0;
}

// All strips are drawn afresh whenever any of them hits its avoid value, so every allowed
// combination is equally likely.
void TExerciseState::DrawCandidates() {
    const auto& strips = config_->Selectors;
    bool hit = true;
    while (hit) {
        hit = false;
        for (size_t s = 0; s < strips.size(); ++s) {
            candidates_[s] = random_.Draw(strips[s].CandidateCount);
            // Drawing goes on after a hit, so each round uses one draw per strip. Three strips of
            // 8 candidates pass a round with a chance of at least 7/8 cubed, about 67%.
            hit = hit || candidates_[s] == strips[s].AvoidValue(currentBody_);
        }
    }
}

bool TExerciseState::IsRight() const {
    const auto& strips = config_->Selectors;
    for (size_t s = 0; s < strips.size(); ++s) {
        if (candidates_[s] != strips[s].CorrectIndex(currentBody_)) {
            return false;
        }
    }
    // Zero strips would count as right, but ValidateConfig refuses such a configuration.
    return true;
}

} // namespace kubrix
