/*
 * Checks the calendar helpers. Age is the plain difference of calendar years, so 1990-12-31 to
 * 2004-01-01 gives 14, and so does 1990-01-01 to 2004-12-31. The date label names the weekday in
 * Chinese, counting from Monday. The ISO reader accepts only a real date written exactly as
 * yyyy-mm-dd.
 */
#include <gtest/gtest.h>

#include "app/Calendar.h"

namespace xj {
namespace {

using namespace std::chrono;

TEST(Age, CountsCalendarYearsOnly) {
    EXPECT_EQ(ageInYears(1990y / 12 / 31, 2004y / 1 / 1), 14);
    EXPECT_EQ(ageInYears(1990y / 1 / 1, 2004y / 12 / 31), 14);
    EXPECT_EQ(ageInYears(2004y / 6 / 1, 2004y / 6 / 1), 0);
}

struct LabelCase {
    year_month_day day;
    const char* label;
};

class DateLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(DateLabel, NamesTheWeekdayFromMonday) {
    EXPECT_EQ(dateLabel(GetParam().day), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Days, DateLabel,
                         ::testing::Values(LabelCase{2003y / 12 / 5, "2003年12月5日 星期五"},
                                           LabelCase{2026y / 12 / 13, "2026年12月13日 星期日"},
                                           LabelCase{2024y / 1 / 1, "2024年1月1日 星期一"}));

TEST(IsoDate, ReadsOnlyValidDates) {
    EXPECT_EQ(parseIsoDate("1980-01-01"), year_month_day(1980y / 1 / 1));
    EXPECT_EQ(isoDate(2010y / 12 / 31), "2010-12-31");
    // 1980-02-30 has the right shape but names no real day, and 1980-1-01 has the right day but a
    // one-digit month; each bad string is streamed into the failure message so the failing case
    // names itself.
    for (const char* bad : {"", "1980-1-01", "1980-02-30", "1980/01/01", "abcd-ef-gh",
                            "1980-01-01 10:00"})
        EXPECT_FALSE(parseIsoDate(bad)) << bad;
}

}  // namespace
}  // namespace xj
