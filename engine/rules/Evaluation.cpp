#include "engine/rules/Evaluation.h"

namespace kubrix {

namespace {

// The evaluation once computed the percentage in 80-bit extended floating point, and the
// percentages pupils know depend on its roundings (59 of 200 gives 29, not 30). long double
// is that format on some compilers only, so the same steps are done here in integers.

constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;

// Significand / 2^Exponent, the significand normalised to its top bit.
struct TExtended {
    std::uint64_t Significand;
    int Exponent;
};

// Rounds up when the dropped part is above a half, or exactly a half and the kept part odd;
// a carry out of the top bit renormalises.
TExtended RoundUpIf(bool up, TExtended value) {
    if (!up) {
        return value;
    }
    if (value.Significand == ~std::uint64_t{0}) {
        return {TopBit, value.Exponent - 1};
    }
    return {value.Significand + 1, value.Exponent};
}

bool RoundsUp(bool aboveHalf, bool exactlyHalf, std::uint64_t kept) {
    return aboveHalf || (exactlyHalf && (kept & 1) != 0);
}

// numerator / denominator by binary long division; numerator > 0, both below 2^32.
TExtended Divide(std::uint64_t numerator, std::uint64_t denominator) {
    std::uint64_t significand = numerator / denominator;
    std::uint64_t remainder = numerator % denominator;
    int exponent = 0;
    while (significand < TopBit) {
        remainder <<= 1;
        significand <<= 1;
        if (remainder >= denominator) {
            remainder -= denominator;
            significand |= 1;
        }
        ++exponent;
    }
    const std::uint64_t twice = remainder << 1;
    return RoundUpIf(RoundsUp(twice > denominator, twice == denominator, significand),
                     {significand, exponent});
}

// value * factor with factor below 2^32, the 96-bit product rounded back to 64 bits.
TExtended Multiply(TExtended value, std::uint32_t factor) {
    const std::uint64_t low = (value.Significand & 0xFFFFFFFFu) * factor;
    const std::uint64_t high = (value.Significand >> 32) * factor;
    std::uint64_t productLow = low + (high << 32);
    std::uint64_t productHigh = (high >> 32) + (productLow < low ? 1 : 0);

    int shift = 0;
    while ((productHigh >> shift) != 0) {
        ++shift;
    }
    if (shift == 0) {
        return {productLow, value.Exponent};
    }
    const std::uint64_t kept = (productHigh << (64 - shift)) | (productLow >> shift);
    const std::uint64_t dropped = productLow & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return RoundUpIf(RoundsUp(dropped > half, dropped == half, kept),
                     {kept, value.Exponent - shift});
}

// The nearest whole number, a half to even; value below 2^63.
std::uint64_t RoundToInteger(TExtended value) {
    const int e = value.Exponent;
    if (e <= 0) {
        return value.Significand << -e;
    }
    if (e > 64) { // below one half
        return 0;
    }
    if (e == 64) { // in [1/2, 1)
        return value.Significand == TopBit ? 0 : 1;
    }
    const std::uint64_t whole = value.Significand >> e;
    const std::uint64_t fraction = value.Significand & ((std::uint64_t{1} << e) - 1);
    const std::uint64_t half = std::uint64_t{1} << (e - 1);
    return whole + (RoundsUp(fraction > half, fraction == half, whole) ? 1 : 0);
}

std::string Fraction(int numerator, std::uint16_t denominator) {
    return std::to_string(numerator) + " / " + std::to_string(denominator);
}

} // namespace

int PercentRight(std::uint16_t correct, std::uint16_t total) {
    if (correct == 0 || total == 0) {
        return 0;
    }
    return static_cast<int>(RoundToInteger(Multiply(Divide(correct, total), 100)));
}

std::string BodiesText(std::uint16_t bodiesUsed) {
    return "Es wurde(n) insgesamt " + std::to_string(bodiesUsed) + " Körper bearbeitet.";
}

std::string RightFractionText(std::uint16_t correct, std::uint16_t total) {
    return Fraction(correct, total);
}

std::string WrongFractionText(std::uint16_t correct, std::uint16_t total) {
    return Fraction(total - correct, total);
}

} // namespace kubrix
