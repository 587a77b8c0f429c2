#include "drawing/geometry/Rational.h"

#include <limits>
#include <numeric>
#include <stdexcept>

namespace kubrix::drawing {

namespace {

using Int = std::int64_t;
constexpr Int kMax = std::numeric_limits<Int>::max();

// Portable checked arithmetic; the drawing code keeps far below these limits, so reaching one
// is a fault worth stopping for.
Int Checked(bool overflow, Int value) {
    if (overflow) {
        throw std::overflow_error("rational arithmetic overflow");
    }
    return value;
}

Int Mul(Int a, Int b) {
    if (a == 0 || b == 0) {
        return 0;
    }
    const bool overflow = a == std::numeric_limits<Int>::min() ||
                          b == std::numeric_limits<Int>::min() ||
                          (a > 0 ? a : -a) > kMax / (b > 0 ? b : -b);
    return Checked(overflow, a * b);
}

Int Add(Int a, Int b) {
    const bool overflow = (b > 0 && a > kMax - b) || (b < 0 && a < -kMax - b);
    return Checked(overflow, a + b);
}

} // namespace

Rational::Rational(std::int64_t num, std::int64_t den) {
    if (den == 0) {
        throw std::domain_error("rational with zero denominator");
    }
    if (den < 0) {
        num = Mul(num, -1);
        den = Mul(den, -1);
    }
    const Int g = std::gcd(num, den);
    num_ = num / g;
    den_ = den / g;
}

std::int64_t Rational::Floor() const {
    const Int q = num_ / den_;
    return (num_ % den_ != 0 && num_ < 0) ? q - 1 : q;
}

std::int64_t Rational::RoundHalfUp() const {
    return (*this + Rational(1, 2)).Floor();
}

Rational operator+(const Rational& a, const Rational& b) {
    if (a.den_ == b.den_) {
        return Rational(Add(a.num_, b.num_), a.den_);
    }
    const Int g = std::gcd(a.den_, b.den_);
    const Int bScale = a.den_ / g;
    return Rational(Add(Mul(a.num_, b.den_ / g), Mul(b.num_, bScale)), Mul(bScale, b.den_));
}

Rational operator-(const Rational& a, const Rational& b) {
    return a + (-b);
}

Rational operator*(const Rational& a, const Rational& b) {
    // Denominators are positive, so both gcds are too.
    const Int g1 = std::gcd(a.num_, b.den_);
    const Int g2 = std::gcd(b.num_, a.den_);
    return Rational(Mul(a.num_ / g1, b.num_ / g2), Mul(a.den_ / g2, b.den_ / g1));
}

Rational operator/(const Rational& a, const Rational& b) {
    if (b.num_ == 0) {
        throw std::domain_error("rational division by zero");
    }
    return a * Rational(b.den_, b.num_);
}

Rational Rational::operator-() const {
    Rational r;
    r.num_ = Mul(num_, -1);
    r.den_ = den_;
    return r;
}

bool operator<(const Rational& a, const Rational& b) {
    if (a.den_ == b.den_) {
        return a.num_ < b.num_;
    }
    return Mul(a.num_, b.den_) < Mul(b.num_, a.den_);
}

std::string Rational::ToString() const {
    return den_ == 1 ? std::to_string(num_) : std::to_string(num_) + "/" + std::to_string(den_);
}

Rational SimplestBetween(const Rational& a, const Rational& b) {
    if (!(a < b)) {
        throw std::invalid_argument("empty interval " + a.ToString() + " .. " + b.ToString());
    }
    const Int next = a.Floor() + 1;
    if (Rational(next) < b) {
        return next;
    }
    // Both ends lie in [floor(a), floor(a) + 1]: continue with the reciprocals of the fractional
    // parts, as in a continued fraction.
    const Rational base = a.Floor();
    const Rational low = a - base;
    const Rational high = b - base;
    const Rational inverse = low.Sign() == 0
                                 ? Rational((Rational(1) / high).Floor() + 1)
                                 : SimplestBetween(Rational(1) / high, Rational(1) / low);
    return base + Rational(1) / inverse;
}

} // namespace kubrix::drawing
