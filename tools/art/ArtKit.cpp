/*
 * Shared drawing helpers for the artwork generator: font checks, high-resolution canvases, text
 * outlines, blurred shadows and the conversion of button drawings into masked skins. A picture is
 * usually made by taking a canvas from makeCanvas, opening a QPainter on it and calling prepare.
 * Shapes are then built in logical coordinates, and each shadow is painted with paintSoftShadow
 * before the shape it belongs to. The blur works only on integers in an unpacked channel array.
 */
#include "ArtKit.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace xinjing::art {

// Families are checked in the order brush, sans, serif, so only the first missing one is reported.
QString missingFontFamily()
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : {fonts::brush, fonts::sans, fonts::serif}) {
        if (!installed.contains(family))
            return family;
    }
    return {};
}

QFont artFont(const QString& family, qreal pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void requireGlyphs(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    for (const char32_t codePoint : text.toUcs4()) {
        // Spaces are skipped; every other code point must be in the font itself, and the message
        // names the whole text.
        if (codePoint == U' ')
            continue;
        if (!metrics.inFontUcs4(codePoint)) {
            throw std::runtime_error(QStringLiteral("font \"%1\" has no glyph for \"%2\"")
                                         .arg(font.family(), text)
                                         .toStdString());
        }
    }
}

QImage makeCanvas(QSize logicalSize)
{
    // A logical 200×100 canvas becomes 400×200 pixels. The ratio is truncated to an int here, so
    // it must stay a whole number.
    QImage image(logicalSize * int(kPixelRatio), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(kPixelRatio);
    return image;
}

void prepare(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
}

QPainterPath centredTextPath(const QFont& font, const QString& text, QPointF centre)
{
    requireGlyphs(font, text);
    QPainterPath path;
    // The text is laid at the origin baseline, then its ink centre is moved onto centre; ink
    // centred at (40, -30) with centre (200, 92) shifts the path by (160, 122).
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    return path.translated(centre - ink.center());
}

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void paintSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset,
                     qreal blurRadiusLogical, QColor color)
{
    // Paint the silhouette on a scratch layer the size of the target, blur it,
    // then lay it under whatever is drawn next.
    const QSize pixelSize(painter.device()->width(), painter.device()->height());
    // The layer matches the device in pixels and carries kPixelRatio, so the shape is drawn in the
    // device's logical coordinates but without the painter's current transform.
    QImage layer(pixelSize, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    layer.setDevicePixelRatio(kPixelRatio);
    {
        QPainter shadowPainter(&layer);
        prepare(shadowPainter);
        shadowPainter.setPen(Qt::NoPen);
        shadowPainter.setBrush(color);
        shadowPainter.drawPath(shape.translated(offset));
    }
    // The blur radius is converted to pixels, e.g. 3 logical becomes 6.
    blurInPlace(layer, qRound(blurRadiusLogical * kPixelRatio));
    painter.save();
    // With the transform reset, the full-size layer lands exactly over the device, and
    // save/restore keep the caller's state. The shadow covers what is already painted, so the
    // shape must be drawn after it.
    painter.resetTransform();
    painter.drawImage(QPointF(0, 0), layer);
    painter.restore();
}

namespace {

// One horizontal box-blur pass over each row of premultiplied pixels.
void boxBlurRows(std::vector<quint32>& channels, int width, int height, int radius)
{
    // Each row is copied first, so the sliding sum reads the original values while the line is
    // overwritten.
    std::vector<quint32> row(size_t(width) * 4);
    const int window = 2 * radius + 1;
    for (int y = 0; y < height; ++y) {
        quint32* line = channels.data() + size_t(y) * width * 4;
        std::copy(line, line + size_t(width) * 4, row.begin());
        for (int c = 0; c < 4; ++c) {
            quint32 sum = 0;
            // Out-of-range indices clamp to the edge, repeating border pixels; with radius 2 the
            // first window reads x = 0, 0, 0, 1, 2.
            for (int i = -radius; i <= radius; ++i) {
                const int x = std::clamp(i, 0, width - 1);
                sum += row[size_t(x) * 4 + c];
            }
            for (int x = 0; x < width; ++x) {
                // The window sum is averaged with rounding. The window then slides one step by
                // adding the pixel at x + radius + 1 and removing the one at x − radius.
                line[size_t(x) * 4 + c] = (sum + window / 2) / window;
                const int leaving = std::clamp(x - radius, 0, width - 1);
                const int entering = std::clamp(x + radius + 1, 0, width - 1);
                sum += row[size_t(entering) * 4 + c];
                sum -= row[size_t(leaving) * 4 + c];
            }
        }
    }
}

// Swaps rows and columns so the vertical passes can reuse the row blur; the result is height wide
// and width tall.
std::vector<quint32> transposed(const std::vector<quint32>& channels, int width, int height)
{
    std::vector<quint32> out(channels.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c)
                out[(size_t(x) * height + y) * 4 + c] = channels[(size_t(y) * width + x) * 4 + c];
    return out;
}

}  // namespace

void blurInPlace(QImage& image, int radiusPixels)
{
    if (radiusPixels <= 0)
        return;
    Q_ASSERT(image.format() == QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    std::vector<quint32> channels(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            quint32* px = &channels[(size_t(y) * width + x) * 4];
            px[0] = qAlpha(line[x]);
            px[1] = qRed(line[x]);
            px[2] = qGreen(line[x]);
            px[3] = qBlue(line[x]);
        }
    }
    // Three box passes in each direction approximate a Gaussian; the box is
    // a third of the wanted radius so the total spread matches it.
    const int boxRadius = std::max(1, radiusPixels / 3);
    for (int pass = 0; pass < 3; ++pass)
        boxBlurRows(channels, width, height, boxRadius);
    channels = transposed(channels, width, height);
    for (int pass = 0; pass < 3; ++pass)
        boxBlurRows(channels, height, width, boxRadius);
    channels = transposed(channels, height, width);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32* px = &channels[(size_t(y) * width + x) * 4];
            const quint32 alpha = px[0];
            // Colour channels are capped at alpha so the separately rounded values remain valid
            // premultiplied pixels.
            line[x] = qRgba(int(std::min(px[1], alpha)), int(std::min(px[2], alpha)),
                            int(std::min(px[3], alpha)), int(alpha));
        }
    }
}

QImage flattenOntoMaskBlue(const QImage& drawing, QColor under)
{
    // In premultiplied form the colour is already scaled by alpha, so adding under × (255 − alpha)
    // lays the drawing over under. For example, alpha 128 and red 100 over under-red 230 gives 100
    // + 115 = 215.
    const QImage source = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage skin(source.size(), QImage::Format_RGB32);
    const int underRed = under.red();
    const int underGreen = under.green();
    const int underBlue = under.blue();
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(skin.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            if (alpha == 0) {
                out[x] = palette::maskBlue;
                continue;
            }
            const int keep = 255 - alpha;
            out[x] = qRgb(qRed(in[x]) + (underRed * keep + 127) / 255,
                          qGreen(in[x]) + (underGreen * keep + 127) / 255,
                          qBlue(in[x]) + (underBlue * keep + 127) / 255);
            // A covered pixel may never read as the mask colour, or the
            // program would punch a hole in the button.
            if (out[x] == palette::maskBlue)
                out[x] = qRgb(0, 0, 0xFE);
        }
    }
    skin.setDevicePixelRatio(drawing.devicePixelRatio());
    return skin;
}

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    // Each channel, alpha included, moves linearly; t = 0.25 from black to white gives 25% grey.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

}  // namespace xinjing::art
