/*
 * Checks the number helpers and the second-order profile labels, and checks that a saved result
 * string, read back, rewords to the same report text. tenthsText and fieldInteger are tested
 * against tables of input and expected output. secondOrderScores feeds secondOrderLabels, and
 * xugSort is checked for stable ascending order. The parameterised round trip scores generated
 * answers with JieGuoZDF and then passes the resulting score string to savedReportText.
 */
#include <gtest/gtest.h>

#include "interpret/NumberText.h"
#include "interpret/SavedResult.h"
#include "interpret/SecondOrder.h"
#include "interpret/XugSort.h"
#include "questionnaire/Scoring.h"

namespace xj {
namespace {

// tenthsText takes a count of tenths and writes the shortest decimal: 53 becomes "5.3", 60 drops
// the zero to "6", 4 loses its leading zero to ".4", and -3 becomes "-.3".
TEST(NumberText, TenthsAreWrittenWithoutSpareDigits) {
    const std::pair<int, const char*> cases[] = {{53, "5.3"}, {60, "6"}, {4, ".4"},  {-3, "-.3"},
                                                 {-53, "-5.3"}, {0, "0"}, {-20, "-2"}, {127, "12.7"}};
    for (auto [tenths, text] : cases) EXPECT_EQ(tenthsText(tenths), text) << tenths;
}

TEST(NumberText, FieldsReadTheirLeadingNumberRoundedHalfToEven) {
    const std::pair<const char*, int> cases[] = {{"7", 7},   {" 12", 12}, {"", 0},   {"abc", 0},
                                                 {"2.5", 2}, {"3.5", 4},  {"-1.5", -2}, {"8x", 8}};
    for (auto [text, value] : cases) EXPECT_EQ(fieldInteger(text), value) << text;
}

// Builds a 16-factor sten profile with every factor set to the same value.
std::array<Score, 16> allStens(Score value) {
    std::array<Score, 16> stens;
    stens.fill(value);
    return stens;
}

// Each profile yields eight "name=value" labels; X values use the tenths format, so "X4=5" stands
// for 5.0.
TEST(SecondOrder, KnownProfiles) {
    using Labels = std::array<std::string, 8>;
    EXPECT_EQ(secondOrderLabels(secondOrderScores(allStens(5))),
              (Labels{"X1=5.3", "X2=4.9", "X3=5.7", "X4=5", "Y1=22", "Y2=50", "Y3=80", "Y4=21"}));
    EXPECT_EQ(secondOrderLabels(secondOrderScores(allStens(1))),
              (Labels{"X1=4.1", "X2=.1", "X3=7.3", "X4=1", "Y1=22", "Y2=10", "Y3=60", "Y4=13"}));
    auto stens = allStens(5);
    // Raising these four factors and lowering Q2 gives X2 a value of 12.7, so the label is not
    // held to the 1–10 sten range.
    for (int factor : {0, 3, 4, 6}) stens[size_t(factor)] = 10;  // A, E, F, H
    stens[13] = 1;                                                // Q2
    EXPECT_EQ(secondOrderLabels(secondOrderScores(stens))[1], "X2=12.7");
}

// xugSort returns entry indices ordered by ascending numeric value, with equal values kept in
// input order. For {"5","3","5","1"}: index 3 (value 1), then index 1 (value 3), then the two 5s
// at indices 0 and 2.
TEST(XugSort, AscendingWithTiesInListOrder) {
    EXPECT_EQ(xugSort({"5", "3", "5", "1"}), (std::vector<int>{3, 1, 0, 2}));
    EXPECT_EQ(xugSort(std::vector<std::string>(13, "12")),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // One value above twelve equal values moves to the end, and the other indices stay in order 1
    // to 12.
    std::vector<std::string> oneHigh(13, "4");
    oneHigh[0] = "20";
    auto order = xugSort(oneHigh);
    EXPECT_EQ(order.back(), 0);
    EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 3)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ((std::vector<int>(order.end() - 3, order.end())), (std::vector<int>{11, 12, 0}));
    // 2.5 rounds to 2, a tie kept in list order; 3.5 rounds up to 4.
    EXPECT_EQ(xugSort({"2.5", "2"}), (std::vector<int>{0, 1}));
    EXPECT_EQ(xugSort({"3.5", "3"}), (std::vector<int>{1, 0}));
}

// A saved result read back gives exactly the text the tester saw at the end of the test.
class SavedRoundTrip : public ::testing::TestWithParam<std::pair<const char*, int>> {};

// For each questionnaire, five answer sets are generated and scored without extra data. Each score
// string must then reword to the exact text the scoring produced.
TEST_P(SavedRoundTrip, RewordsTheSameText) {
    const auto [id, items] = GetParam();
    const int options = optionCount(id);
    for (int seed = 0; seed < 5; ++seed) {
        Answers answers;
        // The modulo keeps every answer within 1..options. For example, with 3 options, i = 6 and
        // seed = 1: 42 + 3 + 1 = 46, 46 % 3 = 1, so the answer is 2.
        for (int i = 0; i < items; ++i) answers.push_back((i * 7 + seed * 3 + i / 5) % options + 1);
        ScoringResult result = JieGuoZDF(id, answers, {});
        ASSERT_TRUE(result.scoreString);
        EXPECT_EQ(savedReportText(id, *result.scoreString), result.text) << *result.scoreString;
    }
}

// Each pair is a questionnaire id and the number of answers generated for it.
INSTANTIATE_TEST_SUITE_P(
    Questionnaires, SavedRoundTrip,
    ::testing::Values(std::pair{"test101", 50}, std::pair{"test201", 50}, std::pair{"test205", 10},
                      std::pair{"test206", 53}, std::pair{"test208", 25}, std::pair{"test209", 15},
                      std::pair{"test212", 10}, std::pair{"test303", 50}, std::pair{"test304", 20},
                      std::pair{"test305", 60}, std::pair{"test306", 60}, std::pair{"test401", 20},
                      std::pair{"test402", 25}, std::pair{"test403", 30}, std::pair{"test404", 24},
                      std::pair{"test405", 15}, std::pair{"test406", 20}, std::pair{"test407", 13},
                      std::pair{"test408", 8}, std::pair{"test409", 15}, std::pair{"test410", 20},
                      std::pair{"test411", 18}, std::pair{"test412", 28}, std::pair{"test503", 17},
                      std::pair{"test504", 26}, std::pair{"test601", 30}, std::pair{"test602", 20},
                      std::pair{"test603", 70}, std::pair{"test604", 90}, std::pair{"test702", 60}));

// For test102 the saved string is '#'-separated: its fourth field (20) becomes the age in slot 0
// and its last field (105) becomes the total. For test209 the saved string is the total alone.
TEST(SavedResult, IntelligenceFieldsAndShortTexts) {
    SubScores age20{};
    age20[0] = 20;
    EXPECT_EQ(savedReportText("test102", "0#小明#男#20#105"), InterpretScores("test102", 105, age20));
    EXPECT_EQ(savedReportText("test209", "23"), InterpretScores("test209", 23, {}));
}

}  // namespace
}  // namespace xj
