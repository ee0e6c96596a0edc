/*
 * Holds a fixed table of the program's tests and looks tests up in it by display name, by id or by
 * category. Each lookup scans the whole table in order, so with 36 entries a match costs at most
 * 36 comparisons. Results point into the static table and stay valid for the program's life.
 */
#include "catalogue/Catalogue.h"

#include <array>

namespace xj {

namespace {

using enum TestRunner;

// Rows are grouped by their first number, 0 to 6, and the second number counts from 0 within each
// group; ids are not in row order, for example test303 follows test305.
constexpr std::array<CatalogueEntry, 36> kCatalogue = {{
    {0, 0, "威廉斯创造性倾向量表", "test101", 50, Questionnaire},
    {0, 1, "瑞文智力测试量表", "test102", 72, PictureMatrix},
    {0, 2, "智力自我测试量表", "test103", 60, IntelligenceSelfTest},
    {1, 0, "考试焦虑综合诊断", "test201", 50, Questionnaire},
    {1, 1, "考前身心健康状况自测", "test205", 10, Questionnaire},
    {1, 2, "学习心理综合诊断", "test206", 53, Questionnaire},
    {1, 3, "学习技能自我诊断", "test208", 25, Questionnaire},
    {1, 4, "时间管理自我诊断", "test209", 15, Questionnaire},
    {1, 5, "学习目标自我诊断", "test212", 10, Questionnaire},
    {2, 0, "卡特尔16PF个性测验", "test301", 187, Questionnaire},
    {2, 1, "意志力自测量表", "test304", 20, Questionnaire},
    {2, 2, "内外向性格测验", "test305", 60, Questionnaire},
    {2, 3, "性格类型自测表", "test303", 50, Questionnaire},
    {2, 4, "气质类型自测", "test306", 60, Questionnaire},
    {3, 0, "社会适应能力自测", "test401", 20, Questionnaire},
    {3, 1, "社交能力自测（二）", "test402", 25, Questionnaire},
    {3, 2, "社交能力自测（一）", "test403", 30, Questionnaire},
    {3, 3, "社交恐惧量表", "test404", 24, Questionnaire},
    {3, 4, "社交焦虑量表", "test405", 15, Questionnaire},
    {3, 5, "孤独量表", "test406", 20, Questionnaire},
    {3, 6, "羞怯量表", "test407", 13, Questionnaire},
    {3, 7, "嫉妒心理诊断", "test408", 8, Questionnaire},
    {3, 8, "自卑心理诊断", "test409", 15, Questionnaire},
    {3, 9, "与父母关系状况自测", "test410", 20, Questionnaire},
    {3, 10, "师生关系诊断", "test411", 18, Questionnaire},
    {3, 11, "人际关系综合诊断", "test412", 28, Questionnaire},
    {4, 0, "恋爱观心理自测", "test503", 17, Questionnaire},
    {4, 1, "恋爱态度自测", "test504", 26, Questionnaire},
    {5, 0, "HKT显相焦虑自测", "test601", 30, Questionnaire},
    {5, 1, "焦虑症自测问卷", "test602", 20, Questionnaire},
    {5, 2, "精神症状自我诊断", "test603", 70, Questionnaire},
    {5, 3, "症状自评（SCL-90）", "test604", 90, Questionnaire},
    {5, 4, "艾森克情绪稳定性测验", "test605", 210, Questionnaire},
    {5, 5, "自信心状况自测", "test606", 40, Questionnaire},
    {6, 0, "职业兴趣测试", "test702", 60, Questionnaire},
    {6, 1, "职业价值观自测", "test701", 52, Questionnaire},
}};

}  // namespace

std::span<const CatalogueEntry> catalogue() { return kCatalogue; }

// Exact match on the display name; nullptr when no row has it, and the first row wins if names
// repeat.
const CatalogueEntry* findTestByName(std::string_view name) {
    for (const auto& entry : kCatalogue)
        if (entry.name == name) return &entry;
    return nullptr;
}

// Same scan keyed on the test id, such as "test604".
const CatalogueEntry* findTestById(std::string_view id) {
    for (const auto& entry : kCatalogue)
        if (entry.id == id) return &entry;
    return nullptr;
}

// An unknown category, for example 7 or -1, gives an empty vector.
std::vector<const CatalogueEntry*> testsInCategory(int category) {
    std::vector<const CatalogueEntry*> tests;
    for (const auto& entry : kCatalogue)
        if (entry.category == category) tests.push_back(&entry);
    // The table is kept in label order within each category.
    return tests;
}

}  // namespace xj
