/*
 * Picks a questionnaire's result text by trying the single-score wordings, then the report
 * wordings.
 */
#include "interpret/InterpretScores.h"

#include "interpret/ReportTexts.h"
#include "interpret/SingleScoreTexts.h"

namespace xj {

std::string InterpretScores(std::string_view testId, Score total, const SubScores& s) {
    if (auto text = interpretSingleScore(testId, total, s)) return *text;
    if (auto text = interpretReport(testId, total, s)) return *text;
    return {};
}

}  // namespace xj
