/*
 * Builds the interpretation text for tests judged by one total score. Each entry of kWordings
 * pairs a layout of lines with a table of score bands. interpretSingleScore looks the test up, and
 * findBand picks the band whose inclusive range holds the total. appendLine then copies each
 * layout line, with fieldValue filling its braced fields from the total, the band and the
 * sub-scores. A total outside every band leaves the band fields empty, and for the
 * type-and-paragraph tests it also cuts the text short after the type line.
 */
#include "interpret/SingleScoreTexts.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>

namespace xj {

namespace {

// A score range with its wording; both bounds are inclusive. `paragraph` is used only by the
// tests whose verdict is a type name followed by a paragraph of its own.
struct Band {
    // Lowest total of the band; it may be negative (test401, test403, test402) or kLowest.
    int low;
    int high;
    // Replaces {band}; for the type-and-paragraph tests it is the type name alone.
    std::string_view text;
    // Replaces {paragraph}; it stays empty for bands that do not set it, so {paragraph} expands to
    // nothing there.
    std::string_view paragraph = {};
};

// Score's full range: a band running from kLowest or to kHighest catches every total on that side.
constexpr int kLowest = std::numeric_limits<Score>::min();
constexpr int kHighest = std::numeric_limits<Score>::max();
// Means no line limit: as one side of std::min with the layout's size, it lets every line through.
constexpr std::size_t kEveryLine = std::numeric_limits<std::size_t>::max();

// How a test's text is put together. Each entry of `lines` is one line whose fields in braces
// are filled in: {total}, {band} (the band text), {paragraph} and {s1} … {s12}. Braces never
// occur in the wording itself, so the fields cannot be confused with it.
struct Wording {
    // Key compared exactly with the caller's test id.
    std::string_view testId;
    // Each span views a namespace-scope constexpr array, so it stays valid for the program's life.
    std::span<const std::string_view> lines;
    // Empty for the tests whose text carries no band; findBand then returns null, and their
    // layouts hold no {band}.
    std::span<const Band> bands;
    // The type-and-paragraph tests stop after the type line when the total fits no band,
    // rather than leaving an empty paragraph line behind.
    std::size_t linesWithoutBand = kEveryLine;
};

// clang-format off
// ---- Layouts -------------------------------------------------------------------------------
// Every wording stays one literal on one line, so that it can be searched for verbatim.

constexpr std::string_view kScoreLine = "    您的测验得分：{total}";

// The band text follows on its own indented line under a fixed heading.
constexpr std::string_view kTimeManagementLayout[] = {kScoreLine, "测试结果表明：", "    {band}"};
constexpr std::string_view kPersonalityTypeLayout[] = {kScoreLine,
                                                       "测试结果表明您的性格倾向为：{band}"};
constexpr std::string_view kStudySkillLayout[] = {kScoreLine,
                                                  "根据测试结果您的学习技能评价为：{band}"};
constexpr std::string_view kStudyGoalLayout[] = {
    kScoreLine, "得分高表示学习目标明确，得分低表示学习目标不明确，0分为中等。"};
// Only the first two lines have fields; the empty string becomes a blank line before the fixed
// description of the two types.
constexpr std::string_view kIntroversionLayout[] = {
    kScoreLine,
    "    测试结果表明您的性格倾向为：{band}",
    "",
    "·内外向性格的典型特征：",
    "内向者沉郁、安静、处世谨慎、优柔寡断、富有想象、动作缓慢、应变能力较弱、不善社交。",
    "外向者开朗、活泼、善交际、感情外露、不拘小节、独立性强、易适应环境、易轻信、易冲动。"};
// Shared by four tests: test401, test403, test402 and test304.
constexpr std::string_view kVerdictLayout[] = {kScoreLine, "    测试结果表明：{band}"};
// {s1} to {s4} come from the caller's sub-scores, not from the band; the band still fills the
// second line.
constexpr std::string_view kRelationshipLayout[] = {
    kScoreLine,
    "    测试结果表明：{band}",
    "  另外：",
    "你在交谈方面的行为困扰程度得分为：{s1}分",
    "你在交际与交友方面的困扰程度得分为：{s2}分",
    "你在待人接物的困扰程度得分为：{s3}分",
    "你跟异性朋友交往的困扰程度得分为：{s4}分"};
// {paragraph} sits on the third line, which the linesWithoutBand of 2 in kWordings drops when no
// band matches.
constexpr std::string_view kJealousyLayout[] = {kScoreLine, "    您的嫉妒心理属于：{band}",
                                                "\t{paragraph}"};
constexpr std::string_view kInferiorityLayout[] = {kScoreLine, "    您的自卑心理类型属于：{band}",
                                                   "\t{paragraph}"};
// Shared by test601 and test503.
constexpr std::string_view kTabbedVerdictLayout[] = {kScoreLine, "    测试结果表明：",
                                                     "\t{band}"};
// Opens with the score range, so the total comes second and without the kScoreLine indent; the
// band line ends in a full stop added here.
constexpr std::string_view kLoveAttitudeLayout[] = {
    "    得分范围：26～130", "您的测验得分：{total}", "    测试结果表明您的恋爱态度类型属于：",
    "\t{band}。"};
constexpr std::string_view kSelfConfidenceLayout[] = {"    得分范围：40～120",
                                                      "您的自信程度得分：{total}",
                                                      "    测试结果表明：", "\t{band}"};
constexpr std::string_view kAnxietyDisorderLayout[] = {"    得分范围：20～80",
                                                       "您的测验得分为：{total}",
                                                       "    测试结果表明：", "\t{band}"};
constexpr std::string_view kStudyQualityLayout[] = {"    得分范围：0～53", "您的测验得分为：{total}",
                                                    "    测试结果表明：", "\t{band}"};
constexpr std::string_view kParentsLayout[] = {"    得分范围：0～20", "您的测验得分为：{total}",
                                               "    测试结果表明：", "\t{band}"};
// This layout and the three after it have no band or sub-score fields, so the total is their only
// variable part.
constexpr std::string_view kExamHealthLayout[] = {
    "得分范围：-10～+10", "您的测验得分为：{total}",
    "得分说明：得分高，表示身心状况良好，反之，则表示身心状况不佳。"};
constexpr std::string_view kLonelinessLayout[] = {
    "    得分范围：20～80", "您的测验得分为：{total}",
    "    下面是青少年的常模，您可用自己的测验得分与之对比一下，看看你的情况如何。分越高表示孤独程度越高。",
    "    青少年常模：  平均分=40.1    标准差=9.5"};
constexpr std::string_view kShynessLayout[] = {
    "    得分范围：13～65", "您的测验得分为：{total}",
    "    下面是青少年的常模，您可用自己的测验得分与之对比一下，看看你的情况如何。分越高表示越羞怯。",
    "    青少年常模平均33分。"};
constexpr std::string_view kSocialAnxietyLayout[] = {
    "    得分范围：15～75", "您的测验得分为：{total}",
    "    下面是青少年的常模，您可用自己的测验得分与之对比一下，看看你的情况如何。",
    "    焦虑程度与部分呈正比，青少年平均分为38.9，标准差为9.7。"};

// ---- Bands, in the order they are tried ----------------------------------------------------

constexpr Band kTest209Bands[] = {
    {0, 14, "不善于时间管理，时间自我管理的能力很差，在时间的自我管理上是一个失败者，不仅时间观念淡薄，而且也不能合理地安排和支配自己的学习、生活时间。你需要好好地训练自己，逐步掌握时间管理的技巧。"},
    {15, 24, "时间自我管理能力一般，在时间的安排和使用上缺乏明确的目的性，计划性也较差，时间观念较淡薄。"},
    {25, 34, "较善于对时间进行自我管理，时间管理能力较强，有较强的时间观念，但是，在时间的安排和使用方法上还有待进一步提高。"},
    {35, 45, "有很强的时间管理能力。在时间管理上，你是一个成功者，不仅时间观念强，而且还能有目的、有计划、合理有效地安排学习和生活时间，时间和利用率高，学习效果良好。"},
};
// Ranges run upward without gaps from 0 to 100; a total outside them gives an empty type name.
constexpr Band kTest303Bands[] = {
    {0, 19, "内向"},
    {20, 39, "偏内向"},
    {40, 59, "中间型（混合型）"},
    {60, 79, "偏外向"},
    {80, 100, "外向"},
};
// Listed from the top down. As in every table here the ranges do not overlap, so the order decides
// which band is tested first but never which one matches.
constexpr Band kTest208Bands[] = {
    {101, 200, "优秀"},
    {86, 100, "较好"},
    {65, 85, "一般"},
    {51, 64, "较差"},
    {0, 50, "很差"},
};
constexpr Band kTest305Bands[] = {
    {91, 120, "典型外向"},
    {81, 90, "较外向"},
    {71, 80, "稍外向"},
    {61, 70, "混合型（略偏外向）"},
    {51, 60, "混合型（略偏内向）"},
    {41, 50, "稍内向"},
    {31, 40, "较内向"},
    {0, 30, "典型内向"},
};
// Reaches down to -40, so a total of 5 falls in the last band.
constexpr Band kTest401Bands[] = {
    {35, 40, "你的社会适应能力很强。能很快地适应新的学习、，与人交往轻松、大方。给人的印象极好，无论进入什么样的环境，都能应付自如，左右逢源。"},
    {29, 34, "你的社会适应能力良好。"},
    {17, 28, "你的社会适应能力一般，当进入一个新的环境，经过一段时间的努力，基本上能适应。"},
    {6, 16, "你的社会适应能力差，依赖于较好的学习、生活环境，一旦遇到困难则易怨天尤人甚至消沉。"},
    {-40, 5, "你的社会适应能力很差，在各种新环境中，即使经过一段相当长时间的努力，也不一定能够适应，常常困惑到与周围事物格格不入而十分苦恼。在与他人的交往中，总是显得拘谨，羞怯，手足无措。"},
};
// Here a higher total means weaker social ability: a total of -25 matches the last band, and 31
// the first.
constexpr Band kTest403Bands[] = {
    {31, 60, "你的社交能力是的相当差的。"},
    {1, 30, "你的社交能力较差。"},
    {-20, 0, "你的社交能力还可以。"},
    {-60, -21, "你的社交能力非常的好。"},
};
constexpr Band kTest402Bands[] = {
    {16, 25, "你的社交能力很强，喜爱与他人在一起。或许在人群中便是你最兴奋的时刻。"},
    {8, 15, "你喜欢与他人在一起，但又不愿参加过分狂热的舞会。你的耐心是有限度的，宁可与一二知己共度良宵，而不愿参加热闹的晚宴。假如你发现自己晚上独自一人太孤独，你也宁可约个好友聊一聊，而不愿去热闹场所。"},
    {-20, 7, "你是个孤独者。你宁愿捧一本书，或是坐在电视机前消磨时光，而不愿外出与朋友欢聚。你常会自得其乐，自我欣赏。"},
};
constexpr Band kTest304Bands[] = {
    {81, 100, "意志很坚强。"},
    {61, 80, "意志较坚强。"},
    {41, 60, "意志品质一般。"},
    {21, 40, "意志较薄弱。"},
    {0, 20, "意志很薄弱。"},
};
constexpr Band kTest412Bands[] = {
    {0, 8, "你在与朋友相处上的困扰较少。你善于交谈，性格比较开朗，主动，关心别人，你对周围的朋友都比较好，愿意和他们在一起，他们也都喜欢你，你们相处不错。而且，你能够从与朋友相处中，得到许多乐趣。你的生活是比较充实丰富多彩的，你与异性朋友也相处得很好。一句话，你不存在或较少存在交友方面的困扰，你善于与朋友相处，人缘很好，获得许多人的好感与赞同。"},
    {9, 14, "你与朋友相处存在一定程度的困扰。你的人缘很一般，换句话说，你和朋友的关系并不牢固，时好时坏，经常处在一种起伏波动之中。"},
    {15, 28, "你在同朋友相处上的行为困扰较严重，分数超过20分，则表明你的人际关系行为困扰程度很严重，而且在心理上出现较为明显的障碍。你可能不善于交谈，也可能是一个性格孤僻的人，不开朗，或者有明显的自高自大、讨人嫌的行为。"},
};
// Covers only 8 to 40. A total of 5 matches nothing, so the text ends after the type line, which
// is left with an empty type.
constexpr Band kTest408Bands[] = {
    {32, 40, "强烈型", "你比一般人更容易产生嫉妒心理，你相当敏感，稍稍感到自己被歧视或不如别人时，就会产生较强的嫉妒。你即使处于优越的地位中，也会担心别人随时夺去这个位置。你常疑神疑鬼，胡乱猜测，结果适得其反。当你有了嫉妒心，常会给你带来不快的心情。尽管你在许多方面都高人一筹，也备受器重，但你往往不会合群，心胸不够开阔，因此你得到的虽多，但失去的也不少。"},
    {24, 31, "时发型", "你具有一般人容易产生的嫉妒心理，但平时你不会轻易产生，通常也不影响同学的交往和你的生活，但对特定的事，或在一定的时候，你也会产生强烈的嫉妒心。处理得好时，你往往会以狂风暴雨式的姿态不择手段地拆别人的台。但你又有较强的反省力和较大的勇气主动认错，因而事后你不会怨恨在心，反而主动地找人和好。"},
    {16, 23, "克制型", "你常有自我满足感，平时很少让别人觉察到你的嫉妒心理。你也会在某些场合产生嫉妒的心理，只是你能够克制忍耐，情绪决不外露，并常用其它事情来冲散抵消。一般说来，你不仅能自我控制，而且工于心计，富于理智，能听进别人的话，因此你往往能把嫉妒的心理化为上进的力量。但你也会有处理不好嫉妒的时候，而弄得自己和别人都不痛快，幸好这种局面只是短暂的。"},
    {8, 15, "平和型", "你很少有嫉妒的心理，独自悠然自得，对小事毫不介意，遇事乐观，不自寻烦恼。可能是因为你对周围环境无动于衷，根本不想把自己同别人作比较，也可能是由于你对自己抱有极大的自信，认为嫉妒是愚蠢的表现，是不体面的，即使有些事让你感到意外和不服，但你能在产生嫉妒的初期就采取调节或转化的措施，所以你很少有嫉妒别人的言行，与人的关系融洽。"},
};
constexpr Band kTest409Bands[] = {
    {15, 29, "环境变化造成自卑", "你平时没有自卑感，是个乐天派，并且往往很自信。你对自己的才能和外表、风度充满自信和骄傲，极少有自卑感。如果你抱有自卑感的话，那是环境起了变化的缘故，譬如你进了出类拔萃的人物相聚一堂的学校或其它场所而未能充分体现你个人价值时，才引起自卑。"},
    {30, 44, "动机与期望过高引起自卑", "你有过高的追求，有动机过强、期望值过高的缺点。你不满足于现状，想出人头地，以致于去追求不切实际的目标。也可以说，你过分 地与周围计较长短得失胜负，追求虚荣，而无法实现时则往往陷入自卑难以自拔。"},
    {45, 60, "过早断定不行造成自卑", "你在干事情前就贸然断定自己不行，自认为不如别人。这主要是你不了解周围人们的真实情况，不清楚使你焦虑的事情的本来面目。当你搞清楚后，会恍然大悟：“怎么，竟是这么回事？！”随之则坦然自如。你的自卑感主要是你的无知造成的症结在于自认为不行就心灰意冷。"},
    {61, 75, "性格怯懦造成自卑", "用消极悲观的眼光看待事物，也与你的自卑有关。症结在于对自身和体魄和外貌缺乏自信，光是看到不足与不利之处，因而，遇事退缩胆怯。不管与人交往还是学习功课，懦弱导致你自酿苦酒。"},
};
constexpr Band kTest601Bands[] = {
    {100, 150, "你的焦虑心理较严重。特别是得分在130分以上，则表明你的心理已极度不安、烦躁，以致影响你的速生活，打乱了你的日常生活节律。更有甚者，你的神经系统的平稳性已明显下降，极可能在生理上发生了病变，如患上了“恐惧症”或“躁动症”，身体也不适，如肌肉紧张，头痛目眩，肚子紧缩，易感冒，常失神发呆，也常失眠，睡不甘甜，食不得味，整个人神情憔悴，苍白无力，身心受到极大的伤害。"},
    {60, 99, "你有明显的焦虑症状，但不是很严重。一般地你的心境不平稳，起伏较大，易随事物的“阴暗”而变化。如果持续的时间较久，神经易发生轻微病变，易神经过敏，一点小事会引起强烈的情绪反应，易怒、易躁、情绪波动大。也会有失眠的时候，也会有心烦、闷热、头痛目眩、失神发呆的表现。"},
    {0, 59, "你虽有焦虑的现象，但出现的次数有限，程度也很轻，整个人的心境比较平稳，波动不大，说话办事有耐性，沉着，这人随和，心胸开阔、娴静。"},
};
// kLowest and kHighest make the three bands cover every Score, so test503 always finds a band.
constexpr Band kTest503Bands[] = {
    {kLowest, 41, "你的恋爱观需要注意调整了。"},
    {42, 46, "你的恋爱观基本正确。"},
    {47, kHighest, "你的恋爱观正确。"},
};
constexpr Band kTest504Bands[] = {
    {101, 130, "现实型"},
    {51, 100, "不好明显区分。总之，分数越高越接近现实型，分数越低越接近浪漫型"},
    {26, 50, "浪漫型"},
};
constexpr Band kTest606Bands[] = {
    {100, 120, "你很自信，你平时没有自卑感，无论实际情况发展趋势如何，你是乐观派。你对自己的才能和外表风采充满自信和骄傲，极少有自卑感。如果你抱有自卑感的话，那是环境起了变化的缘故，譬如当你进入人才济济、出类拔萃的人物相聚一堂的学校或其他场所等等。自信就是财富，自信就是机会，重要有了自信，你就可以具有很好的创造性。保持自己的自信水平，但是要注意客观地评价自己，不要盲目自信。"},
    {80, 99, "你的自信程度比较高，但是你有过分的追求、太理想化的缺点。你不满足现状，想出人头地，这导致你去追求不切实际的幻想。也可以说，你的过于与周围的一切人计较长短胜负，过于追求虚荣。虽然自信，但是往往不切合实际，因此确定的目标往往难以实现，因此容易出现消极情绪。我们建议你脚踏实地，将自己的目标设计得具体一些，不要那么长远。"},
    {60, 79, "你的自信程度一般，有自卑感的表现。自己虽然有一些优势，但是自己认为与他人相比似乎是微不足道的，因此你有时想改变现状，但是有时似乎又感觉无能为力。对很多目标，自己都不敢确定，在一些重要的场合表现得很犹豫，甚至不知所措。你需要进一步提高自己的自信水平，否则你会失去很多机会。要相信自己的能力，可以去确定一个你原来认为很难实现的目标，尽管去尝试一下。"},
    {40, 59, "你有突出的自卑感。你总是消极悲观的眼光看待事物，认为自己处处不如他人，对自身的体魄和外貌缺乏自信。做事谨小慎微、胆小怕事，在人的面前不敢大声说话，不敢表达自己的观点，因此你甚至尽量避免与他人接触。你必须努力提高自己的自信水平，消除自身的自卑感，或者找专业的心理医生咨询，他们会给你提供有效的消除自卑的建议。"},
};
constexpr Band kTest602Bands[] = {
    {50, 80, "你很可能已患有焦虑症，且分数越高，其焦虑症越严重。"},
    {0, 49, "你没有焦虑症状。"},
};
constexpr Band kTest206Bands[] = {
    {45, 53, "你的学习质量很高。"},
    {35, 44, "你的学习质量良好。"},
    {25, 34, "你的学习质量一般。"},
    {0, 24, "你的学习质量较差。"},
};
constexpr Band kTest410Bands[] = {
    {15, 20, "你在与父母的关系上行为困扰较严重。"},
    {7, 14, "你的行为困扰为中等程度或者只是在个别问题上存在着突出的行为困扰。"},
    {0, 6, "你的行为困扰程度轻微。与父母关系融洽。"},
};
// clang-format on

// ---- Tests ---------------------------------------------------------------------------------

const Wording kWordings[] = {
    {"test209", kTimeManagementLayout, kTest209Bands},
    {"test303", kPersonalityTypeLayout, kTest303Bands},
    {"test208", kStudySkillLayout, kTest208Bands},
    {"test212", kStudyGoalLayout, {}},
    {"test305", kIntroversionLayout, kTest305Bands},
    {"test401", kVerdictLayout, kTest401Bands},
    {"test403", kVerdictLayout, kTest403Bands},
    {"test402", kVerdictLayout, kTest402Bands},
    {"test304", kVerdictLayout, kTest304Bands},
    {"test412", kRelationshipLayout, kTest412Bands},
    {"test408", kJealousyLayout, kTest408Bands, 2},
    {"test409", kInferiorityLayout, kTest409Bands, 2},
    {"test601", kTabbedVerdictLayout, kTest601Bands},
    {"test503", kTabbedVerdictLayout, kTest503Bands},
    {"test504", kLoveAttitudeLayout, kTest504Bands},
    {"test606", kSelfConfidenceLayout, kTest606Bands},
    {"test602", kAnxietyDisorderLayout, kTest602Bands},
    {"test206", kStudyQualityLayout, kTest206Bands},
    {"test410", kParentsLayout, kTest410Bands},
    {"test205", kExamHealthLayout, {}},
    {"test406", kLonelinessLayout, {}},
    {"test407", kShynessLayout, {}},
    {"test405", kSocialAnxietyLayout, {}},
};

// A linear scan that returns the first band whose inclusive range holds the score, or null; an
// empty span always gives null.
const Band* findBand(std::span<const Band> bands, int score) {
    const auto it = std::ranges::find_if(
        bands, [score](const Band& band) { return band.low <= score && score <= band.high; });
    return it == bands.end() ? nullptr : &*it;
}

// The value of one field of a layout line; nullopt for a name that is not a field.
std::optional<std::string> fieldValue(std::string_view name, Score total, const Band* band,
                                      const SubScores& s) {
    // Printed as a plain decimal, so a negative total keeps its minus sign.
    if (name == "total") return std::to_string(total);
    // Without a band, {band} and {paragraph} expand to empty text rather than staying as literal
    // braces.
    if (name == "band") return std::string(band ? band->text : std::string_view{});
    if (name == "paragraph") return std::string(band ? band->paragraph : std::string_view{});
    // Accepts s followed by one or two characters, so s1 to s99 can be named; any non-digit among
    // them means no field.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 's') {
        int index = 0;
        for (char digit : name.substr(1)) {
            if (digit < '0' || digit > '9') return std::nullopt;
            index = index * 10 + (digit - '0');
        }
        // Names count from 1, so {s1} is s[0]; an index of 0 or one past the end of s falls
        // through to nullopt, and the braces stay in the text.
        if (index >= 1 && index <= static_cast<int>(s.size())) return std::to_string(s[index - 1]);
    }
    return std::nullopt;
}

void appendLine(std::string& out, std::string_view line, Score total, const Band* band,
                const SubScores& s) {
    // Each pass copies the text before the next '{', then the field's value, and drops everything
    // through its '}'.
    while (!line.empty()) {
        const auto open = line.find('{');
        // close is npos both when no '{' remains and when a '{' has no '}' after it; either way
        // the rest is copied unchanged.
        const auto close = open == std::string_view::npos ? open : line.find('}', open);
        if (close == std::string_view::npos) {
            out += line;
            return;
        }
        out += line.substr(0, open);
        // The name is everything between the braces, so for "{total}" it is "total".
        const auto value = fieldValue(line.substr(open + 1, close - open - 1), total, band, s);
        // An unknown field is copied back with its braces, so a misspelt name shows in the text
        // instead of vanishing.
        out += value ? std::string_view(*value) : line.substr(open, close - open + 1);
        line.remove_prefix(close + 1);
    }
}

}  // namespace

std::optional<std::string> interpretSingleScore(std::string_view testId, Score total,
                                                const SubScores& s) {
    // Found through the testId projection; a test not listed yields nullopt rather than an empty
    // text.
    const auto wording = std::ranges::find(kWordings, testId, &Wording::testId);
    if (wording == std::end(kWordings)) return std::nullopt;

    // For test303 and a total of 45, the band is the one from 40 to 59.
    const Band* band = findBand(wording->bands, total);
    // With a band every line is kept; without one the count is the layout size capped by
    // linesWithoutBand. For test409 and a total of 80 there is no band, so min(3, 2) = 2 lines.
    const std::size_t lineCount =
        std::min(wording->lines.size(), band ? kEveryLine : wording->linesWithoutBand);

    std::string text;
    for (std::size_t i = 0; i < lineCount; ++i) {
        // Lines are separated by CRLF with none after the last, so an empty layout line gives a
        // blank line.
        if (i > 0) text += "\r\n";
        appendLine(text, wording->lines[i], total, band, s);
    }
    return text;
}

}  // namespace xj
