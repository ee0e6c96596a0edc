#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

namespace xinjing::art {

inline constexpr QSize kMusicIconSize{24, 24};
inline constexpr QSize kLabelCursorSize{32, 32};

// Transparent 24 × 24 note for the status strip's music switch.
QImage drawMusicIcon(bool playing);

// Transparent 32 × 32 pointer shown over the test labels.
QImage drawLabelCursor();
// Where the pointer's tip is, in logical pixels of drawLabelCursor().
inline constexpr QPoint kLabelCursorHotspot{4, 3};

}  // namespace xinjing::art
