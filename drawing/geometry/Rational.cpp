/*
 * Implements exact fractions whose results the two-argument constructor brings back to lowest
 * terms with a positive denominator. Equality compares the fields and ordering cross-multiplies,
 * so both depend on that form. Sums and products divide out common factors before multiplying, to
 * keep intermediate numbers small. SimplestBetween builds on these operators to pick a short
 * fraction inside an open interval.
 */
#include "drawing/geometry/Rational.h"

#include <limits>
#include <numeric>
#include <stdexcept>

namespace kubrix::drawing {

namespace {

using TInt = std::int64_t;
constexpr TInt kMax = std::numeric_limits<TInt>::max();

// Portable checked arithmetic; the drawing code keeps far below these limits, so reaching one
// is a fault worth stopping for.
TInt Checked(bool overflow, TInt value) {
    if (overflow) {
        throw std::overflow_error("rational arithmetic overflow");
    }
    return value;
}

TInt Mul(TInt a, TInt b) {
    if (a == 0 || b == 0) {
        return 0;
    }
    // The minimum value is ruled out first because its negation does not fit the type.
    const bool overflow = a == std::numeric_limits<TInt>::min() ||
                          b == std::numeric_limits<TInt>::min() ||
                          (a > 0 ? a : -a) > kMax / (b > 0 ? b : -b);
    return Checked(overflow, a * b);
}

TInt Add(TInt a, TInt b) {
    const bool overflow = (b > 0 && a > kMax - b) || (b < 0 && a < -kMax - b);
    return Checked(overflow, a + b);
}

} // namespace

TRational::TRational(std::int64_t num, std::int64_t den) {
    if (den == 0) {
        throw std::domain_error("rational with zero denominator");
    }
    if (den < 0) {
        num = Mul(num, -1);
        den = Mul(den, -1);
    }
    // For num = 0 the gcd is den, so zero is stored as 0/1. 6/-4 has become -6/4 above and ends as
    // -3/2.
    const TInt g = std::gcd(num, den);
    num_ = num / g;
    den_ = den / g;
}

std::int64_t TRational::Floor() const {
    // Integer division truncates toward zero: -7/2 gives -3 with a negative remainder, so one more
    // is taken off to reach -4.
    const TInt q = num_ / den_;
    return (num_ % den_ != 0 && num_ < 0) ? q - 1 : q;
}

std::int64_t TRational::RoundHalfUp() const {
    return (*this + TRational(1, 2)).Floor();
}

TRational operator+(const TRational& a, const TRational& b) {
    if (a.den_ == b.den_) {
        return TRational(Add(a.num_, b.num_), a.den_);
    }
    // 1/4 + 1/6 has g = 2 and becomes (1 * 3 + 1 * 2) / (2 * 6) = 5/12, without going through 24.
    const TInt g = std::gcd(a.den_, b.den_);
    const TInt bScale = a.den_ / g;
    return TRational(Add(Mul(a.num_, b.den_ / g), Mul(b.num_, bScale)), Mul(bScale, b.den_));
}

TRational operator-(const TRational& a, const TRational& b) {
    return a + (-b);
}

TRational operator*(const TRational& a, const TRational& b) {
    // Denominators are positive, so both gcds are too.
    const TInt g1 = std::gcd(a.num_, b.den_);
    const TInt g2 = std::gcd(b.num_, a.den_);
    return TRational(Mul(a.num_ / g1, b.num_ / g2), Mul(a.den_ / g2, b.den_ / g1));
}

TRational operator/(const TRational& a, const TRational& b) {
    if (b.num_ == 0) {
        throw std::domain_error("rational division by zero");
    }
    return a * TRational(b.den_, b.num_);
}

TRational TRational::operator-() const {
    TRational r;
    r.num_ = Mul(num_, -1);
    r.den_ = den_;
    return r;
}

bool operator<(const TRational& a, const TRational& b) {
    if (a.den_ == b.den_) {
        return a.num_ < b.num_;
    }
    return Mul(a.num_, b.den_) < Mul(b.num_, a.den_);
}

std::string TRational::ToString() const {
    return den_ == 1 ? std::to_string(num_) : std::to_string(num_) + "/" + std::to_string(den_);
}

TRational SimplestBetween(const TRational& a, const TRational& b) {
    if (!(a < b)) {
        throw std::invalid_argument("empty interval " + a.ToString() + " .. " + b.ToString());
    }
    const TInt next = a.Floor() + 1;
    if (TRational(next) < b) {
        return next;
    }
    // Both ends lie in [floor(a), floor(a) + 1]: continue with the reciprocals of the fractional
    // parts, as in a continued fraction.
    const TRational base = a.Floor();
    const TRational low = a - base;
    const TRational high = b - base;
    // Reciprocals swap the ends of the interval. When low is 0 it has no reciprocal, so the
    // smallest integer above 1 / high is taken. For 1/3 .. 1/2 the recursion gets 2 .. 3, finds
    // 5/2 there, and the result is 2/5.
    const TRational inverse = low.Sign() == 0
                                  ? TRational((TRational(1) / high).Floor() + 1)
                                  : SimplestBetween(TRational(1) / high, TRational(1) / low);
    return base + TRational(1) / inverse;
}

} // namespace kubrix::drawing
