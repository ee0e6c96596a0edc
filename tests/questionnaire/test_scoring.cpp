/*
 * Checks JieGuoZDF, which turns a test's answers into a total, up to twelve sub-scores, a
 * '#'-joined score string and interpretation text. Parameterised cases answer every item alike to
 * pin each key's extremes, and hand-built answers check single items against the keys named in
 * their comments. Other cases cover keys read from the ScoringContext's item table, the normLevel
 * scan of 16PF norm strings and the 16PF stored text. Bad input raises AnswerError; a 16PF tester
 * without a known sex gets a message instead.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "interpret/SavedResult.h"
#include "questionnaire/Scoring.h"

namespace xj {
namespace {

// count answers, all set to the same 1-based option.
Answers all(int count, int option) { return Answers(size_t(count), option); }

// Fills sub-score slots in order and leaves the rest 0.
SubScores subs(std::initializer_list<int> values) {
    SubScores s{};
    size_t k = 0;
    for (int v : values) s[k++] = static_cast<Score>(v);
    return s;
}

ScoringResult score(std::string_view id, const Answers& answers, const ScoringContext& context = {}) {
    return JieGuoZDF(id, answers, context);
}

struct KeyCase {
    const char* id;
    int items;
    int option;  // every item answered with it
    int total;
    std::vector<int> subs;  // s1, s2, …
};

// Gives each parameterised case a readable name in gtest output.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.id << " all " << c.option; }

class UniformAnswers : public ::testing::TestWithParam<KeyCase> {};

TEST_P(UniformAnswers, GiveTheKeysExtremes) {
    const KeyCase& c = GetParam();
    ScoringResult result = score(c.id, all(c.items, c.option));
    EXPECT_EQ(result.scores.total, c.total);
    for (size_t k = 0; k < c.subs.size(); ++k) EXPECT_EQ(result.scores.s[k], c.subs[k]) << "s" << k + 1;
    // Slots past the listed sub-scores must be 0, up to twelve.
    for (size_t k = c.subs.size(); k < 12; ++k) EXPECT_EQ(result.scores.s[k], 0) << "s" << k + 1;
}

// Reversed keys show as swapped extremes: test208 all 5 gives 25 and all 1 gives 125, and test212
// all 1 gives -10 while all 3 gives 10, one point per item either way.
INSTANTIATE_TEST_SUITE_P(
    Keys, UniformAnswers,
    ::testing::Values(
        KeyCase{"test209", 15, 1, 15, {}}, KeyCase{"test209", 15, 3, 45, {}},
        KeyCase{"test303", 50, 1, 50, {}},  // odd items 2 each, even items 0
        KeyCase{"test208", 25, 5, 25, {}}, KeyCase{"test208", 25, 1, 125, {}},
        KeyCase{"test212", 10, 1, -10, {}}, KeyCase{"test212", 10, 3, 10, {}},
        KeyCase{"test305", 60, 3, 60, {}}, KeyCase{"test401", 20, 1, 0, {}},
        KeyCase{"test403", 30, 1, 60, {}}, KeyCase{"test403", 30, 5, -60, {}},
        KeyCase{"test402", 25, 1, 22, {}}, KeyCase{"test304", 20, 5, 60, {}},
        KeyCase{"test408", 8, 1, 14, {}}, KeyCase{"test409", 15, 1, 57, {}},
        KeyCase{"test601", 30, 5, 150, {}}, KeyCase{"test503", 17, 1, 25, {}},
        KeyCase{"test504", 26, 1, 26, {}}, KeyCase{"test602", 20, 1, 35, {}},
        KeyCase{"test205", 10, 1, -10, {}}, KeyCase{"test206", 53, 1, 53, {}},
        KeyCase{"test406", 20, 4, 56, {}}, KeyCase{"test407", 13, 5, 49, {}},
        KeyCase{"test410", 20, 2, 0, {}}, KeyCase{"test405", 15, 1, 31, {}},
        KeyCase{"test412", 28, 1, 28, {7, 7, 7, 7}}, KeyCase{"test412", 28, 2, 0, {0, 0, 0, 0}},
        KeyCase{"test411", 18, 1, 18, {6, 6, 6}}, KeyCase{"test411", 18, 2, -18, {-6, -6, -6}},
        KeyCase{"test603", 70, 1, 360, {20, 20, 20, 20, 20, 20, 20}},
        KeyCase{"test603", 70, 4, 180, {10, 10, 10, 10, 10, 10, 10}},
        KeyCase{"test702", 60, 1, 0, {25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25}},
        KeyCase{"test702", 60, 2, 0, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
        KeyCase{"test605", 210, 3, 0, {150, 150, 150, 150, 150, 150, 150}},
        KeyCase{"test306", 60, 3, 0, {0, 0, 0, 0}}, KeyCase{"test306", 60, 1, 0, {30, 30, 30, 30}},
        KeyCase{"test604", 90, 1, 0, {12, 10, 9, 13, 10, 6, 7, 6, 10, 7}},
        KeyCase{"test604", 90, 5, 0, {60, 50, 45, 65, 50, 30, 35, 30, 50, 35}},
        KeyCase{"test101", 50, 1, 0, {15, 18, 15, 18}},
        KeyCase{"test101", 50, 3, 0, {29, 38, 37, 30}},
        KeyCase{"test201", 50, 1, 0, {8, 7, 6, 6, 7, 10, 6}},
        KeyCase{"test201", 50, 2, 0, {0, 0, 0, 0, 0, 0, 0}},
        KeyCase{"test701", 52, 1, 20, {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20}},
        KeyCase{"test404", 24, 3, 72, {18, 18, 18, 18}},
        KeyCase{"test404", 24, 1, 72, {18, 18, 18, 18}}));

TEST(Keys, MixedAnswersWorkedOutByHand) {
    // test402: the keyed answers everywhere give the top, their opposites nothing.
    Answers keyed = all(25, 1);
    // Items 9, 21 and 23 are keyed the other way.
    for (int item : {9, 21, 23}) keyed[size_t(item - 1)] = 2;
    EXPECT_EQ(score("test402", keyed).scores.total, 25);
    Answers opposite = all(25, 2);
    for (int item : {9, 21, 23}) opposite[size_t(item - 1)] = 1;
    EXPECT_EQ(score("test402", opposite).scores.total, 0);

    // test408 item 1 (key 2315): option 3 scores 1, option 4 scores 5.
    Answers jealousy = all(8, 1);  // 2+2+1+2+2+1+3+1 = 14
    jealousy[0] = 3;
    EXPECT_EQ(score("test408", jealousy).scores.total, 13);
    jealousy[0] = 4;
    EXPECT_EQ(score("test408", jealousy).scores.total, 17);

    // test503 item 4 (key 0321): option 1 scores 0; option 2 scores 3.
    Answers love = all(17, 1);
    EXPECT_EQ(score("test503", love).scores.total, 25);
    love[3] = 2;
    // 25 − 0 + 3 = 28.
    EXPECT_EQ(score("test503", love).scores.total, 28);

    // test603: the top answer on the seventh scale only counts in s7, not in the total.
    Answers symptoms = all(70, 2);
    // Items 7, 14, …, 70 are the ten items of the seventh scale, 2 points each, so s7 is 20.
    for (int item = 7; item <= 70; item += 7) symptoms[size_t(item - 1)] = 1;
    auto result = score("test603", symptoms);
    EXPECT_EQ(result.scores.s[6], 20);
    EXPECT_EQ(result.scores.total, 0);

    // test404: a1 = 5 lowers s1 by 2 from its middle, a8 = 5 raises s2 by 2.
    Answers fear = all(24, 3);
    // All 3 gives each scale its middle of 18 and a total of 72; item 1 at 5 drops s1 to 16, item
    // 8 at 5 lifts s2 to 20 and the total returns to 72.
    fear[0] = 5;
    result = score("test404", fear);
    EXPECT_EQ(result.scores.s[0], 16);
    EXPECT_EQ(result.scores.total, 70);
    fear[7] = 5;
    result = score("test404", fear);
    EXPECT_EQ(result.scores.s[1], 20);
    EXPECT_EQ(result.scores.total, 72);

    // test101: reversed item 29 answered 完全符合 counts 3 in 冒险性.
    Answers creativity = all(50, 2);
    creativity[28] = 1;
    EXPECT_EQ(score("test101", creativity).scores.s[0], 22 + 1);
}

TEST(Keys, KeyTextsFromTheItemTable) {
    ScoringContext context;
    // A key text gives the points for option n as its n-th character, so option 2 scores 2 on
    // "123".
    context.itemKeys.assign(40, "123");
    context.itemKeys[0] = "3x1";  // a non-digit counts 0
    Answers answers = all(40, 2);
    // 39 items at 2 plus the first item at 0 is 78.
    EXPECT_EQ(score("test606", answers, context).scores.total, 39 * 2 + 0);
    context.itemKeys[1] = "1";  // too short for option 2
    EXPECT_EQ(score("test606", answers, context).scores.total, 38 * 2);
}

TEST(ScoreText, LayoutsPerTest) {
    Answers relations = all(28, 2);
    // 12 in total with sub-scores 3, 4, 2, 3.
    for (int item : {1, 5, 9, 2, 6, 10, 14, 3, 7, 4, 8, 12}) relations[size_t(item - 1)] = 1;
    // The total comes first, then ten sub-score slots, eleven fields in all.
    EXPECT_EQ(score("test412", relations).scoreString, "12#3#4#2#3#0#0#0#0#0#0");

    Answers goals = all(10, 2);
    for (int item : {1, 2, 3, 4}) goals[size_t(item - 1)] = 1;
    // Option 1 scores −1 and option 2 scores 0, so four items give −4.
    EXPECT_EQ(score("test212", goals).scoreString, "-4#0#0#0#0#0#0#0#0#0#0");

    // These two tests write twelve sub-scores after the total, thirteen fields.
    EXPECT_EQ(score("test702", all(60, 1)).scoreString, "0#25#25#25#25#25#25#25#25#25#25#25#25");
    EXPECT_EQ(score("test701", all(52, 5)).scoreString, "4#4#4#4#4#4#4#4#4#4#4#4#4");
}

TEST(ScoreText, StabilityScalesAreStoredInTenths) {
    // Build answers that give the scale points 185, 150, 300, 0, 45, 120, 95.
    const int targets[7] = {185, 150, 300, 0, 45, 120, 95};
    ScoringResult keyedEverywhere = score("test605", all(210, 1));
    Answers answers(210);
    int used[7] = {};
    for (int item = 1; item <= 210; ++item) {
        const int scale = (item - 1) % 7;
        const auto key = itemKey("test605", item, {});
        ASSERT_TRUE(key);
        // points is indexed by option, so points[1] is option 1's value and 10 marks it as keyed.
        const int keyedOption = key->points[1] == 10 ? 1 : 2;
        const int left = targets[scale] - used[scale];
        int option = keyedOption == 1 ? 2 : 1;  // wrong: 0 points
        // Greedy fill: the keyed option adds 10, option 3 adds 5 and the wrong option adds 0 until
        // the scale's target is met.
        if (left >= 10) option = keyedOption;
        else if (left >= 5) option = 3;
        used[scale] += key->points[option];
        answers[size_t(item - 1)] = option;
    }
    auto result = score("test605", answers);
    // Scale points are stored divided by 10 and truncated: 185 → 18, 45 → 4, 95 → 9.
    EXPECT_EQ(result.scoreString, "0#18#15#30#0#4#12#9#0#0#0");
    EXPECT_EQ(result.text, "");
    (void)keyedEverywhere;
}

TEST(Scoring, StabilityAnsweredByItsKeyGivesTheTop) {
    Answers answers(210);
    for (int item = 1; item <= 210; ++item)
        answers[size_t(item - 1)] = itemKey("test605", item, {})->points[1] == 10 ? 1 : 2;
    auto result = score("test605", answers);
    // 30 items per scale at 10 points each is 300.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(result.scores.s[size_t(k)], 300);
}

TEST(Scoring, TextIsTheInterpretationOfTheSlots) {
    auto result = score("test411", all(18, 1));
    // The text is InterpretScores on the test id, item count and sub-scores, and scoring twice
    // gives the same result.
    EXPECT_EQ(result.text, InterpretScores("test411", 18, subs({6, 6, 6})));
    auto again = score("test411", all(18, 1));
    EXPECT_EQ(again.text, result.text);
    EXPECT_EQ(again.scoreString, result.scoreString);
    EXPECT_EQ(score("test701", all(52, 1)).text, "");
}

TEST(Scoring, UnknownTestScoresNothing) {
    // An unknown id scores nothing: empty text and eleven zero fields.
    auto result = score("test999", {1, 2, 3});
    EXPECT_EQ(result.text, "");
    EXPECT_EQ(result.scoreString, "0#0#0#0#0#0#0#0#0#0#0");
}

TEST(Scoring, AnswersThatCannotBelongToTheTestAreRefused) {
    // A wrong item count, an option above the test's three and option 0 are refused, while test304
    // accepts option 5.
    EXPECT_THROW(score("test209", all(14, 1)), AnswerError);
    EXPECT_THROW(score("test209", all(15, 4)), AnswerError);
    EXPECT_THROW(score("test209", all(15, 0)), AnswerError);
    EXPECT_NO_THROW(score("test304", all(20, 5)));
}

// ---------------------------------------------------------------------------------------------
// 16PF

struct LevelCase {
    int raw;
    const char* ranges;
    std::optional<int> level;
};

class NormScan : public ::testing::TestWithParam<LevelCase> {};

TEST_P(NormScan, CountsTheHashesPassed) {
    // Levels are separated by '#'; the level is one more than the number of '#' passed before raw
    // matches, so in "0123#45#6#78" raw 4 is level 2 and raw 9 matches nothing.
    EXPECT_EQ(normLevel(GetParam().raw, GetParam().ranges), GetParam().level)
        << GetParam().raw << " in " << GetParam().ranges;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NormScan,
    ::testing::Values(LevelCase{0, "0123#45#6#78", 1}, LevelCase{3, "0123#45#6#78", 1},
                      LevelCase{4, "0123#45#6#78", 2}, LevelCase{6, "0123#45#6#78", 3},
                      LevelCase{8, "0123#45#6#78", 4}, LevelCase{9, "0123#45#6#78", std::nullopt},
                      // A one-digit score matches the first digit of an earlier two-digit entry.
                      LevelCase{1, "9 10#11 12", 1}, LevelCase{11, "9 10#11 12", 2},
                      LevelCase{12, "9 10#11 12", 2}, LevelCase{13, "9 10#11 12", std::nullopt},
                      // A lone space reads as 0, so a raw 0 matches the first space.
                      LevelCase{0, "5 6#0", 1}, LevelCase{12, " 12#", 1},
                      LevelCase{5, "", std::nullopt}));

ScoringContext sixteenContext(std::string sex) {
    ScoringContext context;
    // Each key "012" makes option n score n − 1.
    context.itemKeys.assign(187, "012");
    context.userName = "小明";
    context.sex = std::move(sex);
    context.age = 15;
    for (const char* factor : k16pfFactors)
        context.norms16pfMale.push_back({factor, "0 1 2 3 4 5#6 7 8 9 10#11 12 13#14 15 16 17 18 19 20 21 22 23 24 25 26"});
    context.norms16pfFemale = context.norms16pfMale;
    return context;
}

std::vector<std::string> fields(const std::string& text) { return resultFields(text); }

TEST(SixteenFactors, StoredTextHoldsTesterRawAndStandardScores) {
    ScoringContext context = sixteenContext("男");
    auto result = score("test301", all(187, 3), context);
    ASSERT_TRUE(result.scoreString);
    auto parts = fields(*result.scoreString);
    // Name, sex and age, then 16 raw scores, then 16 standard scores: 3 + 16 + 16 = 35.
    ASSERT_EQ(parts.size(), 35u);
    EXPECT_EQ(parts[0], "小明");
    EXPECT_EQ(parts[1], "男");
    EXPECT_EQ(parts[2], "15");
    EXPECT_EQ(parts[3], "20");  // A: 10 items × 2
    EXPECT_EQ(parts[4], "26");  // B: 13 items × 2
    EXPECT_EQ(parts[19], "4");  // A: 20 after the third "#"
    EXPECT_EQ(parts[20], "4");  // B: 26 after the third "#"
    EXPECT_EQ(result.text, "");
    EXPECT_FALSE(result.message);
}

TEST(SixteenFactors, ItemsOutsideEveryFactorChangeNothing) {
    ScoringContext context = sixteenContext("女");
    Answers answers = all(187, 2);
    auto first = score("test301", answers, context);
    // Items 1, 2 and 187 are outside every factor.
    answers[0] = answers[1] = answers[186] = 3;
    EXPECT_EQ(score("test301", answers, context).scoreString, first.scoreString);
}

TEST(SixteenFactors, NormRowsMatchTrimmedAndLaterRowsWin) {
    ScoringContext context = sixteenContext("男");
    // Factor names are trimmed, so " A " matches A, and the row for "ZZ" matches no factor.
    context.norms16pfMale = {{" A ", "13#20"}, {"A", "20"}, {"ZZ", "20"}};
    auto parts = fields(*score("test301", all(187, 3), context).scoreString);
    EXPECT_EQ(parts[19], "1");  // the second row also matches 20, at level 1
    EXPECT_EQ(parts[20], "");   // B has no row: empty field
}

TEST(SixteenFactors, UnknownSexStopsWithAMessageAndNoText) {
    for (const char* sex : {"", "其他"}) {
        auto result = score("test301", all(187, 1), sixteenContext(sex));
        // Both an empty and an unrecognised sex stop scoring, with no score string and no text.
        EXPECT_EQ(result.message, "用户信息错误，终止计分。");
        EXPECT_FALSE(result.scoreString);
        EXPECT_EQ(result.text, "");
    }
}

}  // namespace
}  // namespace xj
