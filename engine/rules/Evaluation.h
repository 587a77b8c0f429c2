#pragma once

#include <cstdint>
#include <string>

namespace kubrix {

// Per cent of right answers as the evaluation shows it: quotient and product rounded to a
// 64-bit significand, then to the nearest whole number, a half to even. total > 0.
int PercentRight(std::uint16_t correct, std::uint16_t total);

std::string BodiesText(std::uint16_t bodiesUsed);                       // lblAnzahl
std::string RightFractionText(std::uint16_t correct, std::uint16_t total); // pRichtig
std::string WrongFractionText(std::uint16_t correct, std::uint16_t total); // pFalsch

} // namespace kubrix
