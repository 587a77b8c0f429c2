// Nanoseconds per engine operation over the configurations of every program, beside the cost of
// one draw of the random source measured in the same run.
#include "engine/rules/ExerciseState.h"
#include "programs/Programs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace kubrix;

namespace {

constexpr int kRounds = 5; // the best round counts; the others absorb noise
volatile long long Sink = 0;

std::vector<const TExerciseConfig*> AllConfigs() {
    std::vector<const TExerciseConfig*> all;
    for (const TProgram& program : Programs()) {
        for (const TExerciseConfig* config : Exercises(program.Description())) {
            all.push_back(config);
        }
    }
    return all;
}

// Best time per operation of `body`, which performs `operations` operations per call.
template <class TBody> double NanosPerOperation(long long operations, TBody&& body) {
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const auto stop = std::chrono::steady_clock::now();
        const double ns = std::chrono::duration<double, std::nano>(stop - start).count();
        best = std::min(best, ns / double(operations));
    }
    return best;
}

} // namespace

int main() {
    const auto configs = AllConfigs();
    TMersenneRandom random(2024);
    constexpr int kOperations = 2'000'000;

    const double draw = NanosPerOperation(kOperations, [&] {
        long long sum = 0;
        for (int i = 0; i < kOperations; ++i) {
            sum += random.Draw(8 + i % 21);
        }
        Sink = Sink + sum;
    });

    TExerciseState state(random);
    const double start = NanosPerOperation(kOperations, [&] {
        long long sum = 0;
        for (int i = 0; i < kOperations; ++i) {
            state.Start(*configs[size_t(i) % configs.size()]);
            sum += state.CurrentBody();
        }
        Sink = Sink + sum;
    });

    // Steps over every strip of every config, both directions; a step never draws.
    const double step = NanosPerOperation(kOperations, [&] {
        long long sum = 0;
        const int perConfig = kOperations / int(configs.size());
        for (const TExerciseConfig* config : configs) {
            state.Start(*config);
            const int strips = state.StripCount();
            for (int i = 0; i < perConfig; ++i) {
                const auto direction = (i / strips) % 3 == 0 ? TDirection::Left : TDirection::Right;
                sum += state.Step(i % strips, direction);
            }
        }
        Sink = Sink + sum;
    });

    // One Confirm on each of many started states; the Steps that re-enable "OK" run untimed.
    constexpr int kStates = 1200;
    constexpr int kPasses = 500;
    std::vector<TExerciseState> states(kStates, TExerciseState(random));
    for (int i = 0; i < kStates; ++i) {
        states[size_t(i)].Start(*configs[size_t(i) % configs.size()]);
    }
    double confirmNs = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        double total = 0;
        for (int pass = 0; pass < kPasses; ++pass) {
            long long sum = 0;
            const auto t0 = std::chrono::steady_clock::now();
            for (TExerciseState& s : states) {
                sum += s.Confirm().has_value();
            }
            const auto t1 = std::chrono::steady_clock::now();
            total += std::chrono::duration<double, std::nano>(t1 - t0).count();
            Sink = Sink + sum;
            for (TExerciseState& s : states) {
                if (!s.Step(0, TDirection::Right)) { // solved: on to the next body
                    s.Next();
                }
            }
        }
        confirmNs = std::min(confirmNs, total / (double(kStates) * kPasses));
    }

    std::printf("operation      ns/op   x draw\n");
    std::printf("Draw (ref)  %8.1f   %6.2f\n", draw, 1.0);
    std::printf("Start       %8.1f   %6.2f\n", start, start / draw);
    std::printf("Step        %8.1f   %6.2f\n", step, step / draw);
    std::printf("Confirm     %8.1f   %6.2f\n", confirmNs, confirmNs / draw);
    return 0;
}
