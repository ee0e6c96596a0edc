#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace xj {

// Where an intelligence test's IQ is looked up: a norm table and the column of one age.
struct NormColumn {
    std::string table;  // "T16", "T17" or "TIQtest103"
    int ageColumn;      // the N of ageN
};

// test102: T16 by year for ages 5 to 16, T17 by age group for 17 to 69; none outside 5 to 69.
std::optional<NormColumn> matrixNormColumn(int age);
// test103: TIQtest103 by year for 9 to 16, column 16 for anyone older; none at 8 or younger.
std::optional<NormColumn> selfTestNormColumn(int age);

struct Tester {
    std::string name;
    std::string sex;
    int age = 0;
};

// The IQ band texts, bounds inclusive; empty outside every band. The matrix test bands follow the
// tester's real age (under 18 and 18 or over); the self-test has one table and no low band.
std::string_view matrixBand(int age, int iq);
std::string_view selfTestBand(int iq);

// The report the test window shows. iq is nullopt when no norm applies to the tester's age.
std::string matrixReport(const Tester& tester, std::optional<int> iq);
std::string selfTestReport(const Tester& tester, std::optional<int> iq);

// The stored result text of both tests: "0#name#sex#age#iq" (iq 0 when no norm applied).
std::string intelligenceResultText(const Tester& tester, int iq);

}  // namespace xj
