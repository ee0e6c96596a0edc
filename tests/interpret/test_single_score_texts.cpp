/*
 * Checks the text produced for each single-score test in three ways, with wording shared through
 * the constant arrays below. The band-edge table runs totals at and just past every band boundary
 * through interpretSingleScore. It splits the result on CRLF and compares only the line that holds
 * the band wording, placed by a per-test slot record. The whole-text table drives InterpretScores
 * end to end and compares the complete string, covering sub-scores, norms, score ranges and
 * lead-ins. The last group checks that identifiers outside the worded set give nullopt from
 * interpretSingleScore and an empty string from InterpretScores.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "interpret/InterpretScores.h"
#include "interpret/SingleScoreTexts.h"

namespace xj {
namespace {

// Splits only on "\r\n", so a lone "\n" stays inside a line. The result always has at least one
// element: empty text gives one empty line, and "a\r\nb\r\n" gives {"a", "b", ""}.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each search resumes just past the previous separator, so two adjacent separators give an
    // empty line between them, as in the blank line of the test305 text.
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        // Adds 2 to skip both characters of the separator, so no '\r' or '\n' leaks into the next
        // line.
        start = end + 2;
    }
    // The remainder after the last separator is always pushed, even when empty, so a text ending
    // in "\r\n    " or "\r\n\t" still counts toward the slot's lineCount.
    lines.push_back(text.substr(start));
    return lines;
}

// clang-format off
// ---- The wording of every band, in the order of the tests' tables ----------------------------
// Every wording stays one literal on one line, so that it can be searched for verbatim.

// test209
constexpr std::string_view kTimeManagement[] = {
    "不善于时间管理，时间自我管理的能力很差，在时间的自我管理上是一个失败者，不仅时间观念淡薄，而且也不能合理地安排和支配自己的学习、生活时间。你需要好好地训练自己，逐步掌握时间管理的技巧。",
    "时间自我管理能力一般，在时间的安排和使用上缺乏明确的目的性，计划性也较差，时间观念较淡薄。",
    "较善于对时间进行自我管理，时间管理能力较强，有较强的时间观念，但是，在时间的安排和使用方法上还有待进一步提高。",
    "有很强的时间管理能力。在时间管理上，你是一个成功者，不仅时间观念强，而且还能有目的、有计划、合理有效地安排学习和生活时间，时间和利用率高，学习效果良好。",
};
// test303
constexpr std::string_view kPersonalityType[] = {
    "内向",
    "偏内向",
    "中间型（混合型）",
    "偏外向",
    "外向",
};
// test208
constexpr std::string_view kStudySkill[] = {
    "优秀",
    "较好",
    "一般",
    "较差",
    "很差",
};
// test305
constexpr std::string_view kIntroversion[] = {
    "典型外向",
    "较外向",
    "稍外向",
    "混合型（略偏外向）",
    "混合型（略偏内向）",
    "稍内向",
    "较内向",
    "典型内向",
};
// test401
constexpr std::string_view kSocialAdaptation[] = {
    "你的社会适应能力很强。能很快地适应新的学习、，与人交往轻松、大方。给人的印象极好，无论进入什么样的环境，都能应付自如，左右逢源。",
    "你的社会适应能力良好。",
    "你的社会适应能力一般，当进入一个新的环境，经过一段时间的努力，基本上能适应。",
    "你的社会适应能力差，依赖于较好的学习、生活环境，一旦遇到困难则易怨天尤人甚至消沉。",
    "你的社会适应能力很差，在各种新环境中，即使经过一段相当长时间的努力，也不一定能够适应，常常困惑到与周围事物格格不入而十分苦恼。在与他人的交往中，总是显得拘谨，羞怯，手足无措。",
};
// test403
constexpr std::string_view kSocialSkillOne[] = {
    "你的社交能力是的相当差的。",
    "你的社交能力较差。",
    "你的社交能力还可以。",
    "你的社交能力非常的好。",
};
// test402
constexpr std::string_view kSocialSkillTwo[] = {
    "你的社交能力很强，喜爱与他人在一起。或许在人群中便是你最兴奋的时刻。",
    "你喜欢与他人在一起，但又不愿参加过分狂热的舞会。你的耐心是有限度的，宁可与一二知己共度良宵，而不愿参加热闹的晚宴。假如你发现自己晚上独自一人太孤独，你也宁可约个好友聊一聊，而不愿去热闹场所。",
    "你是个孤独者。你宁愿捧一本书，或是坐在电视机前消磨时光，而不愿外出与朋友欢聚。你常会自得其乐，自我欣赏。",
};
// test304
constexpr std::string_view kWillpower[] = {
    "意志很坚强。",
    "意志较坚强。",
    "意志品质一般。",
    "意志较薄弱。",
    "意志很薄弱。",
};
// test412
constexpr std::string_view kRelationships[] = {
    "你在与朋友相处上的困扰较少。你善于交谈，性格比较开朗，主动，关心别人，你对周围的朋友都比较好，愿意和他们在一起，他们也都喜欢你，你们相处不错。而且，你能够从与朋友相处中，得到许多乐趣。你的生活是比较充实丰富多彩的，你与异性朋友也相处得很好。一句话，你不存在或较少存在交友方面的困扰，你善于与朋友相处，人缘很好，获得许多人的好感与赞同。",
    "你与朋友相处存在一定程度的困扰。你的人缘很一般，换句话说，你和朋友的关系并不牢固，时好时坏，经常处在一种起伏波动之中。",
    "你在同朋友相处上的行为困扰较严重，分数超过20分，则表明你的人际关系行为困扰程度很严重，而且在心理上出现较为明显的障碍。你可能不善于交谈，也可能是一个性格孤僻的人，不开朗，或者有明显的自高自大、讨人嫌的行为。",
};
// test408
constexpr std::string_view kJealousyType[] = {"强烈型", "时发型", "克制型", "平和型"};
// Index i goes with kJealousyType[i]. Index 0 belongs to the highest band (32–40) and index 3 to
// the lowest (8–15).
constexpr std::string_view kJealousyParagraph[] = {
    "你比一般人更容易产生嫉妒心理，你相当敏感，稍稍感到自己被歧视或不如别人时，就会产生较强的嫉妒。你即使处于优越的地位中，也会担心别人随时夺去这个位置。你常疑神疑鬼，胡乱猜测，结果适得其反。当你有了嫉妒心，常会给你带来不快的心情。尽管你在许多方面都高人一筹，也备受器重，但你往往不会合群，心胸不够开阔，因此你得到的虽多，但失去的也不少。",
    "你具有一般人容易产生的嫉妒心理，但平时你不会轻易产生，通常也不影响同学的交往和你的生活，但对特定的事，或在一定的时候，你也会产生强烈的嫉妒心。处理得好时，你往往会以狂风暴雨式的姿态不择手段地拆别人的台。但你又有较强的反省力和较大的勇气主动认错，因而事后你不会怨恨在心，反而主动地找人和好。",
    "你常有自我满足感，平时很少让别人觉察到你的嫉妒心理。你也会在某些场合产生嫉妒的心理，只是你能够克制忍耐，情绪决不外露，并常用其它事情来冲散抵消。一般说来，你不仅能自我控制，而且工于心计，富于理智，能听进别人的话，因此你往往能把嫉妒的心理化为上进的力量。但你也会有处理不好嫉妒的时候，而弄得自己和别人都不痛快，幸好这种局面只是短暂的。",
    "你很少有嫉妒的心理，独自悠然自得，对小事毫不介意，遇事乐观，不自寻烦恼。可能是因为你对周围环境无动于衷，根本不想把自己同别人作比较，也可能是由于你对自己抱有极大的自信，认为嫉妒是愚蠢的表现，是不体面的，即使有些事让你感到意外和不服，但你能在产生嫉妒的初期就采取调节或转化的措施，所以你很少有嫉妒别人的言行，与人的关系融洽。",
};
// test409
constexpr std::string_view kInferiorityType[] = {"环境变化造成自卑", "动机与期望过高引起自卑", "过早断定不行造成自卑", "性格怯懦造成自卑"};
// Index i goes with kInferiorityType[i]. Unlike the jealousy arrays, index 0 belongs to the lowest
// band (15–29) and index 3 to the highest (61–75), as the cases below show.
constexpr std::string_view kInferiorityParagraph[] = {
    "你平时没有自卑感，是个乐天派，并且往往很自信。你对自己的才能和外表、风度充满自信和骄傲，极少有自卑感。如果你抱有自卑感的话，那是环境起了变化的缘故，譬如你进了出类拔萃的人物相聚一堂的学校或其它场所而未能充分体现你个人价值时，才引起自卑。",
    "你有过高的追求，有动机过强、期望值过高的缺点。你不满足于现状，想出人头地，以致于去追求不切实际的目标。也可以说，你过分 地与周围计较长短得失胜负，追求虚荣，而无法实现时则往往陷入自卑难以自拔。",
    "你在干事情前就贸然断定自己不行，自认为不如别人。这主要是你不了解周围人们的真实情况，不清楚使你焦虑的事情的本来面目。当你搞清楚后，会恍然大悟：“怎么，竟是这么回事？！”随之则坦然自如。你的自卑感主要是你的无知造成的症结在于自认为不行就心灰意冷。",
    "用消极悲观的眼光看待事物，也与你的自卑有关。症结在于对自身和体魄和外貌缺乏自信，光是看到不足与不利之处，因而，遇事退缩胆怯。不管与人交往还是学习功课，懦弱导致你自酿苦酒。",
};
// test601
constexpr std::string_view kAnxiety[] = {
    "你的焦虑心理较严重。特别是得分在130分以上，则表明你的心理已极度不安、烦躁，以致影响你的速生活，打乱了你的日常生活节律。更有甚者，你的神经系统的平稳性已明显下降，极可能在生理上发生了病变，如患上了“恐惧症”或“躁动症”，身体也不适，如肌肉紧张，头痛目眩，肚子紧缩，易感冒，常失神发呆，也常失眠，睡不甘甜，食不得味，整个人神情憔悴，苍白无力，身心受到极大的伤害。",
    "你有明显的焦虑症状，但不是很严重。一般地你的心境不平稳，起伏较大，易随事物的“阴暗”而变化。如果持续的时间较久，神经易发生轻微病变，易神经过敏，一点小事会引起强烈的情绪反应，易怒、易躁、情绪波动大。也会有失眠的时候，也会有心烦、闷热、头痛目眩、失神发呆的表现。",
    "你虽有焦虑的现象，但出现的次数有限，程度也很轻，整个人的心境比较平稳，波动不大，说话办事有耐性，沉着，这人随和，心胸开阔、娴静。",
};
// test503
constexpr std::string_view kLoveView[] = {
    "你的恋爱观需要注意调整了。",
    "你的恋爱观基本正确。",
    "你的恋爱观正确。",
};
// test504
constexpr std::string_view kLoveAttitude[] = {
    "现实型",
    "不好明显区分。总之，分数越高越接近现实型，分数越低越接近浪漫型",
    "浪漫型",
};
// test606
constexpr std::string_view kSelfConfidence[] = {
    "你很自信，你平时没有自卑感，无论实际情况发展趋势如何，你是乐观派。你对自己的才能和外表风采充满自信和骄傲，极少有自卑感。如果你抱有自卑感的话，那是环境起了变化的缘故，譬如当你进入人才济济、出类拔萃的人物相聚一堂的学校或其他场所等等。自信就是财富，自信就是机会，重要有了自信，你就可以具有很好的创造性。保持自己的自信水平，但是要注意客观地评价自己，不要盲目自信。",
    "你的自信程度比较高，但是你有过分的追求、太理想化的缺点。你不满足现状，想出人头地，这导致你去追求不切实际的幻想。也可以说，你的过于与周围的一切人计较长短胜负，过于追求虚荣。虽然自信，但是往往不切合实际，因此确定的目标往往难以实现，因此容易出现消极情绪。我们建议你脚踏实地，将自己的目标设计得具体一些，不要那么长远。",
    "你的自信程度一般，有自卑感的表现。自己虽然有一些优势，但是自己认为与他人相比似乎是微不足道的，因此你有时想改变现状，但是有时似乎又感觉无能为力。对很多目标，自己都不敢确定，在一些重要的场合表现得很犹豫，甚至不知所措。你需要进一步提高自己的自信水平，否则你会失去很多机会。要相信自己的能力，可以去确定一个你原来认为很难实现的目标，尽管去尝试一下。",
    "你有突出的自卑感。你总是消极悲观的眼光看待事物，认为自己处处不如他人，对自身的体魄和外貌缺乏自信。做事谨小慎微、胆小怕事，在人的面前不敢大声说话，不敢表达自己的观点，因此你甚至尽量避免与他人接触。你必须努力提高自己的自信水平，消除自身的自卑感，或者找专业的心理医生咨询，他们会给你提供有效的消除自卑的建议。",
};
// test602
constexpr std::string_view kAnxietyDisorder[] = {
    "你很可能已患有焦虑症，且分数越高，其焦虑症越严重。",
    "你没有焦虑症状。",
};
// test206
constexpr std::string_view kStudyQuality[] = {
    "你的学习质量很高。",
    "你的学习质量良好。",
    "你的学习质量一般。",
    "你的学习质量较差。",
};
// test410
constexpr std::string_view kParents[] = {
    "你在与父母的关系上行为困扰较严重。",
    "你的行为困扰为中等程度或者只是在个别问题上存在着突出的行为困扰。",
    "你的行为困扰程度轻微。与父母关系融洽。",
};
// clang-format on

// ---- Band edges ------------------------------------------------------------------------------

// Where a test's band text sits: the line that carries it, the fixed text around it on that
// line, and how many lines the whole text has.
struct BandSlot {
    // Zero-based index into the splitLines result. For example, test209 uses 2 because its score
    // line and the "测试结果表明：" line come first.
    std::size_t line;
    // Fixed text in front of the band on that line: an indent, a tab, or a lead-in phrase. It
    // stays even when no band holds the total.
    std::string_view before;
    // Fixed text after the band. Only test504 has any ("。"), and the full stop remains when the
    // total is outside every band.
    std::string_view after;
    // Number of lines when a band matched, including a trailing empty line if the text ends in
    // CRLF. For the paragraph tests, it counts the paragraph line.
    std::size_t lineCount;
    // Type-and-paragraph tests: the paragraph follows on its own line after a tab, and the text
    // stops after the type line when no band holds the total.
    bool paragraphFollows = false;
};

const std::map<std::string_view, BandSlot> kBandSlots = {
    {"test209", {2, "    ", "", 3}},
    {"test303", {1, "测试结果表明您的性格倾向为：", "", 2}},
    {"test208", {1, "根据测试结果您的学习技能评价为：", "", 2}},
    {"test305", {1, "    测试结果表明您的性格倾向为：", "", 6}},
    {"test401", {1, "    测试结果表明：", "", 2}},
    {"test403", {1, "    测试结果表明：", "", 2}},
    {"test402", {1, "    测试结果表明：", "", 2}},
    {"test304", {1, "    测试结果表明：", "", 2}},
    {"test412", {1, "    测试结果表明：", "", 7}},
    {"test408", {1, "    您的嫉妒心理属于：", "", 3, true}},
    {"test409", {1, "    您的自卑心理类型属于：", "", 3, true}},
    {"test601", {2, "\t", "", 3}},
    {"test503", {2, "\t", "", 3}},
    {"test504", {3, "\t", "。", 4}},
    {"test606", {3, "\t", "", 4}},
    {"test602", {3, "\t", "", 4}},
    {"test206", {3, "\t", "", 4}},
    {"test410", {3, "\t", "", 4}},
};

// One probe of a test at one total, together with the wording expected on the band line.
struct BandCase {
    std::string_view testId;
    // Held as int and cast to Score in the test. Every test503 probe, including 32767 and -32768,
    // expects a wording, so none of its probes falls outside a band.
    int total;
    std::string_view band;  // empty: the total lies in no band
    // Checked only for tests whose slot has paragraphFollows set; it stays empty elsewhere.
    std::string_view paragraph = {};
    // clang-format off
};

// Lets gtest print a failing parameter as its identifier and total rather than as raw bytes.
void PrintTo(const BandCase& c, std::ostream* os) { *os << c.testId << " total " << c.total; }

// For each test, the probes run from one above the top edge down to one below the bottom edge,
// hitting each band at both ends. Shifting any edge by one therefore fails a case. For example,
// test209 at 45 and 46 separates the top band from no band.
const BandCase kBandCases[] = {
    // test209
    {"test209", 46, ""},
    {"test209", 45, kTimeManagement[3]},
    {"test209", 35, kTimeManagement[3]},
    {"test209", 34, kTimeManagement[2]},
    {"test209", 25, kTimeManagement[2]},
    {"test209", 24, kTimeManagement[1]},
    {"test209", 15, kTimeManagement[1]},
    {"test209", 14, kTimeManagement[0]},
    {"test209", 0, kTimeManagement[0]},
    {"test209", -1, ""},
    // test303
    {"test303", 101, ""},
    {"test303", 100, kPersonalityType[4]},
    {"test303", 80, kPersonalityType[4]},
    {"test303", 79, kPersonalityType[3]},
    {"test303", 60, kPersonalityType[3]},
    {"test303", 59, kPersonalityType[2]},
    {"test303", 40, kPersonalityType[2]},
    {"test303", 39, kPersonalityType[1]},
    {"test303", 20, kPersonalityType[1]},
    {"test303", 19, kPersonalityType[0]},
    {"test303", 0, kPersonalityType[0]},
    {"test303", -1, ""},
    // test208
    {"test208", 201, ""},
    {"test208", 200, kStudySkill[0]},
    {"test208", 101, kStudySkill[0]},
    {"test208", 100, kStudySkill[1]},
    {"test208", 86, kStudySkill[1]},
    {"test208", 85, kStudySkill[2]},
    {"test208", 65, kStudySkill[2]},
    {"test208", 64, kStudySkill[3]},
    {"test208", 51, kStudySkill[3]},
    {"test208", 50, kStudySkill[4]},
    {"test208", 0, kStudySkill[4]},
    {"test208", -1, ""},
    // test305
    {"test305", 121, ""},
    {"test305", 120, kIntroversion[0]},
    {"test305", 91, kIntroversion[0]},
    {"test305", 90, kIntroversion[1]},
    {"test305", 81, kIntroversion[1]},
    {"test305", 80, kIntroversion[2]},
    {"test305", 71, kIntroversion[2]},
    {"test305", 70, kIntroversion[3]},
    {"test305", 61, kIntroversion[3]},
    {"test305", 60, kIntroversion[4]},
    {"test305", 51, kIntroversion[4]},
    {"test305", 50, kIntroversion[5]},
    {"test305", 41, kIntroversion[5]},
    {"test305", 40, kIntroversion[6]},
    {"test305", 31, kIntroversion[6]},
    {"test305", 30, kIntroversion[7]},
    {"test305", 0, kIntroversion[7]},
    {"test305", -1, ""},
    // test401
    {"test401", 41, ""},
    {"test401", 40, kSocialAdaptation[0]},
    {"test401", 35, kSocialAdaptation[0]},
    {"test401", 34, kSocialAdaptation[1]},
    {"test401", 29, kSocialAdaptation[1]},
    {"test401", 28, kSocialAdaptation[2]},
    {"test401", 17, kSocialAdaptation[2]},
    {"test401", 16, kSocialAdaptation[3]},
    {"test401", 6, kSocialAdaptation[3]},
    {"test401", 5, kSocialAdaptation[4]},
    {"test401", -40, kSocialAdaptation[4]},
    {"test401", -41, ""},
    // test403
    {"test403", 61, ""},
    {"test403", 60, kSocialSkillOne[0]},
    {"test403", 31, kSocialSkillOne[0]},
    {"test403", 30, kSocialSkillOne[1]},
    {"test403", 1, kSocialSkillOne[1]},
    {"test403", 0, kSocialSkillOne[2]},
    {"test403", -20, kSocialSkillOne[2]},
    {"test403", -21, kSocialSkillOne[3]},
    {"test403", -60, kSocialSkillOne[3]},
    {"test403", -61, ""},
    // test402
    {"test402", 26, ""},
    {"test402", 25, kSocialSkillTwo[0]},
    {"test402", 16, kSocialSkillTwo[0]},
    {"test402", 15, kSocialSkillTwo[1]},
    {"test402", 8, kSocialSkillTwo[1]},
    {"test402", 7, kSocialSkillTwo[2]},
    {"test402", -20, kSocialSkillTwo[2]},
    {"test402", -21, ""},
    // test304
    {"test304", 101, ""},
    {"test304", 100, kWillpower[0]},
    {"test304", 81, kWillpower[0]},
    {"test304", 80, kWillpower[1]},
    {"test304", 61, kWillpower[1]},
    {"test304", 60, kWillpower[2]},
    {"test304", 41, kWillpower[2]},
    {"test304", 40, kWillpower[3]},
    {"test304", 21, kWillpower[3]},
    {"test304", 20, kWillpower[4]},
    {"test304", 0, kWillpower[4]},
    {"test304", -1, ""},
    // test412
    {"test412", 29, ""},
    {"test412", 28, kRelationships[2]},
    {"test412", 15, kRelationships[2]},
    {"test412", 14, kRelationships[1]},
    {"test412", 9, kRelationships[1]},
    {"test412", 8, kRelationships[0]},
    {"test412", 0, kRelationships[0]},
    {"test412", -1, ""},
    // test408
    {"test408", 41, ""},
    {"test408", 40, kJealousyType[0], kJealousyParagraph[0]},
    {"test408", 32, kJealousyType[0], kJealousyParagraph[0]},
    {"test408", 31, kJealousyType[1], kJealousyParagraph[1]},
    {"test408", 24, kJealousyType[1], kJealousyParagraph[1]},
    {"test408", 23, kJealousyType[2], kJealousyParagraph[2]},
    {"test408", 16, kJealousyType[2], kJealousyParagraph[2]},
    {"test408", 15, kJealousyType[3], kJealousyParagraph[3]},
    {"test408", 8, kJealousyType[3], kJealousyParagraph[3]},
    {"test408", 7, ""},
    // test409
    {"test409", 76, ""},
    {"test409", 75, kInferiorityType[3], kInferiorityParagraph[3]},
    {"test409", 61, kInferiorityType[3], kInferiorityParagraph[3]},
    {"test409", 60, kInferiorityType[2], kInferiorityParagraph[2]},
    {"test409", 45, kInferiorityType[2], kInferiorityParagraph[2]},
    {"test409", 44, kInferiorityType[1], kInferiorityParagraph[1]},
    {"test409", 30, kInferiorityType[1], kInferiorityParagraph[1]},
    {"test409", 29, kInferiorityType[0], kInferiorityParagraph[0]},
    {"test409", 15, kInferiorityType[0], kInferiorityParagraph[0]},
    {"test409", 14, ""},
    // test601
    {"test601", 151, ""},
    {"test601", 150, kAnxiety[0]},
    {"test601", 100, kAnxiety[0]},
    {"test601", 99, kAnxiety[1]},
    {"test601", 60, kAnxiety[1]},
    {"test601", 59, kAnxiety[2]},
    {"test601", 0, kAnxiety[2]},
    {"test601", -1, ""},
    // test503
    {"test503", 32767, kLoveView[2]},
    {"test503", 47, kLoveView[2]},
    {"test503", 46, kLoveView[1]},
    {"test503", 42, kLoveView[1]},
    {"test503", 41, kLoveView[0]},
    {"test503", -32768, kLoveView[0]},
    // test504
    {"test504", 131, ""},
    {"test504", 130, kLoveAttitude[0]},
    {"test504", 101, kLoveAttitude[0]},
    {"test504", 100, kLoveAttitude[1]},
    {"test504", 51, kLoveAttitude[1]},
    {"test504", 50, kLoveAttitude[2]},
    {"test504", 26, kLoveAttitude[2]},
    {"test504", 25, ""},
    // test606
    {"test606", 121, ""},
    {"test606", 120, kSelfConfidence[0]},
    {"test606", 100, kSelfConfidence[0]},
    {"test606", 99, kSelfConfidence[1]},
    {"test606", 80, kSelfConfidence[1]},
    {"test606", 79, kSelfConfidence[2]},
    {"test606", 60, kSelfConfidence[2]},
    {"test606", 59, kSelfConfidence[3]},
    {"test606", 40, kSelfConfidence[3]},
    {"test606", 39, ""},
    // test602
    {"test602", 81, ""},
    {"test602", 80, kAnxietyDisorder[0]},
    {"test602", 50, kAnxietyDisorder[0]},
    {"test602", 49, kAnxietyDisorder[1]},
    {"test602", 0, kAnxietyDisorder[1]},
    {"test602", -1, ""},
    // test206
    {"test206", 54, ""},
    {"test206", 53, kStudyQuality[0]},
    {"test206", 45, kStudyQuality[0]},
    {"test206", 44, kStudyQuality[1]},
    {"test206", 35, kStudyQuality[1]},
    {"test206", 34, kStudyQuality[2]},
    {"test206", 25, kStudyQuality[2]},
    {"test206", 24, kStudyQuality[3]},
    {"test206", 0, kStudyQuality[3]},
    {"test206", -1, ""},
    // test410
    {"test410", 21, ""},
    {"test410", 20, kParents[0]},
    {"test410", 15, kParents[0]},
    {"test410", 14, kParents[1]},
    {"test410", 7, kParents[1]},
    {"test410", 6, kParents[2]},
    {"test410", 0, kParents[2]},
    {"test410", -1, ""},
};
// clang-format on

class BandEdge : public testing::TestWithParam<BandCase> {};

// Finds where the band wording should sit, produces the text, and checks the line count, the band
// line and, for type-and-paragraph tests, the paragraph line.
TEST_P(BandEdge, PicksTheBandThatHoldsTheTotal) {
    const BandCase& c = GetParam();
    // at() throws std::out_of_range for an identifier missing from kBandSlots, which fails the
    // case instead of reading a default slot.
    const BandSlot& slot = kBandSlots.at(c.testId);

    // Empty sub-scores are passed because, in these cases, only the total picks the band.
    const auto text = interpretSingleScore(c.testId, static_cast<Score>(c.total), SubScores{});
    // Asserted rather than expected, so the dereference below never runs on nullopt.
    ASSERT_TRUE(text.has_value());
    const auto lines = splitLines(*text);

    // Only the type-and-paragraph tests stop early when no band holds the total. test408 at 7
    // gives two lines: the score line and the bare lead-in. Other tests keep their full length
    // with an empty band, such as test504 at 25 ending in "\t。".
    const bool truncated = slot.paragraphFollows && c.band.empty();
    // Asserted so that indexing lines below can never go past the end.
    ASSERT_EQ(lines.size(), truncated ? slot.line + 1 : slot.lineCount);
    // With an empty band, the line must be exactly the surrounding fixed text, such as "    " for
    // test209 or "\t。" for test504.
    EXPECT_EQ(lines[slot.line],
              std::string(slot.before) + std::string(c.band) + std::string(slot.after));
    // The paragraph sits on the line after the band line, behind a tab, only when a band matched.
    if (slot.paragraphFollows && !truncated) {
        EXPECT_EQ(lines[slot.line + 1], "\t" + std::string(c.paragraph));
    }
}

// gtest names allow only letters, digits and underscores, so a minus sign becomes "minus": test401
// at -41 is named "test401_minus41". Names must be distinct, so each identifier and total pair may
// appear once in kBandCases.
std::string bandCaseName(const testing::TestParamInfo<BandCase>& info) {
    const int total = info.param.total;
    return std::string(info.param.testId) + "_" + (total < 0 ? "minus" : "") +
           std::to_string(total < 0 ? -total : total);
}

// Creates one test per entry of kBandCases, named by bandCaseName.
INSTANTIATE_TEST_SUITE_P(AllSingleScoreTests, BandEdge, testing::ValuesIn(kBandCases),
                         bandCaseName);

// ---- Whole texts, one or more per layout, through the public entry point ---------------------

struct WholeTextCase {
    // Used as the test name, so it must be unique and made of identifier characters.
    std::string_view name;
    std::string_view testId;
    int total;
    // Passed through unchanged. test412 prints only its first four values as area scores, as the
    // six-value case shows, and test209 prints none.
    SubScores subScores;
    // The exact full text, with CRLF between lines and no CRLF at the end unless the layout leaves
    // an empty last line.
    std::string_view expected;
};

// Prints only the case name on failure, since the expected text is long.
void PrintTo(const WholeTextCase& c, std::ostream* os) {
    *os << c.name;
}

// Non-zero values of alternating sign, given to test209 to show that a test without area scores
// prints none of them. Its expected text equals the wording for the same total with no sub-scores.
constexpr SubScores kUnusedSubScores = {7, -7, 7, -7, 7, -7, 7, -7, 7, -7, 7, -7};

// clang-format off
const WholeTextCase kWholeTextCases[] = {
    {"TimeManagementAboveEveryBandKeepsTheIndent", "test209", 46, {},
     "    您的测验得分：46\r\n测试结果表明：\r\n    "},
    {"TimeManagementIgnoresUnusedSubScores", "test209", 20, kUnusedSubScores,
     "    您的测验得分：20\r\n测试结果表明：\r\n"
     "    时间自我管理能力一般，在时间的安排和使用上缺乏明确的目的性，计划性也较差，时间观念较淡薄。"},
    {"PersonalityTypeMixed", "test303", 45, {},
     "    您的测验得分：45\r\n测试结果表明您的性格倾向为：中间型（混合型）"},
    {"PersonalityTypeAboveEveryBand", "test303", 101, {},
     "    您的测验得分：101\r\n测试结果表明您的性格倾向为："},
    {"StudySkill", "test208", 90, {},
     "    您的测验得分：90\r\n根据测试结果您的学习技能评价为：较好"},
    {"StudyGoalNegativeTotal", "test212", -3, {},
     "    您的测验得分：-3\r\n得分高表示学习目标明确，得分低表示学习目标不明确，0分为中等。"},
    {"IntroversionWithTraits", "test305", 65, {},
     "    您的测验得分：65\r\n"
     "    测试结果表明您的性格倾向为：混合型（略偏外向）\r\n"
     "\r\n"
     "·内外向性格的典型特征：\r\n"
     "内向者沉郁、安静、处世谨慎、优柔寡断、富有想象、动作缓慢、应变能力较弱、不善社交。\r\n"
     "外向者开朗、活泼、善交际、感情外露、不拘小节、独立性强、易适应环境、易轻信、易冲动。"},
    {"IntroversionOutsideEveryBandKeepsTheTraits", "test305", 121, {},
     "    您的测验得分：121\r\n"
     "    测试结果表明您的性格倾向为：\r\n"
     "\r\n"
     "·内外向性格的典型特征：\r\n"
     "内向者沉郁、安静、处世谨慎、优柔寡断、富有想象、动作缓慢、应变能力较弱、不善社交。\r\n"
     "外向者开朗、活泼、善交际、感情外露、不拘小节、独立性强、易适应环境、易轻信、易冲动。"},
    {"Willpower", "test304", 50, {}, "    您的测验得分：50\r\n    测试结果表明：意志品质一般。"},
    {"SocialSkillNegativeTotal", "test403", -21, {},
     "    您的测验得分：-21\r\n    测试结果表明：你的社交能力非常的好。"},
    {"RelationshipsWithAreaScores", "test412", 10, {3, 2, 4, 1},
     "    您的测验得分：10\r\n"
     "    测试结果表明：你与朋友相处存在一定程度的困扰。你的人缘很一般，换句话说，你和朋友的关系并不牢固，时好时坏，经常处在一种起伏波动之中。\r\n"
     "  另外：\r\n"
     "你在交谈方面的行为困扰程度得分为：3分\r\n"
     "你在交际与交友方面的困扰程度得分为：2分\r\n"
     "你在待人接物的困扰程度得分为：4分\r\n"
     "你跟异性朋友交往的困扰程度得分为：1分"},
    {"RelationshipsAreaScoresPrintedOutsideEveryBand", "test412", 30, {12, -1, 0, 9, 5, 5},
     "    您的测验得分：30\r\n"
     "    测试结果表明：\r\n"
     "  另外：\r\n"
     "你在交谈方面的行为困扰程度得分为：12分\r\n"
     "你在交际与交友方面的困扰程度得分为：-1分\r\n"
     "你在待人接物的困扰程度得分为：0分\r\n"
     "你跟异性朋友交往的困扰程度得分为：9分"},
    {"JealousyBelowEveryBandStopsAfterTheLeadIn", "test408", 7, {},
     "    您的测验得分：7\r\n    您的嫉妒心理属于："},
    {"InferiorityTypeAndParagraph", "test409", 61, {},
     "    您的测验得分：61\r\n"
     "    您的自卑心理类型属于：性格怯懦造成自卑\r\n"
     "\t用消极悲观的眼光看待事物，也与你的自卑有关。症结在于对自身和体魄和外貌缺乏自信，光是看到不足与不利之处，因而，遇事退缩胆怯。不管与人交往还是学习功课，懦弱导致你自酿苦酒。"},
    {"InferiorityAboveEveryBandStopsAfterTheLeadIn", "test409", 76, {},
     "    您的测验得分：76\r\n    您的自卑心理类型属于："},
    {"Anxiety", "test601", 59, {},
     "    您的测验得分：59\r\n    测试结果表明：\r\n"
     "\t你虽有焦虑的现象，但出现的次数有限，程度也很轻，整个人的心境比较平稳，波动不大，说话办事有耐性，沉着，这人随和，心胸开阔、娴静。"},
    {"LoveViewNegativeTotal", "test503", -5, {},
     "    您的测验得分：-5\r\n    测试结果表明：\r\n\t你的恋爱观需要注意调整了。"},
    {"LoveAttitudeBelowEveryBandKeepsTheFullStop", "test504", 25, {},
     "    得分范围：26～130\r\n您的测验得分：25\r\n    测试结果表明您的恋爱态度类型属于：\r\n\t。"},
    {"LoveAttitude", "test504", 130, {},
     "    得分范围：26～130\r\n您的测验得分：130\r\n    测试结果表明您的恋爱态度类型属于：\r\n\t现实型。"},
    {"SelfConfidenceBelowEveryBand", "test606", 39, {},
     "    得分范围：40～120\r\n您的自信程度得分：39\r\n    测试结果表明：\r\n\t"},
    {"AnxietyDisorder", "test602", 50, {},
     "    得分范围：20～80\r\n您的测验得分为：50\r\n    测试结果表明：\r\n"
     "\t你很可能已患有焦虑症，且分数越高，其焦虑症越严重。"},
    {"StudyQuality", "test206", 53, {},
     "    得分范围：0～53\r\n您的测验得分为：53\r\n    测试结果表明：\r\n\t你的学习质量很高。"},
    {"Parents", "test410", 7, {},
     "    得分范围：0～20\r\n您的测验得分为：7\r\n    测试结果表明：\r\n"
     "\t你的行为困扰为中等程度或者只是在个别问题上存在着突出的行为困扰。"},
    {"ExamHealthNegativeTotal", "test205", -10, {},
     "得分范围：-10～+10\r\n您的测验得分为：-10\r\n"
     "得分说明：得分高，表示身心状况良好，反之，则表示身心状况不佳。"},
    {"LonelinessNorm", "test406", 45, {},
     "    得分范围：20～80\r\n您的测验得分为：45\r\n"
     "    下面是青少年的常模，您可用自己的测验得分与之对比一下，看看你的情况如何。分越高表示孤独程度越高。\r\n"
     "    青少年常模：  平均分=40.1    标准差=9.5"},
    {"ShynessNorm", "test407", 30, {},
     "    得分范围：13～65\r\n您的测验得分为：30\r\n"
     "    下面是青少年的常模，您可用自己的测验得分与之对比一下，看看你的情况如何。分越高表示越羞怯。\r\n"
     "    青少年常模平均33分。"},
    {"SocialAnxietyNorm", "test405", 38, {},
     "    得分范围：15～75\r\n您的测验得分为：38\r\n"
     "    下面是青少年的常模，您可用自己的测验得分与之对比一下，看看你的情况如何。\r\n"
     "    焦虑程度与部分呈正比，青少年平均分为38.9，标准差为9.7。"},
};
// clang-format on

class WholeText : public testing::TestWithParam<WholeTextCase> {};

// Compares the whole string from the public entry point. This also covers tests without bands in
// kBandSlots (test212, test205, test405, test406, test407), whose text depends only on the total
// or on nothing.
TEST_P(WholeText, MatchesTheWordingExactly) {
    const WholeTextCase& c = GetParam();
    EXPECT_EQ(InterpretScores(c.testId, static_cast<Score>(c.total), c.subScores), c.expected);
}

// Creates one test per entry of kWholeTextCases.
INSTANTIATE_TEST_SUITE_P(EveryLayout, WholeText, testing::ValuesIn(kWholeTextCases),
                         [](const testing::TestParamInfo<WholeTextCase>& info) {
                             // Uses the case's own name as the parameter suffix, which is why
                             // those names must stay unique.
                             return std::string(info.param.name);
                         });

// ---- Tests worded elsewhere or not at all ----------------------------------------------------

class NotWordedHere : public testing::TestWithParam<std::string_view> {};

// Total 20 lies inside a test209 band, so a worded identifier would produce text. nullopt here
// means the identifier itself is not handled.
TEST_P(NotWordedHere, GivesNoText) {
    EXPECT_EQ(interpretSingleScore(GetParam(), 20, SubScores{}), std::nullopt);
}

// Matching is exact on the whole identifier: case, length, a leading space and the empty string
// each miss.
INSTANTIATE_TEST_SUITE_P(Identifiers, NotWordedHere,
                         // test301 has a profile window, test201 a multi-score report; the rest
                         // differ from a worded identifier only in case or length.
                         testing::Values("test301", "test201", "TEST209", "Test209", "test20",
                                         "test2090", " test209", ""));

// interpretSingleScore gives nullopt for test301, yet the public entry point returns an empty
// string rather than signalling a failure.
TEST(InterpretScores, GivesAnEmptyTextForATestWithoutWording) {
    EXPECT_EQ(InterpretScores("test301", 20, SubScores{}), "");
}

}  // namespace
}  // namespace xj
