#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace xj {

// Age in whole years as the program counts it: the difference of the calendar years, day and
// month of birth ignored (born 1990-12-31, on 2004-01-01 the age is 14).
std::int16_t ageInYears(std::chrono::year_month_day birth, std::chrono::year_month_day today);

// "2003年12月5日 星期五": no leading zeros, weekday counted from Monday = 一 to Sunday = 日.
std::string dateLabel(std::chrono::year_month_day day);

// Reads and writes the stored "yyyy-MM-dd" form of a date; nullopt for anything else.
std::optional<std::chrono::year_month_day> parseIsoDate(std::string_view text);
std::string isoDate(std::chrono::year_month_day day);

}  // namespace xj
