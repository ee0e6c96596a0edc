#include "app/TrackChooser.h"

#include <algorithm>

namespace xj {

int TrackChooser::next(int fileCount) {
    if (fileCount <= 0) return -1;
    for (;;) {
        int pick = static_cast<int>(fileCount * m_random());
        pick = std::clamp(pick, 0, fileCount - 1);
        // With six files or fewer the history could block every choice; it is neither read nor
        // changed then.
        if (fileCount <= 6) return pick;
        if (std::find(m_recent.begin(), m_recent.end(), pick) != m_recent.end()) continue;
        std::copy_backward(m_recent.begin(), m_recent.end() - 1, m_recent.end());
        m_recent[0] = static_cast<std::int16_t>(pick);
        return pick;
    }
}

}  // namespace xj
