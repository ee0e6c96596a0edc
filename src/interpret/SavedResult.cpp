/*
 * Turns a stored score text back into an interpretation: resultFields cuts it at each '#', and
 * savedReportText reads the fields as a total and sub-scores for InterpretScores.
 */
#include "interpret/SavedResult.h"

#include <algorithm>
#include <limits>

#include "interpret/InterpretScores.h"
#include "interpret/NumberText.h"

namespace xj {

std::vector<std::string> resultFields(std::string_view stored) {
    std::vector<std::string> fields;
    size_t start = 0;
    // n hashes give n+1 fields: "12##4" gives "12", "" and "4", and an empty text gives one empty
    // field.
    for (size_t hash; (hash = stored.find('#', start)) != std::string_view::npos; start = hash + 1)
        fields.emplace_back(stored.substr(start, hash - start));
    fields.emplace_back(stored.substr(start));
    return fields;
}

std::string savedReportText(std::string_view testId, std::string_view stored) {
    const auto fields = resultFields(stored);
    auto field = [&](size_t index) -> Score {
        if (index >= fields.size()) return 0;
        const int value = fieldInteger(fields[index]);
        // Clamped, not wrapped: an int beyond Score's range becomes the nearest bound.
        return static_cast<Score>(std::clamp<int>(value, std::numeric_limits<Score>::min(),
                                                  std::numeric_limits<Score>::max()));
    };
    SubScores s{};
    if (testId == "test102" || testId == "test103") {
        s[0] = field(3);  // the age; the IQ is the total
        return InterpretScores(testId, field(4), s);
    }
    // Every other test stores the total first, then 12 sub-scores for test701 and test702 and 10
    // for the rest.
    const size_t subCount = (testId == "test701" || testId == "test702") ? 12 : 10;
    for (size_t k = 0; k < subCount; ++k) s[k] = field(k + 1);
    return InterpretScores(testId, field(0), s);
}

}  // namespace xj
