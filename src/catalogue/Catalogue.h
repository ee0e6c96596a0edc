#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace xj {

// Which window runs a test.
enum class TestRunner { Questionnaire, PictureMatrix, IntelligenceSelfTest };

struct CatalogueEntry {
    int category;           // index of the category button, 0..6
    int label;              // index of the test label within the category, 0 lowest
    std::string_view name;  // display name; equals testname.测试名 exactly
    std::string_view id;    // "test" and three digits
    int itemCount;
    TestRunner runner;
};

constexpr int kCategoryCount = 7;
constexpr int kMaxLabels = 12;

// The fixed list of the 36 tests, in category and label order.
std::span<const CatalogueEntry> catalogue();

const CatalogueEntry* findTestByName(std::string_view name);
const CatalogueEntry* findTestById(std::string_view id);

// The tests of one category in label order (label 0 first).
std::vector<const CatalogueEntry*> testsInCategory(int category);

}  // namespace xj
