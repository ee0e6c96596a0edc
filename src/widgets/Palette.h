#pragma once

#include <QColor>
#include <QString>

// The program's colours and type faces, shared by the windows and by the picture generator.
namespace xj::palette {

inline const QColor kTeal{0x1F, 0x6F, 0x78};        // frames, title text
inline const QColor kAqua{0x8F, 0xD3, 0xD1};        // panels, hover
inline const QColor kMistTop{0xEA, 0xF6, 0xF5};     // large backgrounds, top
inline const QColor kMistBottom{0xFF, 0xF8, 0xEC};  // large backgrounds, bottom
inline const QColor kCoral{0xF2, 0x8C, 0x6B};       // accent, pressed, selection
inline const QColor kSlate{0x2E, 0x3A, 0x46};       // body text
inline const QColor kClockYellow{0xFF, 0xE0, 0x66};  // date, clock and version on teal

// "隶书" of the original design is a brush-style Kai face; "宋体" a serif.
inline const QString kBrushFamily = QStringLiteral("AR PL UKai CN");
inline const QString kSansFamily = QStringLiteral("Noto Sans CJK SC");
inline const QString kSerifFamily = QStringLiteral("Noto Serif CJK SC");

}  // namespace xj::palette
