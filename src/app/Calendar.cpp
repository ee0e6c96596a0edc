/*
 * Converts between std::chrono calendar dates and the program's text forms. dateLabel gives the
 * Chinese label with its weekday, and parseIsoDate and isoDate read and write the stored
 * yyyy-MM-dd form. For valid dates those two are inverses. ageInYears is a plain subtraction of
 * calendar years.
 */
#include "app/Calendar.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace xj {

using namespace std::chrono;

std::int16_t ageInYears(year_month_day birth, year_month_day today) {
    // Negative when the birth year lies after today's year.
    return static_cast<std::int16_t>(int(today.year()) - int(birth.year()));
}

std::string dateLabel(year_month_day day) {
    static constexpr std::array<std::string_view, 7> kWeekdays = {"一", "二", "三", "四",
                                                                  "五", "六", "日"};
    // The ISO encoding runs from 1 to 7, so iso - 1 indexes the Monday-first table. For example,
    // 2003-12-05 is a Friday: 5 picks "五".
    unsigned iso = weekday(sys_days(day)).iso_encoding();  // Monday 1 … Sunday 7
    return std::to_string(int(day.year())) + "年" + std::to_string(unsigned(day.month())) + "月" +
           std::to_string(unsigned(day.day())) + "日 星期" + std::string(kWeekdays[iso - 1]);
}

std::optional<year_month_day> parseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](size_t from, size_t length) -> std::optional<int> {
        int value = 0;
        auto [end, ec] = std::from_chars(text.data() + from, text.data() + from + length, value);
        // The field must be consumed entirely, so "2003-1a-05" fails because parsing of the month
        // stops at 'a'.
        if (ec != std::errc() || end != text.data() + from + length) return std::nullopt;
        return value;
    };
    auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (!y || !m || !d) return std::nullopt;
    year_month_day date{year(*y), month(unsigned(*m)), day(unsigned(*d))};
    // ok() rejects dates that do not exist, such as 2023-02-30, even though each field parsed.
    if (!date.ok()) return std::nullopt;
    return date;
}

std::string isoDate(year_month_day date) {
    char text[16];
    // The widths pad with zeros, so 2003-12-5 is written "2003-12-05".
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()));
    return text;
}

}  // namespace xj
