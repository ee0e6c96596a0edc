#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

#include "widgets/Palette.h"

class QPainter;

namespace xinjing::art {

// Every picture is painted in logical pixels and stored at twice that size;
// the program loads the files with devicePixelRatio 2.
inline constexpr qreal kPixelRatio = 2.0;

namespace palette {
inline const QColor& deepTeal = xj::palette::kTeal;
inline const QColor darkTeal{0x17, 0x56, 0x5E};   // captions on light aqua
inline const QColor& softAqua = xj::palette::kAqua;
inline const QColor& mistTop = xj::palette::kMistTop;
inline const QColor& mistBottom = xj::palette::kMistBottom;
inline const QColor& coral = xj::palette::kCoral;
inline const QColor& slate = xj::palette::kSlate;
inline const QColor& clockYellow = xj::palette::kClockYellow;
// The program treats this exact colour in skins as "not part of the button".
inline const QRgb maskBlue = qRgb(0x00, 0x00, 0xFF);
}

namespace fonts {
inline const QString& brush = xj::palette::kBrushFamily;
inline const QString& sans = xj::palette::kSansFamily;
inline const QString& serif = xj::palette::kSerifFamily;
}

// Returns the first family the artwork needs that is not installed, or an
// empty string when all are present. Needs a QGuiApplication.
QString missingFontFamily();

// A font with fallback merging switched off, so a missing glyph can be
// detected instead of being silently drawn from some other face.
QFont artFont(const QString& family, qreal pixelSize, bool bold = false);

// Throws std::runtime_error naming the text and family when a glyph is missing;
// the generator must never ship a picture with tofu boxes in it.
void requireGlyphs(const QFont& font, const QString& text);

// A transparent ARGB image of logicalSize × 2 pixels, ready to paint on in
// logical coordinates.
QImage makeCanvas(QSize logicalSize);

// A QPainter set up the way every drawing here wants it.
void prepare(QPainter& painter);

// Outline of text with its ink (not its em box) centred on `centre`; CJK
// brush glyphs sit unevenly in their em boxes, so ink centring looks right.
QPainterPath centredTextPath(const QFont& font, const QString& text, QPointF centre);

QPainterPath roundedRect(const QRectF& rect, qreal radius);

// Soft shadow: the shape's silhouette, offset and blurred, in `color`.
void paintSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset,
                     qreal blurRadiusLogical, QColor color);

// Separable box blur (three passes ≈ Gaussian) on a premultiplied ARGB image.
// Integer arithmetic keeps the output identical on every machine.
void blurInPlace(QImage& image, int radiusPixels);

// Turns a transparent button drawing into an opaque skin: covered pixels are
// laid over the light mist colour, uncovered pixels become exactly mask blue.
// Blending edges over mist instead of blue keeps the masked edge free of a
// blue fringe.
QImage flattenOntoMaskBlue(const QImage& drawing, QColor under = palette::mistTop);

// Linear interpolation between two colours, t in [0, 1].
QColor mix(const QColor& a, const QColor& b, qreal t);

}  // namespace xinjing::art
