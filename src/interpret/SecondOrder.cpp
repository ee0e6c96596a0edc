/*
 * Derives the eight 16PF second-order scores from the sixteen standard scores, and words them as
 * labels from what secondOrderScores returns.
 */
#include "interpret/SecondOrder.h"

#include "interpret/NumberText.h"

namespace xj {

SecondOrderScores secondOrderScores(const std::array<Score, 16>& standard) {
    // 16-bit sums, as the scores themselves are.
    const Score A = standard[0], B = standard[1], C = standard[2], E = standard[3],
                F = standard[4], G = standard[5], H = standard[6], I = standard[7],
                L = standard[8], M = standard[9], N = standard[10], O = standard[11],
                Q1 = standard[12], Q2 = standard[13], Q3 = standard[14], Q4 = standard[15];
    // Each sum goes through Score and back to int, so it keeps only what a Score can hold.
    auto s16 = [](int value) { return static_cast<int>(static_cast<Score>(value)); };
    SecondOrderScores scores;
    // The constants put X in tenths: with every factor at 5, X1 = 38 + 10 + 15 + 20 - 10 - 10 - 10
    // = 53, shown as 5.3.
    scores.xTenths = {s16(38 + 2 * L + 3 * O + 4 * Q4 - 2 * C - 2 * H - 2 * Q2),
                      s16(2 * A + 3 * E + 4 * F + 5 * H - 2 * Q2 - 11),
                      s16(77 + 2 * C + 2 * E + 2 * F + 2 * N - 4 * A - 6 * I - 2 * M),
                      s16(4 * E + 3 * M + 4 * Q1 + 4 * Q2 - 3 * A - 2 * G)};
    // Terms such as 11 - O count a factor reversed; with every factor at 5, Y1 = 5 + 5 + 6 + 6 =
    // 22.
    scores.y = {s16(C + F + (11 - O) + (11 - Q4)),
                s16(2 * C + 2 * G + 2 * Q3 + E + N + Q1 + Q2),
                s16(2 * (11 - Q3) + 2 * B + E + 2 * (11 - F) + H + 2 * I + M + (11 - N) + Q1 +
                    2 * Q2),
                s16(B + G + Q3 + (11 - F))};
    return scores;
}

std::array<std::string, 8> secondOrderLabels(const SecondOrderScores& scores) {
    std::array<std::string, 8> labels;
    for (int k = 0; k < 4; ++k) {
        // X goes through tenthsText, while Y prints as a plain integer.
        labels[size_t(k)] = "X" + std::to_string(k + 1) + "=" + tenthsText(scores.xTenths[size_t(k)]);
        labels[size_t(k + 4)] = "Y" + std::to_string(k + 1) + "=" + std::to_string(scores.y[size_t(k)]);
    }
    return labels;
}

}  // namespace xj
