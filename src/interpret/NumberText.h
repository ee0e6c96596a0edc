#pragma once

#include <string>
#include <string_view>

namespace xj {

// The number at the start of a stored field: leading spaces skipped, an optional sign, digits
// and an optional decimal part; reading stops at the first other character; no number reads 0.
double leadingNumber(std::string_view text);

// Rounds to the nearest whole number, a half to the even neighbour.
int roundHalfEven(double value);

// A field read as a whole number the way the result windows do: leadingNumber, rounded.
int fieldInteger(std::string_view text);

// n / 10 written with at most one decimal: "5.3", "6", ".4", "-.3", "-5.3".
std::string tenthsText(int tenths);

}  // namespace xj
