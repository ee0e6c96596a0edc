/*
 * Builds the plain-text interpretations of tests with several sub-scores. interpretReport looks
 * the test id up in kReports and calls its builder with the total and the sub-scores, returning
 * nullopt for an id not in the table. Builders read sub-scores by position, so each one expects
 * its own test's order. Levels are worded from the first inclusive Band that holds the score.
 * FactorLevel, RelationLevel and TemperamentType are shared by the builders and also exported. The
 * two intelligence builders take the age from s[0] and the level from band tables defined with the
 * IQ norms.
 */
#include "interpret/ReportTexts.h"

#include "iqtests/IqNorms.h"

#include <array>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

namespace xj {

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr char kTab = '\t';

// An inclusive range of scores; the first band of a table that holds the score wins.
struct Band {
    int low;
    int high;
    std::string_view text;
};

// Scans in table order and returns an empty view when no band holds the score, so the caller
// appends nothing. For example, a teacher-relation total of 7 falls in −8 … 7, giving "中等".
std::string_view bandText(std::span<const Band> bands, int score) {
    for (const Band& band : bands)
        if (score >= band.low && score <= band.high) return band.text;
    return {};
}

std::string number(int value) {
    return std::to_string(value);
}

// Builds a text of lines separated by CR LF; a layout that also ends in a break adds it itself.
class Lines {
public:
    // Puts a break before every line except the first, so the result never ends in one. add("")
    // gives a blank line.
    Lines& add(std::string_view line) {
        if (!m_first) m_text += kLineBreak;
        m_first = false;
        m_text += line;
        return *this;
    }
    std::string str() const { return m_text; }

private:
    std::string m_text;
    // Tracks the first line separately, so a first line that is empty still counts as added.
    bool m_first = true;
};

// ---- helper tables ------------------------------------------------------------------------

constexpr std::array<Band, 5> kFactorLevelSuffixes{{
    {1, 1, "分) 低"},
    {2, 2, "分) 稍低"},
    {3, 3, "分) 一般"},
    {4, 4, "分) 稍高"},
    {5, 20, "分) 高"},
}};

struct RelationBands {
    std::string_view key;
    std::array<Band, 3> bands;
};

// "a1" counts a score of 3 as moderate, the other two aspects as serious.
constexpr std::array<RelationBands, 3> kRelationBands{{
    {"a1", {{{4, 6, "较严重。"}, {-3, 3, "中等。"}, {-6, -4, "较轻微。"}}}},
    {"a2", {{{3, 6, "较严重。"}, {-3, 2, "中等。"}, {-6, -4, "较轻微。"}}}},
    {"a3", {{{3, 6, "较严重。"}, {-3, 2, "中等。"}, {-6, -4, "较轻微。"}}}},
}};

struct Temperament {
    std::string_view name;
    std::string_view shortName;  // the first two characters, used before "---" in a mixed type
};

constexpr std::array<Temperament, 4> kTemperaments{{
    {"胆汁质", "胆汁"},
    {"多血质", "多血"},
    {"粘液质", "粘液"},
    {"抑郁质", "抑郁"},
}};

// Both thresholds are strict: above 20 is typical, 11 … 19 is general.
constexpr int kTypicalAbove = 20;
constexpr int kGeneralAbove = 10;

// The type worded from one list of temperament indices; empty when the list is.
std::string temperamentTypeOf(std::string_view degree, std::span<const std::size_t> members) {
    // For example, members {0, 2} with degree "一般" give "一般胆汁---粘液质混合型". Three or four members
    // give a fixed sentence without the degree.
    switch (members.size()) {
        case 0:
            return {};
        case 1:
            return std::string(degree) + std::string(kTemperaments[members[0]].name) + "型";
        case 2:
            return std::string(degree) + std::string(kTemperaments[members[0]].shortName) + "---" +
                   std::string(kTemperaments[members[1]].name) + "混合型";
        default:
            return "类型不好判别或答案不符实际情况";
    }
}

// ---- test201: test anxiety ------------------------------------------------------------------

constexpr std::array<std::string_view, 4> kAnxietyHeading{
    "    根据您的测试得出下表：",
    "“*”的数量可大致看出您考试焦虑的主要原因，同时也就能抓住你考试焦的主要表现。",
    "                  考试焦虑自我诊断表",
    "    类    别          测 查 内 容               程  度",
};

constexpr std::array<std::string_view, 7> kAnxietyRowLabels{
    "                 （1）担心考糟了他人对你的评价  ",
    " 考试焦虑的来源  （2）担心你的自我意象受到危害  ",
    "                 （3）担心你未来的前途          ",
    "                 （4）担心对应试的准备不足      ",
    " 考试焦虑的表现  （1）身体反应                  ",
    "                 （2）思维障碍                  ",
    "    其    它     一般性考试焦虑                 ",
};

// Unlike Lines, each heading and row here ends with its own CR LF, so the text ends with a break.
// Row i reads s[i] for i = 0 … 6; for example, s[4] = 3 draws "***".
std::string testAnxietyReport(Score, const SubScores& s) {
    std::string text;
    for (std::string_view line : kAnxietyHeading) {
        text += line;
        text += kLineBreak;
    }
    for (std::size_t row = 0; row < kAnxietyRowLabels.size(); ++row) {
        text += kAnxietyRowLabels[row];
        // The counts come from answered items and are never negative; a negative one draws nothing.
        const int stars = s[row] > 0 ? s[row] : 0;
        text.append(static_cast<std::size_t>(stars), '*');
        text += kLineBreak;
    }
    return text;
}

// ---- test404: social fear -------------------------------------------------------------------

struct NormedScore {
    std::string_view label;
    std::string_view norm;
};

// The norm "16.3±4." has lost its last digit; the tester has always been shown it so.
constexpr std::array<NormedScore, 4> kSocialFearSituations{{
    {"小组恐惧分=", "青少年常模15.3±4.7"},
    {"会议恐惧分=", "青少年常模16.3±4."},
    {"交谈恐惧分=", "青少年常模14.1±3.9"},
    {"演讲恐惧分=", "青少年常模19.9±5.1"},
}};

// Reads s[0] … s[3] in the order of kSocialFearSituations, with a tab before each norm.
std::string socialFearReport(Score total, const SubScores& s) {
    Lines lines;
    lines.add("    得分范围：24～120");
    lines.add("您的测验得分为：");
    lines.add("总恐惧分为：" + number(total) + kTab + "青少年常模65.5±4.1");
    for (std::size_t i = 0; i < kSocialFearSituations.size(); ++i) {
        const NormedScore& situation = kSocialFearSituations[i];
        lines.add(std::string(situation.label) + number(s[i]) + kTab + std::string(situation.norm));
    }
    return lines.str();
}

// ---- test411: teacher-student relation ------------------------------------------------------

constexpr std::array<Band, 3> kRelationTotalBands{{
    {8, 18, "你的困扰程度严重或较严重。"},
    {-8, 7, "你的困扰程度中等。"},
    {-18, -9, "你的困扰程度较轻微或很轻微。"},
}};

struct RelationAspect {
    std::string_view label;
    std::string_view key;
};

constexpr std::array<RelationAspect, 3> kRelationAspects{{
    {"在教学过程中师生关系的困扰程度：", "a1"},
    {"师生在情感距离上的困扰程度：", "a2"},
    {"师生之间的地位关系的困扰程度：", "a3"},
}};

// A total outside −18 … 18 matches no band and leaves only the tab. Aspect i reads s[i] under key
// a1 … a3, so s[0] = 3 reads "中等。" while the same 3 in the second aspect reads "较严重。".
std::string teacherRelationReport(Score total, const SubScores& s) {
    Lines lines;
    lines.add("    得分范围：-18～18");
    lines.add("您的测验得分为：" + number(total));
    lines.add("    测试结果表明：");
    lines.add(kTab + std::string(bandText(kRelationTotalBands, total)));
    lines.add("    根据测验内容结构，从三个侧面再进一步地分析：");
    for (std::size_t i = 0; i < kRelationAspects.size(); ++i)
        lines.add(std::string(kRelationAspects[i].label) +
                  RelationLevel(kRelationAspects[i].key, s[i]));
    return lines.str();
}

// ---- test603: symptom index -----------------------------------------------------------------

constexpr std::array<Band, 5> kSymptomIndexBands{{
    {0, 32, "精神健康,没有什么不良征兆。"},
    {33, 47,
     "精神健康,但要检查一下某一症状类型的得分是否过高。如果这一症状类型的得分高于“一般”,"
     "就需要进一步检查某一方面的精神健康状况,找出病因并对症治疗。"},
    {48, 61,
     "精神健康状况一般，说不上健康。需要彻底调整自己的健康状况，使精神症状指数达到47分以下。"
     "特别要积极找出得分在“稍高”以上的症状类型的原因,即时治疗。"},
    {62, 76,
     "稍微有精神疾病的征兆，最好请专科医生诊断,进行缜密的分析。在作自我评价时，"
     "自我检查一下哪一次症状最严重,以便决定治疗的办法。"},
    {77, 360,
     "已经患有某种程度的精神疾病,一定要接受专科医生的诊断，安心治疗。但亦不必过于忧心忡忡，"
     "及时接受治疗,即有康复希望。"},
}};

struct SymptomType {
    std::string_view label;
    bool tabAfterLabel;  // the longer labels of types 1 and 3 go without one
};

constexpr std::array<SymptomType, 7> kSymptomTypes{{
    {"1.焦躁神经症：", false},
    {"2.歇斯底里：", true},
    {"3.精神分裂症：", false},
    {"4.躁郁症：", true},
    {"5.抑郁症：", true},
    {"6.神经质：", true},
    {"7.虚构症：", true},
}};

// A total of 50 falls in 48 … 61. Types read s[0] … s[6]; a level outside 1 … 20 makes FactorLevel
// empty and leaves only the label.
std::string symptomIndexReport(Score total, const SubScores& s) {
    Lines lines;
    lines.add("    一般说来,精神症状指数低于61分则无重大问题。您的测验得分为：" + number(total));
    lines.add("    测试结果表明：");
    lines.add("    " + std::string(bandText(kSymptomIndexBands, total)));
    lines.add("");
    lines.add("    其中各项得分为：");
    lines.add(std::string("   症状类型") + kTab + "  程度");
    for (std::size_t i = 0; i < kSymptomTypes.size(); ++i) {
        std::string line(kSymptomTypes[i].label);
        if (kSymptomTypes[i].tabAfterLabel) line += kTab;
        lines.add(line + FactorLevel(s[i]));
    }
    return lines.str();
}

// ---- test604: SCL-90 ------------------------------------------------------------------------

struct SclFactor {
    std::string_view label;  // padded with spaces to one width
    int itemCount;
    std::string_view norm;  // empty for the last factor, which has no national norm
};

constexpr std::array<SclFactor, 10> kSclFactors{{
    {"躯体化：      ", 12, "常模：1.37±0.48"},
    {"强迫：        ", 10, "常模：1.62±0.58"},
    {"人际关系敏感：", 9, "常模：1.65±0.61"},
    {"抑郁：        ", 13, "常模：1.5±0.59"},
    {"焦虑：        ", 10, "常模：1.39±0.43"},
    {"敌意(敌对)：  ", 6, "常模：1.46±0.55"},
    {"恐怖：        ", 7, "常模：1.23±0.41"},
    {"妄想(偏执)：  ", 6, "常模：1.43±0.57"},
    {"精神病性：    ", 10, "常模：1.29±0.42"},
    {"其它：        ", 7, ""},
}};

// sum / divisor with two decimals, rounded half away from zero. Whole sums over these divisors
// never land on an exact half, so the tie rule cannot change what a tester sees.
std::string twoDecimalMean(int sum, int divisor) {
    // Rounds by integer arithmetic. For example, sum 17 over 12 gives magnitude 1700 and
    // hundredths (3400 + 12) / 24 = 142, printed "1.42"; 13 over 12 gives 108, printed "1.08". The
    // minus sign is dropped when the result rounds to zero, so "-0.00" never appears.
    const long magnitude = std::labs(static_cast<long>(sum)) * 100;
    const long hundredths = (2 * magnitude + divisor) / (2L * divisor);
    std::string text = sum < 0 && hundredths != 0 ? "-" : "";
    const long fraction = hundredths % 100;
    text += std::to_string(hundredths / 100) + "." + (fraction < 10 ? "0" : "") +
            std::to_string(fraction);
    return text;
}

// Factor i reads s[i] for i = 0 … 9 and divides it by that factor's item count. The last factor
// prints no norm.
std::string symptomChecklistReport(Score, const SubScores& s) {
    Lines lines;
    lines.add(
        "    "
        "下面是通过你的测验得出的各个症状因子分数，你可以对照下SCL-90已有的国内正常人的测验常模。");
    for (std::size_t i = 0; i < kSclFactors.size(); ++i) {
        const SclFactor& factor = kSclFactors[i];
        std::string line = std::string(factor.label) + twoDecimalMean(s[i], factor.itemCount);
        if (!factor.norm.empty()) line += std::string{kTab, kTab} + std::string(factor.norm);
        lines.add(line);
    }
    lines.add(
        "    "
        "比较粗略、简便、直观的判断方法是看因子是否超过3分，若超过3分即表明该因子的症状以达中等以上"
        "严重程度。");
    return lines.str();
}

// ---- test306: temperament -------------------------------------------------------------------

std::string temperamentReport(Score, const SubScores& s) {
    Lines lines;
    lines.add(
        "    "
        "下面是通过你的测验得出的各个气质类型的得分，一般来说，正分值越高，表明测试者越具有该项气质"
        "的特征；反之，分值越低或负分越高，表明越不具备该项特征。");
    for (std::size_t i = 0; i < kTemperaments.size(); ++i)
        lines.add(std::string(kTemperaments[i].name) + "：" + number(s[i]));
    lines.add(TemperamentType(s[0], s[1], s[2], s[3]));
    return lines.str();
}

// ---- test101: creativity --------------------------------------------------------------------

struct CreativityTrait {
    std::string_view label;
    int maximum;
    std::string_view outOf;  // between the raw score and the quantified value
    std::string_view highestParagraph;
};

constexpr std::array<CreativityTrait, 4> kCreativityTraits{{
    {"冒险性：", 33, "分（共33分）量化值：",
     "你在冒险性特征上得分高，表明你具有下列特征：勇于面对失败或批评；敢于猜测；"
     "能在杂乱的情境下完成任务；勇于为自己的观点辩护。"},
    {"好奇性：", 42, "分（共42分）量化值：",
     "你在好奇性特征上得分高，表明你具有下列个性品质：富有追根究底的精神；主意多；"
     "乐于接触暧昧迷离的情境；肯深入思索事物的奥妙；能把握特殊的现象并观察其结果。"},
    {"想象力：", 39, "分（共39分）量化值：",
     "你在想象力特征上得分高，表明你具有下列特征：善于视觉化并建立心像；"
     "善于幻想尚未发生过的事情；可进行直觉地推测；能够超越感官及现实的界限。"},
    {"挑战性：", 36, "分（共36分）量化值：",
     "你在挑战性特征上得分高，表明你具有下列特征：善于寻找各种可能性；"
     "能够了解事情的可能性及现实间的差距；能够从杂乱中理出秩序；愿意探究复杂的问题或主意。"},
}};

// numerator / denominator (denominator > 0) rounded to the nearest whole number, a half to even.
int roundHalfToEven(int numerator, int denominator) {
    // Integer division truncates toward zero, so a negative remainder is moved up and the quotient
    // down to give the floor. For example, −7 / 2 becomes −4 remainder 1, an exact half with an
    // even quotient, so it stays −4; 7 / 2 gives 3, which is odd, so it rounds to 4.
    int quotient = numerator / denominator;
    int remainder = numerator % denominator;
    if (remainder < 0) {
        remainder += denominator;
        --quotient;
    }
    if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

std::string creativityReport(Score, const SubScores& s) {
    Lines lines;
    lines.add(
        "    "
        "下面是通过你的测验得出的创造力倾向特征得分，一般来说，某项量化值越高，表明测试者越具有该项"
        "特征。");
    int bestValue = 0;  // a trait must beat this strictly, so ties go to the earlier trait
    std::string_view bestParagraph;
    for (std::size_t i = 0; i < kCreativityTraits.size(); ++i) {
        const CreativityTrait& trait = kCreativityTraits[i];
        // For example, a first-trait score of 20 gives 2000 / 33, quotient 60 and remainder 20; 40
        // > 33, so the value is 61.
        const int value = roundHalfToEven(s[i] * 100, trait.maximum);
        lines.add(std::string(trait.label) + number(s[i]) + std::string(trait.outOf) +
                  number(value));
        if (value > bestValue) {
            bestValue = value;
            bestParagraph = trait.highestParagraph;
        }
    }
    // If no value is above 0, the paragraph is empty and the text simply ends with CR LF.
    return lines.str() + std::string(kLineBreak) + std::string(bestParagraph);
}

// ---- test702: interest types ----------------------------------------------------------------

constexpr std::array<std::string_view, 12> kInterestTypeLabels{
    "类型一：", "类型二：", "类型三：", "类型四：", "类型五：",   "类型六：",
    "类型七：", "类型八：", "类型九：", "类型十：", "类型十一：", "类型十二：",
};

std::string interestReport(Score, const SubScores& s) {
    Lines lines;
    lines.add(
        "    "
        "下面为测得的各职业兴趣类型得分值，得分超过20分的，就是你的主导兴趣类型。请参照评分标准中的"
        "各类型说明。");
    for (std::size_t i = 0; i < kInterestTypeLabels.size(); ++i)
        lines.add(std::string(kInterestTypeLabels[i]) + number(s[i]));
    // This report alone among the Lines builders ends with a break.
    return lines.str() + std::string(kLineBreak);
}

// ---- test102 / test103: intelligence, shown again from a saved result ----------------------

// The band tables are the ones the test windows use; only the framing differs here.
constexpr std::string_view kMatrixAdultNoNorm = "没有您这个值的常模！";
constexpr std::string_view kSelfTestNoAgeNorm = "很抱歉，没有符合您这个年龄的常模。";
constexpr int kSelfTestYoungestAge = 9;

std::string matrixIntelligenceReport(Score iq, const SubScores& s) {
    const Score age = s[0];
    // If the band is empty and the age is under 18, no wording is added; at 18 or over, the
    // no-norm sentence is used instead.
    std::string_view level = matrixBand(age, iq);
    if (level.empty() && age >= 18) level = kMatrixAdultNoNorm;
    return "您的瑞文智力测验测得的智商为：" + number(iq) + "。" + std::string(kLineBreak) +
           std::string(level);
}

std::string selfTestIntelligenceReport(Score iq, const SubScores& s) {
    const Score age = s[0];
    // Under age 9, the no-norm sentence replaces the band whatever the IQ is.
    const std::string_view level = age < kSelfTestYoungestAge ? kSelfTestNoAgeNorm : selfTestBand(iq);
    return "您的智力自我测验测得的智商为： " + number(iq) + std::string(kLineBreak) +
           std::string(level);
}

// ---- dispatch -------------------------------------------------------------------------------

struct Report {
    std::string_view testId;
    std::string (*build)(Score total, const SubScores& s);
};

// The lookup stops at the first matching id, so each id must appear only once.
constexpr std::array<Report, 10> kReports{{
    {"test201", testAnxietyReport},
    {"test404", socialFearReport},
    {"test411", teacherRelationReport},
    {"test603", symptomIndexReport},
    {"test604", symptomChecklistReport},
    {"test306", temperamentReport},
    {"test101", creativityReport},
    {"test702", interestReport},
    {"test102", matrixIntelligenceReport},
    {"test103", selfTestIntelligenceReport},
}};

}  // namespace

std::optional<std::string> interpretReport(std::string_view testId, Score total,
                                           const SubScores& s) {
    for (const Report& report : kReports)
        if (report.testId == testId) return report.build(total, s);
    return std::nullopt;
}

// Indices are collected in input order, so a mixed type always names the earlier temperament
// first. General scores count only when no score is typical. For example, (22, 15, 25, 8) gives
// "典型胆汁---粘液质混合型", and (15, 12, 20, 5) gives "一般胆汁---多血质混合型". If every score is 10 or below, the
// result is empty.
std::string TemperamentType(Score choleric, Score sanguine, Score phlegmatic, Score melancholic) {
    const std::array<Score, 4> scores{choleric, sanguine, phlegmatic, melancholic};
    std::array<std::size_t, 4> typical{};
    std::array<std::size_t, 4> general{};
    std::size_t typicalCount = 0;
    std::size_t generalCount = 0;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // A score of exactly 20 is neither typical nor general.
        if (scores[i] > kTypicalAbove)
            typical[typicalCount++] = i;
        else if (scores[i] > kGeneralAbove && scores[i] < kTypicalAbove)
            general[generalCount++] = i;
    }
    if (typicalCount > 0) return temperamentTypeOf("典型", std::span(typical).first(typicalCount));
    return temperamentTypeOf("一般", std::span(general).first(generalCount));
}

// For example, 3 gives "(3分) 一般" and 7 gives "(7分) 高"; 0 or anything above 20 gives an empty
// string.
std::string FactorLevel(Score level) {
    const std::string_view suffix = bandText(kFactorLevelSuffixes, level);
    if (suffix.empty()) return {};
    return "(" + number(level) + std::string(suffix);
}

// Builds the wording from the band set stored under the given key.
std::string RelationLevel(std::string_view key, Score score) {
    for (const RelationBands& relation : kRelationBands)
        if (relation.key == key) return std::string(bandText(relation.bands, score));
    return {};
}

}  // namespace xj
