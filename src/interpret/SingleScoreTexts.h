#pragma once

#include <optional>
#include <string>

#include "interpret/InterpretScores.h"

namespace xj {

// The tests whose text is chosen from bands of one total score; nullopt for any other test.
std::optional<std::string> interpretSingleScore(std::string_view testId, Score total,
                                                const SubScores& s);

}  // namespace xj
