#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <filesystem>

#include "widgets/Palette.h"

namespace xj {

// The program's palette and faces, and the loader for its generated pictures.
namespace look {

inline const QColor& kTeal = palette::kTeal;
inline const QColor& kAqua = palette::kAqua;
inline const QColor& kMistTop = palette::kMistTop;
inline const QColor& kMistBottom = palette::kMistBottom;
inline const QColor& kCoral = palette::kCoral;
inline const QColor& kSlate = palette::kSlate;
inline const QColor& kClockYellow = palette::kClockYellow;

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

// Reads a generated picture and scales it once for a screen of the given pixel ratio, so that
// drawing it at `logicalSize` is a plain copy. Safe to call off the GUI thread; a null image when
// the file is missing or unreadable.
QImage loadImageForScreen(const std::filesystem::path& file, QSize logicalSize,
                          double devicePixelRatio);

}  // namespace xj
