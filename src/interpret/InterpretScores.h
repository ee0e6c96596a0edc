#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace xj {

using Score = std::int16_t;
// s1 … s12; slots a test does not use are 0.
using SubScores = std::array<Score, 12>;

// The result text of a questionnaire's scores: lines joined by CR LF, numbers in plain decimal.
// A pure function of its arguments; a test it does not word gives an empty text.
std::string InterpretScores(std::string_view testId, Score total, const SubScores& s);

}  // namespace xj
