#pragma once

#include <array>
#include <string_view>

namespace xj {

// The answer options a questionnaire shows under each item.
struct OptionSet {
    enum class Source {
        Fixed,             // the captions below, the same for every item
        LetteredColumns,   // "A、" + column A, "B、" + column B, … of the item row
        PlainColumns,      // columns A … E of the item row as they stand
    };
    int count = 0;  // options 1 … count are shown
    Source source = Source::Fixed;
    std::array<std::string_view, 5> captions{};  // Fixed only
};

// The option set of a questionnaire; count 0 for an id that is none.
const OptionSet& optionSetFor(std::string_view testId);

}  // namespace xj
