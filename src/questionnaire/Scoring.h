#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "interpret/InterpretScores.h"

namespace xj {

// The option chosen for each item, 1 for the top option; answers[0] is item 1.
using Answers = std::vector<int>;

struct ScoreSlots {
    Score total = 0;
    SubScores s{};  // s1 … s12

    Score& slot(int index) { return index == 0 ? total : s[static_cast<size_t>(index - 1)]; }
};

// One row of a 16PF norm table: a factor's letters and its "#"-separated norm text.
struct NormRow {
    std::string factor;
    std::string ranges;
};

// What the scoring needs beyond the answers: per-item key texts read from the item table (the
// tests whose keys are data), the 16PF norm tables, and the tester.
struct ScoringContext {
    std::vector<std::string> itemKeys;
    std::vector<NormRow> norms16pfMale;
    std::vector<NormRow> norms16pfFemale;
    std::string userName;
    std::string sex;
    Score age = 0;
};

struct ScoringResult {
    ScoreSlots scores;
    // The "#"-separated score text that a save stores; nullopt when the scoring had to stop.
    std::optional<std::string> scoreString;
    std::string text;  // the interpretation; empty for the tests with a profile window
    // A message for the tester when the scoring stopped (the 16PF needs the tester's sex).
    std::optional<std::string> message;
};

// Raised for answers that cannot belong to the test: a wrong number of items or an option the
// test does not have. The windows never produce such answers; the command-line tool can.
class AnswerError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Number of options of a questionnaire's items; 0 for an id that is not a questionnaire.
int optionCount(std::string_view testId);

// Scores a finished questionnaire by its fixed key, lays the scores out as the stored score text
// and words them. Each call starts from zero, so repeated calls give the same result.
ScoringResult JieGuoZDF(std::string_view testId, const Answers& answers,
                        const ScoringContext& context);

// How one item counts: the slot it feeds (0 = total, k = s_k; -1 for none) and its points for
// option a. Lets the content builder check that an item's wording fits its key.
struct ItemKey {
    int slot = -1;
    int points[6] = {};  // points[a] for a = 1 … 5
};
std::optional<ItemKey> itemKey(std::string_view testId, int item, const ScoringContext& context);

// The 16PF factors in their fixed order.
inline constexpr const char* k16pfFactors[16] = {"A", "B",  "C", "E", "F", "G",  "H",  "I",
                                                "L", "M",  "N", "O", "Q1", "Q2", "Q3", "Q4"};

// The standard score of a raw score by one norm text: a left-to-right scan in which every "#"
// passed raises the level by one, comparing pieces as long as the raw score's decimal form.
// nullopt when no piece matches.
std::optional<int> normLevel(int raw, std::string_view ranges);

}  // namespace xj
