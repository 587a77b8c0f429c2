#pragma once

namespace kubrix {

// Source of uniform draws; the program has one, tests inject their own.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // Uniform integer in 1..n (n >= 1), without modulo bias.
    virtual int Draw(int n) = 0;
};

// The program-wide generator, seeded once from the clock on first use.
IRandomSource& ProgramRandom();

} // namespace kubrix
