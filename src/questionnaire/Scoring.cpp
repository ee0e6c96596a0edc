/*
 * Scores a questionnaire's answers. Each test in kKeys gives its option count, a slot function
 * that says which score an item feeds, a points function and an optional finish step. JieGuoZDF
 * checks the answers against the catalogue, adds each answer's points to its item's slot, runs the
 * finish step, gets the interpretation text and builds the score text joined by '#'. The 16PF
 * (test301) has no key and is scored on its own: its raw factor sums come from each item's key
 * digits, and sex-specific norm rows convert them through normLevel. itemKey gives one item's slot
 * and points for any keyed test.
 */
#include "questionnaire/Scoring.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "catalogue/Catalogue.h"

namespace xj {

namespace {

// ---------------------------------------------------------------------------------------------
// Keys. Each test says, item by item, which slot the item feeds and how many points option a
// earns; `finish` derives what is not a plain sum (totals over sub-scores, constants).

using Points = int (*)(int item, int a, const ScoringContext& context);
using Slot = int (*)(int item);
using Finish = void (*)(ScoreSlots& scores);

// options is the highest option number. points is called with a from 1 to options.
struct TestKey {
    std::string_view id;
    int options;
    Slot slot;
    Points points;
    Finish finish = nullptr;
};

bool among(int item, std::initializer_list<int> items) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The digit at position a of a key text; anything else (a non-digit, a short text) counts 0.
int keyDigit(std::string_view key, int a) {
    // For example, key "2315" gives 1 for a = 3 and 0 for a = 5.
    if (a < 1 || static_cast<size_t>(a) > key.size()) return 0;
    char c = key[static_cast<size_t>(a - 1)];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// An item with no stored key gets an empty text, so each of its options scores 0.
std::string_view contextKey(const ScoringContext& context, int item) {
    size_t index = static_cast<size_t>(item - 1);
    return index < context.itemKeys.size() ? std::string_view(context.itemKeys[index]) : "";
}

constexpr std::array<std::string_view, 8> kKeys408 = {"2315", "2531", "1325", "2351",
                                                      "2351", "1325", "3512", "1325"};
constexpr std::array<std::string_view, 15> kKeys409 = {"531", "531", "513", "513", "513",
                                                       "153", "513", "315", "513", "153",
                                                       "513", "531", "315", "153", "351"};
constexpr std::array<std::string_view, 17> kKeys503 = {
    "2130", "3211", "1213", "0321", "1132", "1023", "2321", "1203", "1023",
    "1203", "2113", "3211", "0321", "3101", "3011", "0123", "1032"};

// Every item of a single-total test feeds slot 0.
int totalSlot(int) { return 0; }
template <int M>
int rotating(int item) {
    // Items cycle through slots 1 to M: with M = 4, item 5 feeds slot 1 and item 8 feeds slot 4.
    return (item - 1) % M + 1;
}

bool odd(int item) { return item % 2 == 1; }

// Item lists: slot k holds the items of lists[k - 1] (the lists of a test cover every item once).
template <const std::span<const std::initializer_list<int>>& Lists>
int listed(int item) {
    // Returns the list's 1-based position. An item in no list gets -1, which JieGuoZDF skips.
    for (size_t k = 0; k < Lists.size(); ++k)
        if (among(item, Lists[k])) return static_cast<int>(k) + 1;
    return -1;
}

constexpr std::initializer_list<int> kTemperament[] = {
    {2, 6, 9, 14, 17, 21, 27, 31, 36, 38, 42, 48, 50, 54, 58},
    {4, 8, 11, 16, 19, 23, 25, 29, 34, 40, 44, 46, 52, 56, 60},
    {1, 7, 10, 13, 18, 22, 26, 30, 33, 39, 43, 45, 49, 55, 57},
    {3, 5, 12, 15, 20, 24, 28, 32, 35, 37, 41, 47, 51, 53, 59}};
constexpr std::initializer_list<int> kSymptomFactors[] = {
    {1, 4, 12, 27, 40, 42, 48, 49, 52, 53, 56, 58},
    {3, 9, 10, 28, 38, 45, 46, 51, 55, 65},
    {6, 21, 34, 36, 37, 41, 61, 69, 73},
    {5, 14, 15, 20, 22, 26, 29, 30, 31, 32, 54, 71, 79},
    {2, 17, 23, 33, 39, 57, 72, 78, 80, 86},
    {11, 24, 63, 67, 74, 81},
    {13, 25, 47, 50, 70, 75, 82},
    {8, 18, 43, 68, 76, 83},
    {7, 16, 35, 62, 77, 84, 85, 87, 88, 90},
    {19, 44, 59, 60, 64, 66, 89}};
constexpr std::initializer_list<int> kCreativity[] = {
    {1, 5, 21, 24, 25, 28, 29, 35, 36, 43, 44},
    {2, 8, 11, 12, 19, 27, 33, 34, 37, 38, 39, 47, 48, 49},
    {6, 13, 14, 16, 20, 22, 23, 30, 31, 32, 40, 45, 46},
    {3, 4, 7, 9, 10, 15, 17, 18, 26, 41, 42, 50}};
// These creativity items are scored 4 - a, turning option 1 into 3 points and option 3 into 1.
constexpr std::initializer_list<int> kCreativityReversed = {29, 35, 12, 48, 45, 4, 9, 17};
constexpr std::initializer_list<int> kTestAnxiety[] = {
    {3, 10, 17, 25, 32, 41, 46, 47}, {2, 9, 16, 24, 31, 38, 40},
    {1, 8, 15, 23, 30, 49},          {6, 11, 18, 26, 33, 42},
    {5, 12, 19, 27, 34, 39, 43},     {4, 13, 20, 21, 28, 35, 36, 37, 48, 50},
    {7, 14, 22, 29, 44, 45}};
// Thirteen groups of four: the first fills the total, the others s1 … s12.
constexpr std::initializer_list<int> kWorkValues[] = {
    {2, 30, 36, 46}, {7, 20, 41, 52}, {1, 23, 38, 45},  {13, 17, 44, 47}, {5, 15, 21, 40},
    {6, 28, 32, 49}, {14, 24, 37, 48}, {3, 22, 39, 50}, {11, 18, 26, 34}, {9, 16, 19, 42},
    {12, 25, 35, 51}, {8, 27, 33, 43}, {4, 10, 29, 31}};

constexpr std::span<const std::initializer_list<int>> kTemperamentLists = kTemperament;
constexpr std::span<const std::initializer_list<int>> kSymptomLists = kSymptomFactors;
constexpr std::span<const std::initializer_list<int>> kCreativityLists = kCreativity;
constexpr std::span<const std::initializer_list<int>> kTestAnxietyLists = kTestAnxiety;

// Returns the 0-based group index, so the first group feeds slot 0, which the trailing comment
// calls the total; item 7 feeds slot 1.
int workValueSlot(int item) {
    for (size_t k = 0; k < std::size(kWorkValues); ++k)
        if (among(item, kWorkValues[k])) return static_cast<int>(k);  // group 0 is the total
    return -1;
}

// Items of the emotional-stability scales keyed the other way from their scale's usual answer.
constexpr std::initializer_list<int> kStabilityOtherWay[] = {
    {1, 29, 57, 64, 71, 106, 148, 155, 197, 204},
    {16, 23, 30, 37, 51, 79, 121, 128, 142, 177, 205},
    {10, 17, 66, 87, 94, 122, 157},
    {116, 123},
    {12, 19, 33, 75, 89, 96, 131, 138, 180},
    {6, 104, 167},
    {70, 147, 210}};
// The option that scores on each of the seven scales, for items not listed in kStabilityOtherWay.
constexpr int kStabilityUsualKey[] = {2, 2, 1, 1, 2, 1, 1};

// The scale is (item - 1) % 7. For example, item 8 is on scale 0 and keyed 2, while item 29 is
// also on scale 0 but listed the other way, so it is keyed 1.
int stabilityKeyed(int item) {
    size_t scale = static_cast<size_t>((item - 1) % 7);
    int usual = kStabilityUsualKey[scale];
    return among(item, kStabilityOtherWay[scale]) ? 3 - usual : usual;
}

// Social fear: four blocks of six items, one per sub-score; these items add their answer, the
// other three of each block subtract it.
constexpr std::initializer_list<int> kSocialFearAdded = {2,  4,  6,  8,  9,  12,
                                                         14, 16, 17, 19, 21, 23};

// The total becomes the sum of the first count sub-scores, replacing whatever slot 0 collected.
void sumOfSubScores(ScoreSlots& scores, int count) {
    int sum = 0;
    for (int k = 0; k < count; ++k) sum += scores.s[static_cast<size_t>(k)];
    scores.total = static_cast<Score>(sum);
}

constexpr TestKey kKeys[] = {
    // One total.
    {"test209", 3, totalSlot, [](int, int a, const ScoringContext&) { return a; }},
    {"test303", 3, totalSlot,
     [](int i, int a, const ScoringContext&) { return odd(i) ? 3 - a : a - 1; }},
    {"test208", 5, totalSlot, [](int, int a, const ScoringContext&) { return 6 - a; }},
    {"test212", 3, totalSlot, [](int, int a, const ScoringContext&) { return a - 2; }},
    {"test305", 3, totalSlot,
     [](int i, int a, const ScoringContext&) { return odd(i) ? a - 1 : 3 - a; }},
    {"test401", 3, totalSlot,
     [](int i, int a, const ScoringContext&) { return odd(i) ? 2 * a - 4 : 4 - 2 * a; }},
    {"test403", 5, totalSlot, [](int, int a, const ScoringContext&) { return 3 - a; }},
    {"test402", 2, totalSlot,
     [](int i, int a, const ScoringContext&) { return a == (among(i, {9, 21, 23}) ? 2 : 1) ? 1 : 0; }},
    {"test304", 5, totalSlot,
     [](int i, int a, const ScoringContext&) { return odd(i) ? a : 6 - a; }},
    {"test408", 4, totalSlot,
     [](int i, int a, const ScoringContext&) { return keyDigit(kKeys408[size_t(i - 1)], a); }},
    {"test409", 3, totalSlot,
     [](int i, int a, const ScoringContext&) { return keyDigit(kKeys409[size_t(i - 1)], a); }},
    {"test601", 5, totalSlot, [](int, int a, const ScoringContext&) { return a; }},
    {"test503", 4, totalSlot,
     [](int i, int a, const ScoringContext&) { return keyDigit(kKeys503[size_t(i - 1)], a); }},
    {"test504", 5, totalSlot, [](int, int a, const ScoringContext&) { return a; }},
    {"test606", 3, totalSlot,
     [](int i, int a, const ScoringContext& c) { return keyDigit(contextKey(c, i), a); }},
    {"test602", 4, totalSlot,
     [](int i, int a, const ScoringContext&) { return among(i, {5, 9, 13, 17, 19}) ? 5 - a : a; }},
    {"test205", 3, totalSlot, [](int, int a, const ScoringContext&) { return a - 2; }},
    {"test206", 2, totalSlot, [](int, int a, const ScoringContext&) { return a == 1 ? 1 : 0; }},
    {"test406", 4, totalSlot,
     [](int i, int a, const ScoringContext&) {
         return among(i, {1, 5, 6, 9, 15, 16, 19, 20}) ? 5 - a : a;
     }},
    {"test407", 5, totalSlot,
     [](int i, int a, const ScoringContext&) { return among(i, {3, 6, 9, 12}) ? 6 - a : a; }},
    {"test410", 2, totalSlot, [](int, int a, const ScoringContext&) { return a == 1 ? 1 : 0; }},
    {"test405", 5, totalSlot,
     [](int i, int a, const ScoringContext&) { return among(i, {3, 6, 10, 15}) ? 6 - a : a; }},

    // Rotating sub-scales.
    {"test412", 2, rotating<4>, [](int, int a, const ScoringContext&) { return 2 - a; },
     [](ScoreSlots& s) { sumOfSubScores(s, 4); }},
    {"test411", 2, rotating<3>,
     [](int, int a, const ScoringContext&) { return a == 1 ? 1 : -1; },
     [](ScoreSlots& s) { sumOfSubScores(s, 3); }},
    {"test603", 4, rotating<7>,
     [](int, int a, const ScoringContext&) { return a == 1 ? 2 : a == 4 ? 1 : 0; },
     [](ScoreSlots& s) {
         sumOfSubScores(s, 6);  // the seventh scale stays out of the total
         // For example, six scales that sum to 10 give a total of 30.
         s.total = static_cast<Score>(3 * s.total);
     }},
    {"test702", 2, rotating<12>, [](int, int a, const ScoringContext&) { return a == 1 ? 5 : 1; }},
    {"test605", 3, rotating<7>,
     [](int i, int a, const ScoringContext&) { return a == stabilityKeyed(i) ? 10 : a == 3 ? 5 : 0; }},

    // Item lists.
    {"test306", 5, listed<kTemperamentLists>,
     [](int, int a, const ScoringContext&) { return 3 - a; }},
    {"test604", 5, listed<kSymptomLists>, [](int, int a, const ScoringContext&) { return a; }},
    {"test101", 3, listed<kCreativityLists>,
     [](int i, int a, const ScoringContext&) { return among(i, kCreativityReversed) ? 4 - a : a; }},
    {"test201", 3, listed<kTestAnxietyLists>,
     [](int, int a, const ScoringContext&) { return a == 1 ? 1 : 0; }},
    {"test701", 5, workValueSlot, [](int, int a, const ScoringContext&) { return 6 - a; }},

    // Signed item sums.
    {"test404", 5, [](int i) { return (i - 1) / 6 + 1; },
     [](int i, int a, const ScoringContext&) { return among(i, kSocialFearAdded) ? a : -a; },
     [](ScoreSlots& s) {
         // In each block of six, three items add a and three subtract it, so a block sums to -12
         // through 12. Adding 18 moves each sub-score into 6 to 30 before the total is taken.
         for (int k = 0; k < 4; ++k) s.s[size_t(k)] = static_cast<Score>(s.s[size_t(k)] + 18);
         sumOfSubScores(s, 4);
     }},
};

// The 16PF: items feeding each factor, in the fixed factor order.
constexpr std::initializer_list<int> k16pfItems[16] = {
    {3, 26, 27, 51, 52, 76, 101, 126, 151, 176},
    {28, 53, 54, 77, 78, 102, 103, 127, 128, 152, 153, 177, 178},
    {4, 5, 29, 30, 55, 79, 80, 104, 105, 129, 130, 154, 179},
    {6, 7, 31, 32, 56, 57, 81, 106, 131, 155, 156, 180, 181},
    {8, 33, 58, 82, 83, 107, 108, 132, 133, 157, 158, 182, 183},
    {9, 34, 59, 84, 109, 134, 159, 160, 184, 185},
    {10, 35, 36, 60, 61, 85, 86, 110, 111, 135, 136, 161, 186},
    {11, 12, 37, 62, 87, 112, 137, 138, 162, 163},
    {13, 38, 63, 64, 88, 89, 113, 114, 139, 164},
    {14, 15, 39, 40, 65, 90, 91, 115, 116, 140, 141, 165, 166},
    {16, 17, 41, 42, 66, 67, 92, 117, 142, 167},
    {18, 19, 43, 44, 68, 69, 93, 94, 118, 119, 143, 144, 168},
    {20, 21, 45, 46, 70, 95, 120, 145, 169, 170},
    {22, 47, 71, 72, 96, 97, 121, 122, 146, 171},
    {23, 24, 48, 73, 98, 123, 147, 148, 172, 173},
    {25, 49, 50, 74, 75, 99, 100, 124, 125, 149, 150, 174, 175}};

// Returns the 0-based factor. Items in no list, such as 1, 2 and 187, give -1 and are not scored.
int factorOf(int item) {
    for (int f = 0; f < 16; ++f)
        if (among(item, k16pfItems[f])) return f;
    return -1;
}

const TestKey* findKey(std::string_view testId) {
    for (const auto& key : kKeys)
        if (key.id == testId) return &key;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Score texts.

std::string joinSlots(const ScoreSlots& scores, int subCount) {
    // For example, total 12 with sub-scores 3 and 4 and subCount 2 gives "12#3#4".
    std::string text = std::to_string(scores.total);
    for (int k = 0; k < subCount; ++k) text += "#" + std::to_string(scores.s[size_t(k)]);
    return text;
}

std::string scoreText(std::string_view testId, const ScoreSlots& scores) {
    // The work-value and test702 texts carry twelve sub-scores; the others carry ten.
    if (testId == "test701" || testId == "test702") return joinSlots(scores, 12);
    if (testId == "test605") {
        ScoreSlots tenths = scores;
        // Only the first seven sub-scores are divided, which turns sums of 10s and 5s back into
        // counts and drops any half left by integer division.
        for (int k = 0; k < 7; ++k) tenths.s[size_t(k)] = static_cast<Score>(scores.s[size_t(k)] / 10);
        return joinSlots(tenths, 10);
    }
    return joinSlots(scores, 10);
}

// Strips spaces only; a text made only of spaces gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

ScoringResult score16pf(const Answers& answers, const ScoringContext& context) {
    ScoringResult result;
    std::array<int, 16> raw{};
    for (int item = 1; item <= 187; ++item) {
        int factor = factorOf(item);
        if (factor < 0) continue;
        // Each item adds the key digit found at the position of the chosen option.
        raw[size_t(factor)] += keyDigit(contextKey(context, item), answers[size_t(item - 1)]);
    }

    const std::vector<NormRow>* norms = nullptr;
    // The sex must match one of these two texts exactly, or no norm table is chosen.
    if (context.sex == "男") norms = &context.norms16pfMale;
    if (context.sex == "女") norms = &context.norms16pfFemale;
    if (!norms) {
        // Without a known sex there is no norm to convert with; rather than passing on an old
        // score text, there is none.
        result.message = "用户信息错误，终止计分。";
        return result;
    }

    std::array<std::optional<int>, 16> standard{};
    for (const NormRow& row : *norms) {
        const std::string_view factor = trimmed(row.factor);
        for (int f = 0; f < 16; ++f) {
            if (factor != k16pfFactors[f]) continue;
            // A later row that matches replaces an earlier result.
            if (auto level = normLevel(raw[size_t(f)], row.ranges)) standard[size_t(f)] = level;
        }
    }

    // Gives "name#sex#age", then 16 raw sums, then 16 standard scores; a factor with no standard
    // score leaves an empty field.
    std::string text = context.userName + "#" + context.sex + "#" + std::to_string(context.age);
    for (int value : raw) text += "#" + std::to_string(static_cast<Score>(value));
    for (const auto& value : standard) text += "#" + (value ? std::to_string(*value) : "");
    result.scoreString = text;
    return result;
}

void checkAnswers(std::string_view testId, const Answers& answers) {
    const CatalogueEntry* entry = findTestById(testId);
    const int options = optionCount(testId);
    // The check is skipped for a test missing from the catalogue or without a key. Otherwise a
    // wrong answer count or an option outside 1 through options throws AnswerError.
    if (!entry || options == 0) return;
    if (static_cast<int>(answers.size()) != entry->itemCount)
        throw AnswerError(std::string(testId) + " has " + std::to_string(entry->itemCount) +
                          " items, got " + std::to_string(answers.size()) + " answers");
    for (size_t i = 0; i < answers.size(); ++i)
        if (answers[i] < 1 || answers[i] > options)
            throw AnswerError("item " + std::to_string(i + 1) + " of " + std::string(testId) +
                              " has options 1 to " + std::to_string(options) + ", got " +
                              std::to_string(answers[i]));
}

}  // namespace

int optionCount(std::string_view testId) {
    // The 16PF has no entry in kKeys, so its option count is given here.
    if (testId == "test301") return 3;
    const TestKey* key = findKey(testId);
    return key ? key->options : 0;
}

// The ranges text is cut into pieces as long as raw's decimal form, taken at every position, and
// each '#' passed moves on to the next level. For example, raw 7 and "3#5#7" read '3', then '#'
// (level 2), then '5', then '#' (level 3), then '7', which matches and returns 3.
std::optional<int> normLevel(int raw, std::string_view ranges) {
    const size_t pieceLength = std::to_string(raw).size();
    int level = 1;
    for (size_t p = 0; p < ranges.size(); ++p) {
        // Read the piece as a number: spaces are skipped, reading stops at the first other
        // non-digit, and a piece that does not start with a digit reads 0.
        const std::string_view piece = ranges.substr(p, pieceLength);
        int value = 0;
        for (char c : piece) {
            if (c == ' ') continue;
            if (c < '0' || c > '9') break;
            value = value * 10 + (c - '0');
        }
        if (value == raw) return level;
        if (ranges[p] == '#') ++level;
    }
    return std::nullopt;
}

std::optional<ItemKey> itemKey(std::string_view testId, int item, const ScoringContext& context) {
    const TestKey* key = findKey(testId);
    if (!key) return std::nullopt;
    ItemKey result;
    result.slot = key->slot(item);
    // points[a] is filled for options 1 to options. slot may be -1 for an item the test does not
    // score.
    for (int a = 1; a <= key->options; ++a) result.points[a] = key->points(item, a, context);
    return result;
}

ScoringResult JieGuoZDF(std::string_view testId, const Answers& answers,
                        const ScoringContext& context) {
    checkAnswers(testId, answers);
    // The 16PF is checked like any other test and then scored by its own path.
    if (testId == "test301") return score16pf(answers, context);

    ScoringResult result;
    // An id without a key leaves every score at 0 and sets no text, yet still gets a score text.
    if (const TestKey* key = findKey(testId)) {
        for (size_t i = 0; i < answers.size(); ++i) {
            const int item = static_cast<int>(i) + 1;
            const int slot = key->slot(item);
            // Items that no slot lists add nothing.
            if (slot < 0) continue;
            Score& target = result.scores.slot(slot);
            target = static_cast<Score>(target + key->points(item, answers[i], context));
        }
        if (key->finish) key->finish(result.scores);
        // No interpretation text is produced for test605 and test701.
        if (testId != "test605" && testId != "test701")
            result.text = InterpretScores(testId, result.scores.total, result.scores.s);
    }
    result.scoreString = scoreText(testId, result.scores);
    return result;
}

}  // namespace xj
