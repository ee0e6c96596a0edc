#pragma once

#include <array>
#include <string>

#include "interpret/InterpretScores.h"

namespace xj {

// The 16PF second-order scores from the sixteen standard scores (factor order A, B, C, E, F, G,
// H, I, L, M, N, O, Q1, Q2, Q3, Q4). X1 … X4 are kept in tenths, Y1 … Y4 are whole numbers.
struct SecondOrderScores {
    std::array<int, 4> xTenths{};
    std::array<int, 4> y{};
};

SecondOrderScores secondOrderScores(const std::array<Score, 16>& standard);

// "X1=5.3" … "Y4=21", in the order X1, X2, X3, X4, Y1, Y2, Y3, Y4.
std::array<std::string, 8> secondOrderLabels(const SecondOrderScores& scores);

}  // namespace xj
