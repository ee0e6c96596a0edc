#pragma once

#include <optional>
#include <string>

#include "interpret/InterpretScores.h"

namespace xj {

// The tests whose text reports several sub-scores, and the saved wording of the two
// intelligence tests; nullopt for any other test.
std::optional<std::string> interpretReport(std::string_view testId, Score total,
                                           const SubScores& s);

// Scores of 胆汁质, 多血质, 粘液质, 抑郁质 in this order; possibly empty.
std::string TemperamentType(Score choleric, Score sanguine, Score phlegmatic, Score melancholic);
// "(3分) 一般" and the like; empty for a level outside the table.
std::string FactorLevel(Score level);
// key "a1", "a2" or "a3"; empty outside its ranges or for another key.
std::string RelationLevel(std::string_view key, Score score);

}  // namespace xj
