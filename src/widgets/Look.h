#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <filesystem>

namespace xj {

// The program's palette and faces, and the loader for its generated pictures.
namespace look {

inline const QColor kTeal{0x1F, 0x6F, 0x78};
inline const QColor kAqua{0x8F, 0xD3, 0xD1};
inline const QColor kMistTop{0xEA, 0xF6, 0xF5};
inline const QColor kMistBottom{0xFF, 0xF8, 0xEC};
inline const QColor kCoral{0xF2, 0x8C, 0x6B};
inline const QColor kSlate{0x2E, 0x3A, 0x46};
inline const QColor kClockYellow{0xFF, 0xE0, 0x66};

inline const QString kMakerLine = QStringLiteral("心镜开发组 · 青少年心理自评与辅导");

// "隶书" of the original design: a brush-style Kai face.
QFont brushFont(double pointSize);
// "宋体".
QFont serifFont(double pointSize);
QFont sansFont(double pointSize);

}  // namespace look

// Loads one of the generated pictures, which are drawn at twice their size on screen; a null
// pixmap when the file is missing or unreadable.
QPixmap loadPicture(const std::filesystem::path& file);

}  // namespace xj
