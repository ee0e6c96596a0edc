/*
 * Checks the IQ norm lookup and the report text built from it. matrixNormColumn and
 * selfTestNormColumn map an age to a norm table and age column, or to no value when no norm covers
 * that age. matrixReport, selfTestReport and intelligenceResultText turn a Tester and an optional
 * IQ into the shown report and the stored result string. Each table-driven case streams its age or
 * IQ into the failure message so a failing row can be found.
 */
#include <gtest/gtest.h>

#include "iqtests/IqNorms.h"

namespace xj {
namespace {

// One expected lookup, where a null table means the lookup must return no value and column is then
// not checked.
struct ColumnCase {
    int age;
    const char* table;  // nullptr: no norm
    int column;
};

TEST(NormColumns, MatrixTestByYearThenByGroup) {
    // Ages 5 to 17 get a column of their own; from 17 up the column steps in groups, so 19 still
    // reads 17, 24 reads 20 and 69 reads 65, while 4 and 70 fall outside the table.
    const ColumnCase cases[] = {{4, nullptr, 0},  {5, "T16", 5},   {16, "T16", 16}, {17, "T17", 17},
                                {19, "T17", 17},  {20, "T17", 20}, {24, "T17", 20}, {25, "T17", 25},
                                {64, "T17", 60},  {69, "T17", 65}, {70, nullptr, 0}};
    for (const auto& c : cases) {
        auto column = matrixNormColumn(c.age);
        // ASSERT stops the test on a presence mismatch, so the dereferences below never touch an
        // empty optional.
        ASSERT_EQ(column.has_value(), c.table != nullptr) << c.age;
        if (!column) continue;
        EXPECT_EQ(column->table, c.table) << c.age;
        EXPECT_EQ(column->ageColumn, c.column) << c.age;
    }
}

TEST(NormColumns, SelfTestFromNineUp) {
    // The self-test norm starts at 9, and every age above 16 shown here (17, 40) reads column 16.
    const ColumnCase cases[] = {{8, nullptr, 0},           {9, "TIQtest103", 9},
                                {16, "TIQtest103", 16},    {17, "TIQtest103", 16},
                                {40, "TIQtest103", 16}};
    for (const auto& c : cases) {
        auto column = selfTestNormColumn(c.age);
        ASSERT_EQ(column.has_value(), c.table != nullptr) << c.age;
        // Only the column is compared here, not the table name.
        if (column) EXPECT_EQ(column->ageColumn, c.column) << c.age;
    }
}

// A 14-year-old, inside the matrix table's year-by-year range.
const Tester kBoy{"小明", "男", 14};

TEST(Reports, MatrixTestWholeText) {
    // The report is a header, CRLF, the tester line ending in the IQ, CRLF, then the band
    // sentence; with no IQ the tester line ends in an apology and there is no band line.
    EXPECT_EQ(matrixReport(kBoy, 103),
              "测试结果：\r\n小明，男，今年14岁。 您的瑞文智力测验测得的智商为： 103。\r\n属智力正常范围。");
    EXPECT_EQ(matrixReport({"小明", "男", 4}, std::nullopt),
              "测试结果：\r\n小明，男，今年4岁。 很抱歉，没有符合您这个年龄的常模。");
    // The stored form joins a leading 0, name, sex, age and IQ with '#'.
    EXPECT_EQ(intelligenceResultText(kBoy, 103), "0#小明#男#14#103");
}

struct BandCase {
    int age;
    int iq;
    const char* band;
};

// Takes the text after the last CRLF, which is the band sentence, or empty when the report ends in
// CRLF.
std::string bandOf(const std::string& report) { return report.substr(report.rfind("\r\n") + 2); }

TEST(Reports, MatrixBandsFollowTheRealAge) {
    // Age 17 and age 18 use different band sets: at 17 the edges sit at 45/46, 146/147 and
    // 200/201, at 18 at 69/70, 89/90, 119/120 and 180/181, and an IQ beyond the last edge or
    // negative gives an empty band.
    const BandCase cases[] = {
        {17, 45, "属智力偏低。可能未认真答题或未看清题意。"}, {17, 46, "属智力正常范围。"},
        {17, 146, "属智力正常范围。"}, {17, 147, "属智力高超常。"}, {17, 200, "属智力高超常。"},
        {17, 201, ""}, {17, -1, ""}, {18, 69, "属智力偏低。可能未认真答题或未看清题意。"},
        {18, 70, "接近智商临界水平。"}, {18, 89, "稍底于平常智力。"}, {18, 90, "为平常智力水平。"},
        {18, 119, "高于平常智力水平。"}, {18, 120, "属超常智力水平。"}, {18, 146, "属高超常智力。"},
        {18, 180, "属高超常智力。"}, {18, 181, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(bandOf(matrixReport({"甲", "女", c.age}, c.iq)), c.band) << c.age << " " << c.iq;
}

TEST(Reports, SelfTestHasNoLowBand) {
    // The self-test has no low band: 69 gives an empty band while 70 starts the border band.
    const BandCase cases[] = {{12, 69, ""},
                              {12, 70, "接近智商临界水平。"},
                              {30, 180, "属高超常智力。"},
                              {30, 181, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(bandOf(selfTestReport({"甲", "女", c.age}, c.iq)), c.band) << c.iq;
    // With no band the whole report ends in the CRLF after the IQ.
    EXPECT_EQ(selfTestReport(kBoy, 69),
              "测试结果：\r\n小明，男，今年14岁。 您的智力自我测验测得的智商为： 69。\r\n");
}

}  // namespace
}  // namespace xj
