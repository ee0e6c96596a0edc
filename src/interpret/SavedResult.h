#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xj {

// The stored score text split at "#".
std::vector<std::string> resultFields(std::string_view stored);

// The interpretation of a saved result, worded again from its stored score text: the fields go
// back into the same InterpretScores arguments the scoring passed when the test ended. Missing
// fields count 0.
std::string savedReportText(std::string_view testId, std::string_view stored);

}  // namespace xj
