#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>

namespace kubrix {

// Source of uniform draws; the program has one, tests inject their own.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // Uniform integer in 1..n (n >= 1), without modulo bias.
    virtual int Draw(int n) = 0;
};

// Uniform integer in 1..n from a source of raw 32-bit words. Words from the incomplete block
// at the top of the 32-bit range are thrown away, so every result is equally likely and the
// results depend on the words alone, not on a standard library's distribution classes.
template <class TNextWord> int DrawUniform(TNextWord&& nextWord, int n) {
    if (n < 1) {
        throw std::invalid_argument("DrawUniform needs n >= 1");
    }
    constexpr std::uint64_t words = std::uint64_t{1} << 32;
    const auto range = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = words - words % range;
    for (;;) {
        const std::uint64_t word = static_cast<std::uint32_t>(nextWord());
        if (word < limit) {
            return static_cast<int>(word % range) + 1;
        }
    }
}

// Mersenne twister (std::mt19937): its words are fixed by the standard, so one seed gives the
// same draws everywhere.
class TMersenneRandom final : public IRandomSource {
public:
    explicit TMersenneRandom(std::uint32_t seed) : engine_(seed) {}
    int Draw(int n) override {
        return DrawUniform([this] { return engine_(); }, n);
    }

private:
    std::mt19937 engine_;
};

// The program-wide generator, seeded once from the clock on first use.
IRandomSource& ProgramRandom();

} // namespace kubrix
