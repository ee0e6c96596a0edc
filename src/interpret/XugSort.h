#pragma once

#include <string>
#include <vector>

namespace xj {

// Positions of the texts' numeric values in ascending order; equal values keep their list order.
// Each text is read as a number and rounded, a half to the even neighbour.
std::vector<int> xugSort(const std::vector<std::string>& list);

}  // namespace xj
