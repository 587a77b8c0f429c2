#pragma once

#include "engine/rules/ExerciseConfig.h"
#include "engine/rules/Random.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kubrix {

enum class TPhase { Choosing, Rejected, Solved };
enum class TDirection { Left, Right };
enum class TVerdict { Right, Wrong };

// The state of the open exercise and its five operations. An operation that the current
// phase does not allow is refused (returns false / nullopt) and changes nothing. The state
// shows nothing itself: the window renders it after each operation, and shows the verdict
// box that Confirm's result calls for before it renders the new counters.
class TExerciseState {
public:
    explicit TExerciseState(IRandomSource& random);

    // The configuration must outlive the state; one that ValidateConfig rejects throws
    // std::invalid_argument and leaves the state as it was.
    void Start(const TExerciseConfig& config);
    bool Step(int strip, TDirection direction); // strip: index into Config().Selectors
    std::optional<TVerdict> Confirm();
    bool Next();
    // Whether the evaluation is to be shown before the window closes.
    bool Close() const;

    bool IsStarted() const { return config_ != nullptr; }
    const TExerciseConfig& Config() const; // only after Start
    int StripCount() const { return static_cast<int>(candidates_.size()); }
    int CurrentBody() const { return currentBody_; }
    int PreviousBody() const { return previousBody_; }
    int Candidate(int strip) const { return candidates_.at(static_cast<size_t>(strip)); }
    TPhase Phase() const { return phase_; }

    std::uint16_t BodiesUsed() const { return bodiesUsed_; }
    std::uint16_t AttemptsOnBody() const { return attemptsOnBody_; }
    std::uint16_t TotalAttempts() const { return totalAttempts_; }
    std::uint16_t CorrectAnswers() const { return correctAnswers_; }

    bool ArrowsEnabled() const { return IsStarted() && phase_ != TPhase::Solved; }
    bool OkEnabled() const { return IsStarted() && phase_ == TPhase::Choosing; }
    bool NextEnabled() const { return IsStarted() && phase_ == TPhase::Solved; }

private:
    void DrawCandidates();
    bool IsRight() const;

    IRandomSource& random_;
    const TExerciseConfig* config_ = nullptr;
    int currentBody_ = 0;
    int previousBody_ = 0;
    std::vector<int> candidates_;
    TPhase phase_ = TPhase::Choosing;
    std::uint16_t bodiesUsed_ = 0;
    std::uint16_t attemptsOnBody_ = 0;
    std::uint16_t totalAttempts_ = 0;
    std::uint16_t correctAnswers_ = 0;
};

} // namespace kubrix
