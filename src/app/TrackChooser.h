#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace xj {

// Picks the next background music file so that, with more than six files, none of the last six
// choices comes again. The history starts as six zeros, so file 0 waits until six others played.
class TrackChooser {
public:
    // Returns a number r with 0 <= r < 1.
    using RandomSource = std::function<double()>;

    explicit TrackChooser(RandomSource random) : m_random(std::move(random)) {}

    // Index of the next file among fileCount files; -1 when there is none.
    int next(int fileCount);

    const std::array<std::int16_t, 6>& recent() const { return m_recent; }

private:
    RandomSource m_random;
    std::array<std::int16_t, 6> m_recent{};  // newest first
};

}  // namespace xj
