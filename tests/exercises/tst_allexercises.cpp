#include "engine/rules/ExerciseState.h"
#include "engine/rules/tests/CaseName.h"
#include "engine/rules/tests/StateTools.h"
#include "tests/exercises/AllExercises.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

using namespace kubrix;
using kubrix::test::RightAnswer;
using kubrix::test::StepTo;
using kubrix::test::TRowName;

namespace {

std::string Name(const TExerciseConfig& config) {
    return config.WindowClass + "/" + std::to_string(config.Difficulty);
}

// "Aufriss 21 table 2": view, candidate count, right candidate by table or identity, arrow
// pair suffix.
std::string Strips(const TExerciseConfig& config) {
    std::string strips;
    for (const TSelector& strip : config.Selectors) {
        if (!strips.empty()) {
            strips += ", ";
        }
        strips += std::string(ViewKindLabel(strip.ViewKind)) + " " +
                  std::to_string(strip.CandidateCount) + " " +
                  (strip.ViewIndexTable.empty() ? "identity" : "table") + " " +
                  std::to_string(strip.ButtonSuffix);
    }
    return strips;
}

// The value a strip must not start on, as the exercise tables state it.
int Avoided(const TExerciseConfig& config, size_t strip, int body) {
    return config.Program == 1 ? config.Selectors[strip].CorrectIndex(body) : body;
}

struct TPublishedRow {
    std::string Name;
    int Program;
    std::string WindowClass;
    int Difficulty;
    int Bodies;
    std::string Strips;
    std::string Caption;
    std::string Text1;

    friend void PrintTo(const TPublishedRow& row, std::ostream* os) { *os << row.Name; }
};

std::vector<TPublishedRow> PublishedRows() {
    const std::string fr1 = "Suche mit den Pfeiltasten den richtigen Frontalriss zu den "
                            "vorgegebenen Grund- und Aufrissen.";
    const std::string gr1 =
        "Suche mit den Pfeiltasten den richtigen Grund- und Aufriss zum gegebenen Frontalriss.";
    const std::string fr2 = "Suche mit den Pfeiltasten den richtigen Frontalriss zu den "
                            "vorgegebenen Grund-, Auf- und Kreuzrissen.";
    const std::string gr2 = "Suche mit den Pfeiltasten den richtigen Grund-, Auf- und "
                            "Kreuzriss zum gegebenen Frontalriss.";
    const auto g3 = [](int n) {
        const std::string m = std::to_string(n);
        return "Grundriss " + m + " identity 1, Aufriss " + m + " identity 2, Kreuzriss " + m +
               " identity 3";
    };

    return {
        {"TfrmKX1Fr/1", 1, "TfrmKX1Fr", 1, 23, "Frontalriss 23 identity 0",
         "Kubrix 1 (Frontalriss erkennen): Schwierigkeit 1", fr1},
        {"TfrmKX1Fr/2", 1, "TfrmKX1Fr", 2, 28, "Frontalriss 28 identity 0",
         "Kubrix 1 (Frontalriss erkennen): Schwierigkeit 2", fr1},
        {"TfrmKX1Gr/1", 1, "TfrmKX1Gr", 1, 23, "Aufriss 21 table 2, Grundriss 17 table 1",
         "Kubrix 1 (Grund- und Aufriss erkennen): Schwierigkeit 1", gr1},
        {"TfrmKX1Gr/2", 1, "TfrmKX1Gr", 2, 28, "Aufriss 24 table 2, Grundriss 25 table 1",
         "Kubrix 1 (Grund- und Aufriss erkennen): Schwierigkeit 2", gr1},
        {"TKX2FL", 2, "TKX2FL", 1, 15, "Frontalriss 15 identity 0",
         "Kubrix 2 (Frontalriss erkennen): Schwierigkeit 1", fr2},
        {"TKX2FS", 2, "TKX2FS", 2, 8, "Frontalriss 8 identity 0",
         "Kubrix 2 (Frontalriss erkennen): Schwierigkeit 2", fr2},
        {"TKX2GL", 2, "TKX2GL", 1, 15, g3(15),
         "Kubrix 2 (Grund-, Auf- und Kreuzriss erkennen): Schwierigkeit 1", gr2},
        {"TKX2GS", 2, "TKX2GS", 2, 8, g3(8),
         "Kubrix 2 (Grund-, Auf- und Kreuzriss erkennen): Schwierigkeit 2", gr2},
        {"TKX3FL", 3, "TKX3FL", 1, 11, "Frontalriss 11 identity 0",
         "Kubrix 3 (Frontalriss erkennen): Schwierigkeit 1",
         "Suche mit den Pfeiltasten den richtigen Frontalriss zum gegebenen Grund- und "
         "Aufriss."},
        {"TKX3FS", 3, "TKX3FS", 2, 12, "Frontalriss 12 identity 0",
         "Kubrix 3 (Frontalriss erkennen): Schwierigkeit 2",
         "Suche mit den Pfeiltasten den richtigen Frontalriss zum gegebenen Grund-, Auf- "
         "und Kreuzriss."},
        {"TKX3GL", 3, "TKX3GL", 1, 11, "Grundriss 11 identity 1, Aufriss 9 table 2",
         "Kubrix 3 (Grund- und Aufriss erkennen): Schwierigkeit 1", gr1},
        {"TKX3GS", 3, "TKX3GS", 2, 12,
         "Grundriss 9 table 1, Aufriss 9 table 2, Kreuzriss 12 identity 3",
         "Kubrix 3 (Grund-, Auf- und Kreuzriss erkennen): Schwierigkeit 2", gr2},
    };
}

class ConfigurationTest : public testing::TestWithParam<TPublishedRow> {};

TEST_P(ConfigurationTest, AsPublished) {
    const TPublishedRow& row = GetParam();
    const TExerciseConfig* config =
        kubrix::test::FindExercise(row.Program, row.WindowClass, row.Difficulty);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Program, row.Program);
    EXPECT_EQ(config->Difficulty, row.Difficulty);
    EXPECT_EQ(config->BodyCount, row.Bodies);
    EXPECT_EQ(Strips(*config), row.Strips);
    EXPECT_EQ(config->Caption, row.Caption);
    EXPECT_EQ(config->Text1, row.Text1);
    EXPECT_EQ(config->Text2, "Bestätige die gefundene Lösung mit der Ok-Taste.");
    for (const TSelector& strip : config->Selectors) {
        EXPECT_EQ(strip.DrawAvoid,
                  row.Program == 1 ? TDrawAvoid::CorrectIndex : TDrawAvoid::BodyNumber)
            << ViewKindLabel(strip.ViewKind);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ConfigurationTest, testing::ValuesIn(PublishedRows()), TRowName{});

TEST(AllExercises, EveryShippedConfigIsSoundAndFound) {
    const auto all = kubrix::test::AllExercises();
    EXPECT_EQ(all.size(), size_t(12));
    for (const TExerciseConfig* config : all) {
        SCOPED_TRACE(Name(*config));
        EXPECT_EQ(ValidateConfig(*config), std::vector<std::string>{});
        EXPECT_EQ(
            kubrix::test::FindExercise(config->Program, config->WindowClass, config->Difficulty),
            config);
    }
    EXPECT_EQ(FindKubrix1Exercise("TfrmKX1Fr", 3), nullptr);
    EXPECT_EQ(FindKubrix2Exercise("TKX3GL"), nullptr);
    EXPECT_EQ(FindKubrix3Exercise(""), nullptr);
}

struct TConfigRow {
    std::string Name;
    const TExerciseConfig* Config;

    friend void PrintTo(const TConfigRow& row, std::ostream* os) { *os << row.Name; }
};

std::vector<TConfigRow> EveryConfig() {
    std::vector<TConfigRow> rows;
    for (const TExerciseConfig* config : kubrix::test::AllExercises()) {
        rows.push_back({Name(*config), config});
    }
    return rows;
}

class EveryConfigTest : public testing::TestWithParam<TConfigRow> {};

// Checks a fresh draw by Start or Next.
void CheckFreshDraws(const TExerciseState& state) {
    const TExerciseConfig& config = state.Config();
    const int body = state.CurrentBody();
    ASSERT_TRUE(body >= 1 && body <= config.BodyCount) << "body " << body;
    for (size_t s = 0; s < config.Selectors.size(); ++s) {
        const int candidate = state.Candidate(int(s));
        ASSERT_TRUE(candidate >= 1 && candidate <= config.Selectors[s].CandidateCount)
            << "body " << body << ", strip " << s + 1 << " starts on " << candidate;
        ASSERT_NE(candidate, Avoided(config, s, body))
            << "body " << body << ", strip " << s + 1 << " starts on " << candidate;
    }
}

// Plays many Starts and Nexts on the configuration and checks every fresh draw.
TEST_P(EveryConfigTest, NoStripStartsOnItsAvoidedValue) {
    const TExerciseConfig& config = *GetParam().Config;
    TMersenneRandom random(1234);
    TExerciseState state(random);
    for (int opening = 0; opening < 200; ++opening) {
        state.Start(config);
        ASSERT_NO_FATAL_FAILURE(CheckFreshDraws(state));
        for (int next = 0; next < 20; ++next) {
            const int previous = state.CurrentBody();
            ASSERT_TRUE(StepTo(state, RightAnswer(state)));
            ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Right));
            ASSERT_TRUE(state.Next());
            ASSERT_NE(state.CurrentBody(), previous);
            ASSERT_NO_FATAL_FAILURE(CheckFreshDraws(state));
        }
    }
}

TEST_P(EveryConfigTest, EveryStripWrapsAtBothEnds) {
    const TExerciseConfig& config = *GetParam().Config;
    TMersenneRandom random(5);
    TExerciseState state(random);
    state.Start(config);
    for (int s = 0; s < state.StripCount(); ++s) {
        SCOPED_TRACE("strip " + std::to_string(s + 1));
        const int m = config.Selectors[size_t(s)].CandidateCount;
        ASSERT_TRUE(StepTo(state, s, 1));
        ASSERT_TRUE(state.Step(s, TDirection::Left));
        EXPECT_EQ(state.Candidate(s), m);
        ASSERT_TRUE(state.Step(s, TDirection::Right));
        EXPECT_EQ(state.Candidate(s), 1);
    }
}

// For each strip in turn: every other strip right and this one a step off is wrong; one
// step back makes it right.
TEST_P(EveryConfigTest, AllStripsButOneRightIsWrong) {
    const TExerciseConfig& config = *GetParam().Config;
    TMersenneRandom random(77);
    TExerciseState state(random);
    state.Start(config);
    for (int s = 0; s < state.StripCount(); ++s) {
        SCOPED_TRACE("strip " + std::to_string(s + 1));
        auto answer = RightAnswer(state);
        const int m = config.Selectors[size_t(s)].CandidateCount;
        answer[size_t(s)] = answer[size_t(s)] % m + 1;
        ASSERT_TRUE(StepTo(state, answer));
        ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Wrong));
        EXPECT_FALSE(state.OkEnabled());
        ASSERT_TRUE(state.Step(s, TDirection::Left));
        ASSERT_EQ(state.Confirm(), std::optional(TVerdict::Right));
        ASSERT_TRUE(state.Next());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, EveryConfigTest, testing::ValuesIn(EveryConfig()), TRowName{});

} // namespace
