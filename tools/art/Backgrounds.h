#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

namespace xinjing::art {

// Where the main window's controls sit, in logical pixels. The background
// gives each of these a quiet home and keeps art away from them.
struct MainWindowZones {
    QSize size;
    qreal bannerHeight = 0;
    QPointF versionLabel;     // top-left of the yellow version text
    QRectF windowButtons;     // minimise/close; kept plain
    QRectF menuRow;
    QRectF categoryColumn;
    QRectF pad;               // text is written straight onto this area
    QRectF testColumn;        // white label text goes here
    qreal statusTop = 0;
    qreal nameSize = 0;       // pixel size of the brush-face name
    qreal subtitleSize = 0;
};

MainWindowZones wideZones();    // 1024 × 768
MainWindowZones narrowZones();  // 800 × 600

QImage drawMainBackground(const MainWindowZones& zones);

// 400 × 300; the bottom strip from y = 262 is left plain teal for the
// program's version and maker lines.
QImage drawSplash();

}  // namespace xinjing::art
