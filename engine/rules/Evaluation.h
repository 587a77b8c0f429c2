#pragma once

#include <cstdint>
#include <string>

namespace kubrix {

// Per cent of right answers as the evaluation shows it: the quotient and the product with 100
// each rounded to a 64-bit significand (nearest, ties to even), then rounded to a whole number,
// a half to even. So 59 of 200 gives 29, where exact arithmetic would give 30. A total of 0
// gives 0.
int PercentRight(std::uint16_t correct, std::uint16_t total);

std::string BodiesText(std::uint16_t bodiesUsed);                          // lblAnzahl
std::string RightFractionText(std::uint16_t correct, std::uint16_t total); // pRichtig
std::string WrongFractionText(std::uint16_t correct, std::uint16_t total); // pFalsch

} // namespace kubrix
