/*
 * Tests the report wording. Three level helpers (FactorLevel, RelationLevel and TemperamentType)
 * are tested first. InterpretScores is then tested for each questionnaire id against its full
 * expected text, and interpretReport is checked to give nullopt for ids it does not handle.
 * Reports join lines with "\r\n", and splitLines lets single lines be checked by position.
 * Parameterised suites probe every band edge, just inside and just outside.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "interpret/InterpretScores.h"
#include "interpret/ReportTexts.h"

namespace xj {
namespace {

// Fills the leading slots in list order and leaves the rest zero. The list must not be longer than
// SubScores.
SubScores subScores(std::initializer_list<int> values) {
    SubScores s{};
    std::size_t i = 0;
    for (int value : values) s[i++] = static_cast<Score>(value);
    return s;
}

// Splits only on "\r\n", so a lone "\n" stays inside a line. Text ending in "\r\n" gives a final
// empty string, which counts in the line totals: "a\r\nb\r\n" gives {"a", "b", ""}.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        // Skips both separator characters so that the next search starts after them.
        start = at + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// ---- FactorLevel ----------------------------------------------------------------------------

struct FactorLevelCase {
    int level;
    std::string_view expected;
};

class FactorLevelTest : public testing::TestWithParam<FactorLevelCase> {};

// Levels 1 to 20 give "(N分) " followed by a word. Levels 1 to 4 each have their own word, and 5 to
// 20 share the top word. Zero, negatives and 21 give an empty string.
TEST_P(FactorLevelTest, WordsLevelWithItsSuffix) {
    EXPECT_EQ(FactorLevel(static_cast<Score>(GetParam().level)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryEdge, FactorLevelTest,
    testing::Values(FactorLevelCase{-1, ""}, FactorLevelCase{0, ""}, FactorLevelCase{1, "(1分) 低"},
                    FactorLevelCase{2, "(2分) 稍低"}, FactorLevelCase{3, "(3分) 一般"},
                    FactorLevelCase{4, "(4分) 稍高"}, FactorLevelCase{5, "(5分) 高"},
                    FactorLevelCase{7, "(7分) 高"}, FactorLevelCase{20, "(20分) 高"},
                    FactorLevelCase{21, ""}));

// ---- RelationLevel --------------------------------------------------------------------------

struct RelationLevelCase {
    std::string_view key;
    int score;
    std::string_view expected;
};

class RelationLevelTest : public testing::TestWithParam<RelationLevelCase> {};

// The key picks the banding. Scores 4..6 are the top band and -6..-4 the bottom band, and a2 and
// a3 move 3 up into the top band. Scores beyond ±6 and any other key give an empty string.
TEST_P(RelationLevelTest, WordsDegreeOfAspect) {
    EXPECT_EQ(RelationLevel(GetParam().key, static_cast<Score>(GetParam().score)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryEdge, RelationLevelTest,
    testing::Values(
        // "a1" puts 3 among the moderate scores.
        RelationLevelCase{"a1", 7, ""}, RelationLevelCase{"a1", 6, "较严重。"},
        RelationLevelCase{"a1", 4, "较严重。"}, RelationLevelCase{"a1", 3, "中等。"},
        RelationLevelCase{"a1", -3, "中等。"}, RelationLevelCase{"a1", -4, "较轻微。"},
        RelationLevelCase{"a1", -6, "较轻微。"}, RelationLevelCase{"a1", -7, ""},
        // "a2" and "a3" count 3 as serious.
        RelationLevelCase{"a2", 7, ""}, RelationLevelCase{"a2", 6, "较严重。"},
        RelationLevelCase{"a2", 3, "较严重。"}, RelationLevelCase{"a2", 2, "中等。"},
        RelationLevelCase{"a2", -3, "中等。"}, RelationLevelCase{"a2", -4, "较轻微。"},
        RelationLevelCase{"a2", -6, "较轻微。"}, RelationLevelCase{"a2", -7, ""},
        RelationLevelCase{"a3", 7, ""}, RelationLevelCase{"a3", 6, "较严重。"},
        RelationLevelCase{"a3", 3, "较严重。"}, RelationLevelCase{"a3", 2, "中等。"},
        RelationLevelCase{"a3", -3, "中等。"}, RelationLevelCase{"a3", -4, "较轻微。"},
        RelationLevelCase{"a3", -6, "较轻微。"}, RelationLevelCase{"a3", -7, ""},
        // Keys compare exactly.
        RelationLevelCase{"a4", 0, ""}, RelationLevelCase{"A1", 0, ""},
        RelationLevelCase{"", 0, ""}));

// ---- TemperamentType ------------------------------------------------------------------------

struct TemperamentCase {
    // The fields are in the same order as TemperamentType's arguments.
    int choleric, sanguine, phlegmatic, melancholic;
    std::string_view expected;
};

class TemperamentTypeTest : public testing::TestWithParam<TemperamentCase> {};

// Scores above 20 count as typical and 11 to 19 as general. Any typical score puts the general
// ones aside. One entry names its type, two name a mixed type in argument order, and three or more
// give the hard-to-judge text. With no entries the result is empty.
TEST_P(TemperamentTypeTest, NamesType) {
    const TemperamentCase& c = GetParam();
    EXPECT_EQ(TemperamentType(static_cast<Score>(c.choleric), static_cast<Score>(c.sanguine),
                              static_cast<Score>(c.phlegmatic), static_cast<Score>(c.melancholic)),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    TypicalGeneralAndEmpty, TemperamentTypeTest,
    testing::Values(TemperamentCase{0, 21, 0, 0, "典型多血质型"},
                    TemperamentCase{21, 25, 3, 0, "典型胆汁---多血质混合型"},
                    TemperamentCase{0, 30, 0, 21, "典型多血---抑郁质混合型"},
                    TemperamentCase{21, 22, 23, 0, "类型不好判别或答案不符实际情况"},
                    TemperamentCase{21, 21, 21, 21, "类型不好判别或答案不符实际情况"},
                    // A typical temperament outweighs any number of general ones.
                    TemperamentCase{19, 19, 21, 19, "典型粘液质型"},
                    // 20 enters neither list.
                    TemperamentCase{20, 15, 0, 0, "一般多血质型"},
                    TemperamentCase{20, 20, 20, 20, ""},
                    TemperamentCase{0, 0, 11, 0, "一般粘液质型"},
                    TemperamentCase{19, 0, 0, 11, "一般胆汁---抑郁质混合型"},
                    TemperamentCase{11, 12, 13, 14, "类型不好判别或答案不符实际情况"},
                    TemperamentCase{0, 12, 19, 15, "类型不好判别或答案不符实际情况"},
                    // 10 and less enter no list.
                    TemperamentCase{10, 10, 10, 10, ""}, TemperamentCase{5, 5, 5, 5, ""},
                    TemperamentCase{-30, -30, -30, -30, ""}));

// ---- dispatch -------------------------------------------------------------------------------

TEST(InterpretReport, OtherTestIdsGiveNothing) {
    const SubScores s = subScores({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    // Ids must match exactly, including case, length and surrounding spaces. test209 and test412
    // are scored elsewhere but still get nullopt here.
    for (std::string_view id : {"test209", "test412", "test605", "test701", "test301", "TEST201",
                                "test20", "test2011", " test201", ""}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(interpretReport(id, 12, s), std::nullopt);
    }
}

// ---- test201 --------------------------------------------------------------------------------

constexpr std::string_view kAnxietyHeading =
    "    根据您的测试得出下表：\r\n"
    "“*”的数量可大致看出您考试焦虑的主要原因，同时也就能抓住你考试焦的主要表现。\r\n"
    "                  考试焦虑自我诊断表\r\n"
    "    类    别          测 查 内 容               程  度\r\n";

// Each of the seven rows takes its count from slots 0..6 in order and appends that many '*'. For
// example, slot 5 holds 10, so the thinking-disorder row gets ten stars. Every row ends with
// "\r\n".
TEST(TestAnxietyReport, DrawsOneStarPerCountAndEndsEveryLine) {
    const std::string expected = std::string(kAnxietyHeading) +
                                 "                 （1）担心考糟了他人对你的评价  ***\r\n"
                                 " 考试焦虑的来源  （2）担心你的自我意象受到危害  \r\n"
                                 "                 （3）担心你未来的前途          ******\r\n"
                                 "                 （4）担心对应试的准备不足      *\r\n"
                                 " 考试焦虑的表现  （1）身体反应                  **\r\n"
                                 "                 （2）思维障碍                  **********\r\n"
                                 "    其    它     一般性考试焦虑                 ******\r\n";
    EXPECT_EQ(InterpretScores("test201", 0, subScores({3, 0, 6, 1, 2, 10, 6})), expected);
}

TEST(TestAnxietyReport, AllZeroCountsLeaveLabelsBare) {
    const std::string expected = std::string(kAnxietyHeading) +
                                 "                 （1）担心考糟了他人对你的评价  \r\n"
                                 " 考试焦虑的来源  （2）担心你的自我意象受到危害  \r\n"
                                 "                 （3）担心你未来的前途          \r\n"
                                 "                 （4）担心对应试的准备不足      \r\n"
                                 " 考试焦虑的表现  （1）身体反应                  \r\n"
                                 "                 （2）思维障碍                  \r\n"
                                 "    其    它     一般性考试焦虑                 \r\n";
    // An all-zero profile still prints every label, with its padding and no stars.
    EXPECT_EQ(InterpretScores("test201", 0, subScores({})), expected);
    // The total plays no part.
    EXPECT_EQ(InterpretScores("test201", 99, subScores({})), expected);
}

TEST(TestAnxietyReport, NegativeCountDrawsNoStars) {
    // A negative count, even the most negative one, draws no stars.
    const std::string text = InterpretScores("test201", 0, subScores({-1, -32768}));
    const std::vector<std::string> lines = splitLines(text);
    // Four heading lines and seven rows, each closed by "\r\n", leave a twelfth, empty piece. The
    // first row is lines[4].
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[4], "                 （1）担心考糟了他人对你的评价  ");
    EXPECT_EQ(lines[5], " 考试焦虑的来源  （2）担心你的自我意象受到危害  ");
}

// ---- test404 --------------------------------------------------------------------------------

TEST(SocialFearReport, ListsScoresAgainstYouthNorms) {
    const std::string expected =
        "    得分范围：24～120\r\n"
        "您的测验得分为：\r\n"
        "总恐惧分为：75\t青少年常模65.5±4.1\r\n"
        "小组恐惧分=6\t青少年常模15.3±4.7\r\n"
        "会议恐惧分=30\t青少年常模16.3±4.\r\n"
        "交谈恐惧分=14\t青少年常模14.1±3.9\r\n"
        "演讲恐惧分=25\t青少年常模19.9±5.1";
    // The total comes first, then one line for each of slots 0..3, each with a youth norm. The
    // last line has no "\r\n".
    EXPECT_EQ(InterpretScores("test404", 75, subScores({6, 30, 14, 25})), expected);
}

// ---- test411 --------------------------------------------------------------------------------

TEST(TeacherRelationReport, WordsTotalAndEachAspect) {
    const std::string expected =
        "    得分范围：-18～18\r\n"
        "您的测验得分为：3\r\n"
        "    测试结果表明：\r\n"
        "\t你的困扰程度中等。\r\n"
        "    根据测验内容结构，从三个侧面再进一步地分析：\r\n"
        "在教学过程中师生关系的困扰程度：中等。\r\n"
        "师生在情感距离上的困扰程度：较严重。\r\n"
        "师生之间的地位关系的困扰程度：较轻微。";
    // The aspects match RelationLevel with keys a1, a2 and a3 in turn. So 3 is moderate in aspect
    // 1 but serious in aspect 2, and -4 is mild.
    EXPECT_EQ(InterpretScores("test411", 3, subScores({3, 3, -4})), expected);
}

TEST(TeacherRelationReport, ExtremeAnswers) {
    const std::string allYes =
        "    得分范围：-18～18\r\n"
        "您的测验得分为：18\r\n"
        "    测试结果表明：\r\n"
        "\t你的困扰程度严重或较严重。\r\n"
        "    根据测验内容结构，从三个侧面再进一步地分析：\r\n"
        "在教学过程中师生关系的困扰程度：较严重。\r\n"
        "师生在情感距离上的困扰程度：较严重。\r\n"
        "师生之间的地位关系的困扰程度：较严重。";
    EXPECT_EQ(InterpretScores("test411", 18, subScores({6, 6, 6})), allYes);
    const std::string allNo =
        "    得分范围：-18～18\r\n"
        "您的测验得分为：-18\r\n"
        "    测试结果表明：\r\n"
        "\t你的困扰程度较轻微或很轻微。\r\n"
        "    根据测验内容结构，从三个侧面再进一步地分析：\r\n"
        "在教学过程中师生关系的困扰程度：较轻微。\r\n"
        "师生在情感距离上的困扰程度：较轻微。\r\n"
        "师生之间的地位关系的困扰程度：较轻微。";
    EXPECT_EQ(InterpretScores("test411", -18, subScores({-6, -6, -6})), allNo);
}

struct BandCase {
    int score;
    std::string_view text;
};

class TeacherRelationBandTest : public testing::TestWithParam<BandCase> {};

TEST_P(TeacherRelationBandTest, FourthLineIsTabAndBandText) {
    const auto lines =
        splitLines(InterpretScores("test411", static_cast<Score>(GetParam().score), subScores({})));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[3], "\t" + std::string(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    EveryEdge, TeacherRelationBandTest,
    testing::Values(BandCase{19, ""}, BandCase{18, "你的困扰程度严重或较严重。"},
                    BandCase{8, "你的困扰程度严重或较严重。"}, BandCase{7, "你的困扰程度中等。"},
                    BandCase{-8, "你的困扰程度中等。"},
                    BandCase{-9, "你的困扰程度较轻微或很轻微。"},
                    BandCase{-18, "你的困扰程度较轻微或很轻微。"}, BandCase{-19, ""}));

// ---- test603 --------------------------------------------------------------------------------

TEST(SymptomIndexReport, WordsIndexAndEverySymptomLevel) {
    const std::string expected =
        "    一般说来,精神症状指数低于61分则无重大问题。您的测验得分为：54\r\n"
        "    测试结果表明：\r\n"
        "    精神健康状况一般，说不上健康。需要彻底调整自己的健康状况，使精神症状指数达到47分以下。"
        "特别要积极找出得分在“稍高”以上的症状类型的原因,即时治疗。\r\n"
        "\r\n"
        "    其中各项得分为：\r\n"
        "   症状类型\t  程度\r\n"
        "1.焦躁神经症：(1分) 低\r\n"
        "2.歇斯底里：\t(2分) 稍低\r\n"
        "3.精神分裂症：(3分) 一般\r\n"
        "4.躁郁症：\t(4分) 稍高\r\n"
        "5.抑郁症：\t(5分) 高\r\n"
        "6.神经质：\t(3分) 一般\r\n"
        "7.虚构症：\t(20分) 高";
    // The index 54 falls in the 48..61 band. Each symptom line uses FactorLevel on its slot, and
    // labels 1 and 3 carry no tab before the level.
    EXPECT_EQ(InterpretScores("test603", 54, subScores({1, 2, 3, 4, 5, 3, 20})), expected);
}

TEST(SymptomIndexReport, LevelOutsideTableLeavesLabelAlone) {
    // Levels 0 and 21 leave the label bare, with its tab kept where it has one.
    const auto lines = splitLines(InterpretScores("test603", 0, subScores({0, 0, 21, 0, 0, 0, 0})));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[2], "    精神健康,没有什么不良征兆。");
    EXPECT_EQ(lines[6], "1.焦躁神经症：");
    EXPECT_EQ(lines[7], "2.歇斯底里：\t");
    EXPECT_EQ(lines[8], "3.精神分裂症：");
    EXPECT_EQ(lines[12], "7.虚构症：\t");
}

class SymptomIndexBandTest : public testing::TestWithParam<BandCase> {};

// Bands by index: 0–32, 33–47, 48–61, 62–76 and 77–360. Values outside 0..360 leave only the
// indent.
TEST_P(SymptomIndexBandTest, ThirdLineIsIndentedBandText) {
    const auto lines =
        splitLines(InterpretScores("test603", static_cast<Score>(GetParam().score), subScores({})));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[2], "    " + std::string(GetParam().text));
}

constexpr std::string_view kSymptomHealthy = "精神健康,没有什么不良征兆。";
constexpr std::string_view kSymptomCheckOne =
    "精神健康,但要检查一下某一症状类型的得分是否过高。如果这一症状类型的得分高于“一般”,"
    "就需要进一步检查某一方面的精神健康状况,找出病因并对症治疗。";
constexpr std::string_view kSymptomMiddling =
    "精神健康状况一般，说不上健康。需要彻底调整自己的健康状况，使精神症状指数达到47分以下。"
    "特别要积极找出得分在“稍高”以上的症状类型的原因,即时治疗。";
constexpr std::string_view kSymptomSigns =
    "稍微有精神疾病的征兆，最好请专科医生诊断,进行缜密的分析。在作自我评价时，"
    "自我检查一下哪一次症状最严重,以便决定治疗的办法。";
constexpr std::string_view kSymptomIll =
    "已经患有某种程度的精神疾病,一定要接受专科医生的诊断，安心治疗。但亦不必过于忧心忡忡，"
    "及时接受治疗,即有康复希望。";

INSTANTIATE_TEST_SUITE_P(
    EveryEdge, SymptomIndexBandTest,
    testing::Values(BandCase{-1, ""}, BandCase{0, kSymptomHealthy}, BandCase{32, kSymptomHealthy},
                    BandCase{33, kSymptomCheckOne}, BandCase{47, kSymptomCheckOne},
                    BandCase{48, kSymptomMiddling}, BandCase{61, kSymptomMiddling},
                    BandCase{62, kSymptomSigns}, BandCase{76, kSymptomSigns},
                    BandCase{77, kSymptomIll}, BandCase{360, kSymptomIll}, BandCase{361, ""}));

// ---- test604 --------------------------------------------------------------------------------

TEST(SymptomChecklistReport, LowestAnswersGiveMeansOfOne) {
    // Each factor sum is divided by its item count and printed with two decimals. These sums all
    // give 1.00, so the counts are 12, 10, 9, 13, 10, 6, 7, 6, 10 and 7. The last factor prints no
    // norm.
    const std::string expected =
        "    "
        "下面是通过你的测验得出的各个症状因子分数，你可以对照下SCL-"
        "90已有的国内正常人的测验常模。\r\n"
        "躯体化：      1.00\t\t常模：1.37±0.48\r\n"
        "强迫：        1.00\t\t常模：1.62±0.58\r\n"
        "人际关系敏感：1.00\t\t常模：1.65±0.61\r\n"
        "抑郁：        1.00\t\t常模：1.5±0.59\r\n"
        "焦虑：        1.00\t\t常模：1.39±0.43\r\n"
        "敌意(敌对)：  1.00\t\t常模：1.46±0.55\r\n"
        "恐怖：        1.00\t\t常模：1.23±0.41\r\n"
        "妄想(偏执)：  1.00\t\t常模：1.43±0.57\r\n"
        "精神病性：    1.00\t\t常模：1.29±0.42\r\n"
        "其它：        1.00\r\n"
        "    "
        "比较粗略、简便、直观的判断方法是看因子是否超过3分，若超过3分即表明该因子的症状以达中等以上"
        "严重程度。";
    EXPECT_EQ(InterpretScores("test604", 0, subScores({12, 10, 9, 13, 10, 6, 7, 6, 10, 7})),
              expected);
}

// slot is the factor index. The factor's line sits at slot + 1, after the intro line.
struct FactorMeanCase {
    std::size_t slot;
    int sum;
    std::string_view line;
};

class SymptomChecklistMeanTest : public testing::TestWithParam<FactorMeanCase> {};

// The intro line, ten factor lines and the closing paragraph make twelve lines, with no trailing
// "\r\n".
TEST_P(SymptomChecklistMeanTest, FactorLineShowsRoundedMean) {
    SubScores s{};
    s[GetParam().slot] = static_cast<Score>(GetParam().sum);
    const auto lines = splitLines(InterpretScores("test604", 0, s));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[GetParam().slot + 1], GetParam().line);
}

// The mean is rounded to two places: 13/12 = 1.083 gives 1.08, 1/6 = 0.1667 gives 0.17 and 12/7 =
// 1.714 gives 1.71.
INSTANTIATE_TEST_SUITE_P(
    RoundingToTwoDecimals, SymptomChecklistMeanTest,
    testing::Values(FactorMeanCase{0, 13, "躯体化：      1.08\t\t常模：1.37±0.48"},
                    FactorMeanCase{5, 1, "敌意(敌对)：  0.17\t\t常模：1.46±0.55"},
                    FactorMeanCase{0, 0, "躯体化：      0.00\t\t常模：1.37±0.48"},
                    FactorMeanCase{0, 60, "躯体化：      5.00\t\t常模：1.37±0.48"},
                    FactorMeanCase{1, 15, "强迫：        1.50\t\t常模：1.62±0.58"},
                    FactorMeanCase{2, 10, "人际关系敏感：1.11\t\t常模：1.65±0.61"},
                    FactorMeanCase{2, 44, "人际关系敏感：4.89\t\t常模：1.65±0.61"},
                    FactorMeanCase{3, 14, "抑郁：        1.08\t\t常模：1.5±0.59"},
                    FactorMeanCase{3, 64, "抑郁：        4.92\t\t常模：1.5±0.59"},
                    FactorMeanCase{4, 11, "焦虑：        1.10\t\t常模：1.39±0.43"},
                    FactorMeanCase{5, 4, "敌意(敌对)：  0.67\t\t常模：1.46±0.55"},
                    FactorMeanCase{6, 10, "恐怖：        1.43\t\t常模：1.23±0.41"},
                    FactorMeanCase{6, 8, "恐怖：        1.14\t\t常模：1.23±0.41"},
                    FactorMeanCase{7, 29, "妄想(偏执)：  4.83\t\t常模：1.43±0.57"},
                    FactorMeanCase{8, 50, "精神病性：    5.00\t\t常模：1.29±0.42"},
                    FactorMeanCase{9, 35, "其它：        5.00"},
                    FactorMeanCase{9, 12, "其它：        1.71"}));

// ---- test306 --------------------------------------------------------------------------------

constexpr std::string_view kTemperamentIntro =
    "    "
    "下面是通过你的测验得出的各个气质类型的得分，一般来说，正分值越高，表明测试者越具有该项气质的特"
    "征；反之，分值越低或负分越高，表明越不具备该项特征。\r\n";

TEST(TemperamentReport, ListsScoresAndType) {
    const std::string expected = std::string(kTemperamentIntro) +
                                 "胆汁质：21\r\n"
                                 "多血质：25\r\n"
                                 "粘液质：3\r\n"
                                 "抑郁质：-12\r\n"
                                 "典型胆汁---多血质混合型";
    // The four scores print in slot order, and the TemperamentType result follows the last "\r\n".
    EXPECT_EQ(InterpretScores("test306", 0, subScores({21, 25, 3, -12})), expected);
}

TEST(TemperamentReport, NoTypeEndsAfterLastScoreLine) {
    const std::string expected = std::string(kTemperamentIntro) +
                                 "胆汁质：0\r\n"
                                 "多血质：0\r\n"
                                 "粘液质：0\r\n"
                                 "抑郁质：0\r\n";
    // An empty type leaves the text ending in the fourth score line's "\r\n".
    EXPECT_EQ(InterpretScores("test306", 0, subScores({})), expected);
}

// ---- test101 --------------------------------------------------------------------------------

constexpr std::string_view kCreativityIntro =
    "    "
    "下面是通过你的测验得出的创造力倾向特征得分，一般来说，某项量化值越高，表明测试者越具有该项特征"
    "。\r\n";
constexpr std::string_view kAdventureParagraph =
    "你在冒险性特征上得分高，表明你具有下列特征：勇于面对失败或批评；敢于猜测；能在杂乱的情境下完成"
    "任务；勇于为自己的观点辩护。";
constexpr std::string_view kCuriosityParagraph =
    "你在好奇性特征上得分高，表明你具有下列个性品质：富有追根究底的精神；主意多；乐于接触暧昧迷离的"
    "情境；肯深入思索事物的奥妙；能把握特殊的现象并观察其结果。";
constexpr std::string_view kImaginationParagraph =
    "你在想象力特征上得分高，表明你具有下列特征：善于视觉化并建立心像；善于幻想尚未发生过的事情；可"
    "进行直觉地推测；能够超越感官及现实的界限。";
constexpr std::string_view kChallengeParagraph =
    "你在挑战性特征上得分高，表明你具有下列特征：善于寻找各种可能性；能够了解事情的可能性及现实间的"
    "差距；能够从杂乱中理出秩序；愿意探究复杂的问题或主意。";

// Each trait prints its raw score, its maximum (33, 42, 39 or 36) and raw × 100 / maximum rounded
// to the nearest whole number. The paragraph of the trait with the strictly highest value follows.
TEST(CreativityReport, FullMarksGiveFirstTraitParagraph) {
    const std::string expected = std::string(kCreativityIntro) +
                                 "冒险性：33分（共33分）量化值：100\r\n"
                                 "好奇性：42分（共42分）量化值：100\r\n"
                                 "想象力：39分（共39分）量化值：100\r\n"
                                 "挑战性：36分（共36分）量化值：100\r\n" +
                                 std::string(kAdventureParagraph);
    EXPECT_EQ(InterpretScores("test101", 0, subScores({33, 42, 39, 36})), expected);
}

TEST(CreativityReport, LowestAnswersRoundValuesAndPickChallenge) {
    const std::string expected = std::string(kCreativityIntro) +
                                 "冒险性：15分（共33分）量化值：45\r\n"
                                 "好奇性：18分（共42分）量化值：43\r\n"
                                 "想象力：15分（共39分）量化值：38\r\n"
                                 "挑战性：18分（共36分）量化值：50\r\n" +
                                 std::string(kChallengeParagraph);
    // 15/33 = 45.45 gives 45, 18/42 = 42.86 gives 43, 15/39 = 38.46 gives 38 and 18/36 = 50.
    // Challenge has the highest value.
    EXPECT_EQ(InterpretScores("test101", 0, subScores({15, 18, 15, 18})), expected);
}

TEST(CreativityReport, AllZeroHasNoHighestTrait) {
    const std::string expected = std::string(kCreativityIntro) +
                                 "冒险性：0分（共33分）量化值：0\r\n"
                                 "好奇性：0分（共42分）量化值：0\r\n"
                                 "想象力：0分（共39分）量化值：0\r\n"
                                 "挑战性：0分（共36分）量化值：0\r\n";
    // With every value at 0 no trait is strictly highest, so no paragraph is added and the text
    // ends in "\r\n".
    EXPECT_EQ(InterpretScores("test101", 0, subScores({})), expected);
}

struct HighestTraitCase {
    std::vector<int> raw;
    std::string_view paragraph;
};

class CreativityHighestTest : public testing::TestWithParam<HighestTraitCase> {};

// Six pieces: the intro, four trait lines, and the paragraph, which is empty when no trait wins.
// Ties are judged on the rounded values, and the earlier trait keeps its place.
TEST_P(CreativityHighestTest, LastLineIsParagraphOfStrictlyHighest) {
    const auto& raw = GetParam().raw;
    const auto lines =
        splitLines(InterpretScores("test101", 0, subScores({raw[0], raw[1], raw[2], raw[3]})));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5], GetParam().paragraph);
}

INSTANTIATE_TEST_SUITE_P(TiesGoToEarlierTrait, CreativityHighestTest,
                         testing::Values(
                             // 11/33, 14/42, 13/39 and 12/36 are all 33: the first wins.
                             HighestTraitCase{{11, 14, 13, 12}, kAdventureParagraph},
                             HighestTraitCase{{11, 15, 13, 12}, kCuriosityParagraph},
                             HighestTraitCase{{0, 0, 1, 0}, kImaginationParagraph},
                             // 26/33 = 78.79 and 33/42 = 78.57 both round to 79, so trait 1 keeps
                             // its place; 25/33 = 75.76 rounds to 76 and loses to trait 2.
                             HighestTraitCase{{26, 33, 0, 0}, kAdventureParagraph},
                             HighestTraitCase{{25, 33, 0, 0}, kCuriosityParagraph},
                             HighestTraitCase{{11, 14, 13, 36}, kChallengeParagraph}));

TEST(CreativityReport, QuantifiedValueRoundsToNearest) {
    const auto lines = splitLines(InterpretScores("test101", 0, subScores({1, 33, 2, 35})));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "冒险性：1分（共33分）量化值：3");    // 3.03
    EXPECT_EQ(lines[2], "好奇性：33分（共42分）量化值：79");  // 78.57
    EXPECT_EQ(lines[3], "想象力：2分（共39分）量化值：5");    // 5.13
    EXPECT_EQ(lines[4], "挑战性：35分（共36分）量化值：97");  // 97.22
}

// ---- test702 --------------------------------------------------------------------------------

TEST(InterestReport, ListsTwelveTypesAndEndsWithBreak) {
    const std::string expected =
        "    "
        "下面为测得的各职业兴趣类型得分值，得分超过20分的，就是你的主导兴趣类型。请参照评分标准中的"
        "各类型说明。\r\n"
        "类型一：5\r\n"
        "类型二：9\r\n"
        "类型三：13\r\n"
        "类型四：17\r\n"
        "类型五：21\r\n"
        "类型六：25\r\n"
        "类型七：5\r\n"
        "类型八：9\r\n"
        "类型九：13\r\n"
        "类型十：17\r\n"
        "类型十一：21\r\n"
        "类型十二：25\r\n";
    EXPECT_EQ(
        InterpretScores("test702", 0, subScores({5, 9, 13, 17, 21, 25, 5, 9, 13, 17, 21, 25})),
        expected);
}

// ---- test102 / test103 ----------------------------------------------------------------------

TEST(IntelligenceReport, SavedMatrixResult) {
    // Slot 0 holds the age and the total is the IQ. When the level is empty, the "\r\n" after the
    // first line stays.
    EXPECT_EQ(InterpretScores("test102", 105, subScores({20})),
              "您的瑞文智力测验测得的智商为：105。\r\n为平常智力水平。");
    EXPECT_EQ(InterpretScores("test102", 146, subScores({17})),
              "您的瑞文智力测验测得的智商为：146。\r\n属智力正常范围。");
    // Under 18 the top band runs to 200, so 181 is still worded; only above 200 is the level empty.
    EXPECT_EQ(InterpretScores("test102", 181, subScores({17})),
              "您的瑞文智力测验测得的智商为：181。\r\n属智力高超常。");
    EXPECT_EQ(InterpretScores("test102", 201, subScores({17})),
              "您的瑞文智力测验测得的智商为：201。\r\n");
}

TEST(IntelligenceReport, SavedSelfTestResult) {
    // The self-test line differs: it has a space after the colon and no closing full stop before
    // "\r\n".
    EXPECT_EQ(InterpretScores("test103", 100, subScores({9})),
              "您的智力自我测验测得的智商为： 100\r\n为平常智力水平。");
    EXPECT_EQ(InterpretScores("test103", 69, subScores({9})),
              "您的智力自我测验测得的智商为： 69\r\n");
}

struct IqCase {
    int age;
    int iq;
    std::string_view level;
};

class MatrixIqBandTest : public testing::TestWithParam<IqCase> {};

TEST_P(MatrixIqBandTest, SecondLineIsLevel) {
    const IqCase& c = GetParam();
    EXPECT_EQ(
        InterpretScores("test102", static_cast<Score>(c.iq), subScores({c.age})),
        "您的瑞文智力测验测得的智商为：" + std::to_string(c.iq) + "。\r\n" + std::string(c.level));
}

// These level texts are shared by the test102 adult bands and the test103 bands.
constexpr std::string_view kLow = "属智力偏低。可能未认真答题或未看清题意。";
constexpr std::string_view kBorderline = "接近智商临界水平。";
constexpr std::string_view kBelowAverage = "稍底于平常智力。";
constexpr std::string_view kAverage = "为平常智力水平。";
constexpr std::string_view kAboveAverage = "高于平常智力水平。";
constexpr std::string_view kSuperior = "属超常智力水平。";
constexpr std::string_view kVerySuperior = "属高超常智力。";
constexpr std::string_view kNoNormForValue = "没有您这个值的常模！";

// At ages 18 and 40: 0–69, 70–79, 80–89, 90–109, 110–119, 120–139 and 140–180 each have a text.
// Values outside 0..180 give the no-norm-for-value text.
INSTANTIATE_TEST_SUITE_P(AdultEdges, MatrixIqBandTest,
                         testing::Values(IqCase{18, -1, kNoNormForValue}, IqCase{18, 0, kLow},
                                         IqCase{18, 69, kLow}, IqCase{18, 70, kBorderline},
                                         IqCase{18, 79, kBorderline}, IqCase{18, 80, kBelowAverage},
                                         IqCase{18, 89, kBelowAverage}, IqCase{18, 90, kAverage},
                                         IqCase{18, 109, kAverage}, IqCase{18, 110, kAboveAverage},
                                         IqCase{18, 119, kAboveAverage}, IqCase{18, 120, kSuperior},
                                         IqCase{18, 139, kSuperior}, IqCase{18, 140, kVerySuperior},
                                         IqCase{40, 180, kVerySuperior},
                                         IqCase{18, 181, kNoNormForValue}));

// At ages 17 and 5 there are three bands: 0–45, 46–146 and 147–200. Values outside 0..200 give an
// empty level.
INSTANTIATE_TEST_SUITE_P(YouthEdges, MatrixIqBandTest,
                         testing::Values(IqCase{17, -1, ""}, IqCase{17, 0, kLow},
                                         IqCase{17, 45, kLow}, IqCase{17, 46, "属智力正常范围。"},
                                         IqCase{17, 146, "属智力正常范围。"},
                                         IqCase{17, 147, "属智力高超常。"},
                                         IqCase{5, 200, "属智力高超常。"}, IqCase{17, 201, ""},
                                         // An IQ of 60 is low at 18 but normal at 17.
                                         IqCase{17, 60, "属智力正常范围。"}, IqCase{18, 60, kLow}));

class SelfTestIqBandTest : public testing::TestWithParam<IqCase> {};

TEST_P(SelfTestIqBandTest, SecondLineIsLevel) {
    const IqCase& c = GetParam();
    EXPECT_EQ(
        InterpretScores("test103", static_cast<Score>(c.iq), subScores({c.age})),
        "您的智力自我测验测得的智商为： " + std::to_string(c.iq) + "\r\n" + std::string(c.level));
}

constexpr std::string_view kNoNormForAge = "很抱歉，没有符合您这个年龄的常模。";

// At age 8 the no-norm-for-age text appears whatever the IQ. At ages 9 to 30, IQs below 70 or
// above 180 give an empty level, and from 70 up the adult bands apply.
INSTANTIATE_TEST_SUITE_P(Edges, SelfTestIqBandTest,
                         testing::Values(IqCase{8, 100, kNoNormForAge}, IqCase{8, 0, kNoNormForAge},
                                         IqCase{8, 181, kNoNormForAge}, IqCase{9, 69, ""},
                                         IqCase{9, 0, ""}, IqCase{9, 70, kBorderline},
                                         IqCase{9, 79, kBorderline}, IqCase{9, 80, kBelowAverage},
                                         IqCase{9, 89, kBelowAverage}, IqCase{9, 90, kAverage},
                                         IqCase{9, 109, kAverage}, IqCase{9, 110, kAboveAverage},
                                         IqCase{9, 119, kAboveAverage}, IqCase{16, 120, kSuperior},
                                         IqCase{16, 139, kSuperior}, IqCase{16, 140, kVerySuperior},
                                         IqCase{30, 180, kVerySuperior}, IqCase{9, 181, ""}));

}  // namespace
}  // namespace xj
