/*
 * Returns the list's indices in ascending order of their numeric values, by selection: each pass
 * takes the smallest value not yet marked kTaken, then marks it. For "7", "3", "7" the order is 1,
 * 0, 2.
 */
#include "interpret/XugSort.h"

#include <algorithm>

#include "interpret/NumberText.h"

namespace xj {

std::vector<int> xugSort(const std::vector<std::string>& list) {
    constexpr int kTaken = -9999;
    std::vector<int> values;
    for (const auto& text : list) values.push_back(fieldInteger(text));
    int largest = 0;
    for (int v : values) largest = std::max(largest, v);

    std::vector<int> order(values.size(), 0);
    for (size_t p = 0; p < values.size(); ++p) {
        // A strict "below" keeps the first of equal values.
        int limit = largest + 1;
        for (size_t k = 0; k < values.size(); ++k) {
            if (values[k] != kTaken && values[k] < limit) {
                limit = values[k];
                order[p] = static_cast<int>(k);
            }
        }
        values[size_t(order[p])] = kTaken;
    }
    return order;
}

}  // namespace xj
