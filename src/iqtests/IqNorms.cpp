/*
 * Decides which norm table and age column an intelligence test's IQ is read from, turns an IQ into
 * a band text, and builds the report shown after the matrix test and after the self-test, plus the
 * result text stored for either test. The band tables are constant arrays that bandText scans in
 * order. report joins a header about the tester with either the IQ sentence and band or the
 * no-norm sentence. Callers find the IQ through the norm column first, then pass it, or nullopt,
 * to the report.
 */
#include "iqtests/IqNorms.h"

#include <array>
#include <span>
#include <string_view>

namespace xj {

namespace {

// One IQ band: low and high are both inclusive, and text is the wording shown for an IQ inside
// them.
struct Band {
    int low, high;
    std::string_view text;
};

constexpr std::array<Band, 3> kMatrixYouthBands = {{
    {0, 45, "属智力偏低。可能未认真答题或未看清题意。"},
    {46, 146, "属智力正常范围。"},
    {147, 200, "属智力高超常。"},
}};

constexpr std::array<Band, 7> kMatrixAdultBands = {{
    {0, 69, "属智力偏低。可能未认真答题或未看清题意。"},
    {70, 79, "接近智商临界水平。"},
    {80, 89, "稍底于平常智力。"},
    {90, 109, "为平常智力水平。"},
    {110, 119, "高于平常智力水平。"},
    {120, 139, "属超常智力水平。"},
    {140, 180, "属高超常智力。"},
}};

// The self-test words its IQ like the matrix test's adults, without the low band: below 70
// there is no band text.
constexpr std::span<const Band> kSelfTestBands = std::span(kMatrixAdultBands).subspan(1);

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kNoNorm = " 很抱歉，没有符合您这个年龄的常模。";

// Returns the first band whose inclusive bounds hold iq, or an empty view when none does. For
// example, 201 under the youth table and 65 under the self-test table both give an empty view.
std::string_view bandText(std::span<const Band> bands, int iq) {
    for (const Band& band : bands)
        if (iq >= band.low && iq <= band.high) return band.text;
    return {};
}

std::string report(const Tester& tester, std::optional<int> iq, std::string_view sentence,
                   std::string_view band) {
    std::string text = "测试结果：" + std::string(kCrLf) + tester.name + "，" + tester.sex +
                       "，今年" + std::to_string(tester.age) + "岁。";
    // Without an IQ the header is followed only by the no-norm sentence, so sentence and band are
    // never read.
    if (!iq) return text + std::string(kNoNorm);
    return text + std::string(sentence) + std::to_string(*iq) + "。" + std::string(kCrLf) +
           std::string(band);
}

}  // namespace

std::optional<NormColumn> matrixNormColumn(int age) {
    // Only ages 5 to 69 have a column.
    if (age <= 4 || age >= 70) return std::nullopt;
    if (age <= 16) return NormColumn{"T16", age};
    // Age groups: 17–19, then five-year steps from 20 to 65.
    if (age < 20) return NormColumn{"T17", 17};
    // Integer division rounds down to a multiple of five: age 47 gives column 45, age 20 gives 20,
    // and age 69 gives 65.
    return NormColumn{"T17", age / 5 * 5};
}

std::optional<NormColumn> selfTestNormColumn(int age) {
    if (age <= 8) return std::nullopt;
    // Anyone older than 16 is read from column 16, so age 30 gives 16.
    return NormColumn{"TIQtest103", age <= 16 ? age : 16};
}

std::string_view matrixBand(int age, int iq) {
    // The youth table applies below 18 and the adult table from 18 on. For example, IQ 75 at age
    // 17 falls in the youth normal band, but at age 18 it falls in the adult 70 to 79 band.
    return age < 18 ? bandText(kMatrixYouthBands, iq) : bandText(kMatrixAdultBands, iq);
}

std::string_view selfTestBand(int iq) { return bandText(kSelfTestBands, iq); }

std::string matrixReport(const Tester& tester, std::optional<int> iq) {
    // The band follows the tester's real age, not the norm column.
    return report(tester, iq, " 您的瑞文智力测验测得的智商为： ",
                  iq ? matrixBand(tester.age, *iq) : std::string_view());
}

std::string selfTestReport(const Tester& tester, std::optional<int> iq) {
    return report(tester, iq, " 您的智力自我测验测得的智商为： ",
                  iq ? selfTestBand(*iq) : std::string_view());
}

std::string intelligenceResultText(const Tester& tester, int iq) {
    // For example, a 12-year-old with IQ 105 gives "0#name#sex#12#105".
    return "0#" + tester.name + "#" + tester.sex + "#" + std::to_string(tester.age) + "#" +
           std::to_string(iq);
}

}  // namespace xj
