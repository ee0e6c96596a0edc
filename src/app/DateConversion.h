#pragma once

#include <QDate>
#include <chrono>

namespace xj {

// The calendar functions work on std::chrono dates; the windows hold QDates.
inline std::chrono::year_month_day toYmd(const QDate& date) {
    return std::chrono::year_month_day{std::chrono::year(date.year()),
                                       std::chrono::month(unsigned(date.month())),
                                       std::chrono::day(unsigned(date.day()))};
}

}  // namespace xj
