#pragma once

#include <cstdint>
#include <string>

namespace kubrix::drawing {

// An exact fraction in lowest terms with a positive denominator. All drawing geometry lives on
// a grid, so every split point is rational and no epsilon is ever needed. Arithmetic throws
// std::overflow_error rather than wrapping silently.
class TRational {
public:
    constexpr TRational() = default;
    constexpr TRational(std::int64_t value) : num_(value) {}
    TRational(std::int64_t num, std::int64_t den);

    std::int64_t Num() const { return num_; }
    std::int64_t Den() const { return den_; }
    bool IsInteger() const { return den_ == 1; }
    int Sign() const { return (num_ > 0) - (num_ < 0); }

    std::int64_t Floor() const;
    // Nearest integer, exact halves rounded up (toward +infinity).
    std::int64_t RoundHalfUp() const;

    friend TRational operator+(const TRational& a, const TRational& b);
    friend TRational operator-(const TRational& a, const TRational& b);
    friend TRational operator*(const TRational& a, const TRational& b);
    friend TRational operator/(const TRational& a, const TRational& b);
    TRational operator-() const;
    TRational& operator+=(const TRational& b) { return *this = *this + b; }
    TRational& operator-=(const TRational& b) { return *this = *this - b; }

    friend bool operator==(const TRational&, const TRational&) = default;
    friend bool operator<(const TRational& a, const TRational& b);
    friend bool operator>(const TRational& a, const TRational& b) { return b < a; }
    friend bool operator<=(const TRational& a, const TRational& b) { return !(b < a); }
    friend bool operator>=(const TRational& a, const TRational& b) { return !(a < b); }

    std::string ToString() const;

private:
    std::int64_t num_ = 0;
    std::int64_t den_ = 1;
};

// The fraction with the smallest denominator strictly between a < b. Picking it instead of the
// arithmetic mean keeps the numbers of repeated splitting small.
TRational SimplestBetween(const TRational& a, const TRational& b);

} // namespace kubrix::drawing
