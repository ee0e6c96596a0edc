/*
 * Reads numbers from the start of stored text fields and writes tenths back as short decimal text,
 * for the result windows.
 */
#include "interpret/NumberText.h"

#include <cmath>
#include <cstdlib>

namespace xj {

double leadingNumber(std::string_view text) {
    size_t p = text.find_first_not_of(' ');
    if (p == std::string_view::npos) return 0;
    double sign = 1;
    if (text[p] == '-' || text[p] == '+') {
        if (text[p] == '-') sign = -1;
        ++p;
    }
    double value = 0;
    // any records whether a digit was seen, so "-", "." or "abc" read 0 rather than a signed zero.
    bool any = false;
    for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p, any = true)
        value = value * 10 + (text[p] - '0');
    if (p < text.size() && text[p] == '.') {
        double scale = 0.1;
        for (++p; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p, scale /= 10, any = true)
            value += (text[p] - '0') * scale;
    }
    return any ? sign * value : 0;
}

// std::nearbyint follows the current rounding mode, so 2.5 gives 2 and 3.5 gives 4.
int roundHalfEven(double value) {
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(value));
}

int fieldInteger(std::string_view text) { return roundHalfEven(leadingNumber(text)); }

std::string tenthsText(int tenths) {
    const int whole = std::abs(tenths) / 10;
    const int decimal = std::abs(tenths) % 10;
    std::string text = tenths < 0 ? "-" : "";
    // The whole part is dropped only when a decimal follows it: 4 gives ".4", -3 gives "-.3", 0
    // gives "0", 60 gives "6".
    if (whole != 0 || decimal == 0) text += std::to_string(whole);
    if (decimal != 0) text += "." + std::to_string(decimal);
    return text;
}

}  // namespace xj
