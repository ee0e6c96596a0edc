#include "Backgrounds.h"

#include "ArtKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>

namespace xinjing::art {

namespace {

const QString kProgramName = QStringLiteral("心镜");
const QString kTagline = QStringLiteral("青少年心理自评与辅导");

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// The whole window floats in a soft mist, cool at the top and warm below,
// with two very wide glows so the large plain areas do not look flat.
void paintMist(QPainter& painter, const QSizeF& size)
{
    QLinearGradient base(0, 0, 0, size.height());
    base.setColorAt(0.0, palette::mistTop);
    base.setColorAt(1.0, palette::mistBottom);
    painter.fillRect(QRectF(QPointF(0, 0), size), base);

    QRadialGradient coolGlow(QPointF(size.width() * 0.15, size.height() * 0.35), size.width() * 0.45);
    coolGlow.setColorAt(0.0, withAlpha(palette::softAqua, 0.16));
    coolGlow.setColorAt(1.0, withAlpha(palette::softAqua, 0.0));
    painter.fillRect(QRectF(QPointF(0, 0), size), coolGlow);

    QRadialGradient warmGlow(QPointF(size.width() * 0.85, size.height() * 0.8), size.width() * 0.4);
    warmGlow.setColorAt(0.0, QColor(255, 236, 210, 70));
    warmGlow.setColorAt(1.0, QColor(255, 236, 210, 0));
    painter.fillRect(QRectF(QPointF(0, 0), size), warmGlow);
}

// A row of soft, rounded hill tops between `left` and `right` whose foot
// rests on `baseY`. Heights are given as fractions of `height` so the same
// skyline can be reused at different scales.
QPainterPath hillRidge(qreal left, qreal right, qreal baseY, qreal height,
                       const std::array<qreal, 7>& peaks)
{
    QPainterPath path(QPointF(left, baseY));
    const qreal step = (right - left) / (peaks.size() - 1);
    QPointF previous(left, baseY - peaks[0] * height);
    path.lineTo(previous);
    for (size_t i = 1; i < peaks.size(); ++i) {
        const QPointF next(left + step * qreal(i), baseY - peaks[i] * height);
        const qreal midX = (previous.x() + next.x()) / 2;
        path.cubicTo(QPointF(midX, previous.y()), QPointF(midX, next.y()), next);
        previous = next;
    }
    path.lineTo(right, baseY);
    path.closeSubpath();
    return path;
}

QPainterPath mirroredAbout(const QPainterPath& path, qreal axisY)
{
    QTransform flip;
    flip.translate(0, axisY);
    flip.scale(1, -1);
    flip.translate(0, -axisY);
    return flip.map(path);
}

void paintMoon(QPainter& painter, QPointF centre, qreal radius)
{
    QRadialGradient glow(centre, radius * 3.2);
    glow.setColorAt(0.0, QColor(255, 246, 218, 70));
    glow.setColorAt(0.35, QColor(255, 246, 218, 28));
    glow.setColorAt(1.0, QColor(255, 246, 218, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius * 3.2, radius * 3.2);

    QRadialGradient disc(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    disc.setColorAt(0.0, QColor(255, 252, 240));
    disc.setColorAt(1.0, QColor(250, 236, 196));
    painter.setBrush(disc);
    painter.drawEllipse(centre, radius, radius);
}

// The moon's reflection: a few short, pale strokes that shorten with depth,
// the way light breaks on a gently moving surface.
void paintMoonGlitter(QPainter& painter, qreal centreX, qreal topY, qreal bottomY, qreal width,
                      QColor light)
{
    painter.setPen(Qt::NoPen);
    const int strokes = 5;
    const qreal gap = (bottomY - topY) / strokes;
    for (int i = 0; i < strokes; ++i) {
        const qreal y = topY + gap * (i + 0.5);
        const qreal w = width * (1.0 - 0.15 * i) * (i % 2 ? 0.8 : 1.0);
        const qreal offset = (i % 2 ? 0.12 : -0.08) * width;
        light.setAlpha(200 - 30 * i);
        painter.setBrush(light);
        painter.drawRoundedRect(QRectF(centreX - w / 2 + offset, y - 1.0, w, 2.0), 1.0, 1.0);
    }
}

// Long, faint wisps drifting across the moon; enough to suggest an evening
// sky without adding anything that competes with the name.
void paintCloudStreaks(QPainter& painter, QPointF moon, qreal bannerHeight)
{
    const qreal unit = bannerHeight / 150.0;
    const std::array<QRectF, 3> streaks{
        QRectF(moon.x() - 150 * unit, moon.y() + 8 * unit, 190 * unit, 5 * unit),
        QRectF(moon.x() - 40 * unit, moon.y() + 22 * unit, 150 * unit, 4 * unit),
        QRectF(moon.x() - 260 * unit, moon.y() - 18 * unit, 140 * unit, 3.5 * unit),
    };
    painter.setPen(Qt::NoPen);
    for (const QRectF& streak : streaks) {
        QLinearGradient wisp(streak.topLeft(), streak.topRight());
        wisp.setColorAt(0.0, QColor(255, 255, 255, 0));
        wisp.setColorAt(0.5, QColor(255, 255, 255, 40));
        wisp.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.setBrush(wisp);
        painter.drawRoundedRect(streak, streak.height() / 2, streak.height() / 2);
    }
}

// Thin rings spreading from a point outside the picture, like the water
// after a pebble; drawn only inside `clip` so they stay in the margins.
void paintRipples(QPainter& painter, QPointF centre, qreal firstRadius, qreal step, int count,
                  const QRectF& clip)
{
    painter.save();
    painter.setClipRect(clip);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const qreal alpha = 0.34 * (1.0 - qreal(i) / count);
        painter.setPen(QPen(withAlpha(palette::softAqua, alpha), 1.3));
        const qreal r = firstRadius + step * i;
        painter.drawEllipse(centre, r, r * 0.82);
    }
    painter.restore();
}

void paintTealStrip(QPainter& painter, const QRectF& strip)
{
    QLinearGradient fill(strip.topLeft(), strip.bottomLeft());
    // A shade darker than the frame teal: the clock's yellow needs 4.5:1.
    fill.setColorAt(0.0, QColor(0x1C, 0x67, 0x70));
    fill.setColorAt(1.0, QColor(0x18, 0x5C, 0x64));
    painter.fillRect(strip, fill);
    painter.fillRect(QRectF(strip.left(), strip.top(), strip.width(), 1.0),
                     withAlpha(palette::softAqua, 0.7));
}

// The banner: a teal evening sky over the lake, with the name in the brush
// face and the tagline and version stacked to its right.
void paintBanner(QPainter& painter, const MainWindowZones& zones)
{
    const qreal width = zones.size.width();
    const qreal height = zones.bannerHeight;

    // The lower edge is a slow wave, never below the banner's own height,
    // so the menu row underneath always has clear mist around it. It stays
    // level under the name and version label (the yellow version text needs
    // teal right down to its baseline) and lifts gently under the hills.
    QPainterPath sky(QPointF(0, 0));
    sky.lineTo(width, 0);
    sky.lineTo(width, height * 0.90);
    sky.cubicTo(QPointF(width * 0.78, height * 0.86), QPointF(width * 0.60, height * 1.0),
                QPointF(width * 0.40, height * 0.99));
    sky.lineTo(0, height * 0.99);
    sky.closeSubpath();

    // A paler copy of the edge, a little lower, reads as the shore line.
    QPainterPath shore = sky.translated(0, std::min(height * 0.05, 6.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(palette::softAqua, 0.45));
    painter.drawPath(shore);

    QLinearGradient skyFill(0, 0, width, height);
    skyFill.setColorAt(0.0, QColor(0x19, 0x60, 0x69));
    skyFill.setColorAt(0.55, palette::deepTeal);
    skyFill.setColorAt(1.0, QColor(0x2B, 0x84, 0x8B));
    painter.setBrush(skyFill);
    painter.drawPath(sky);

    painter.save();
    painter.setClipPath(sky);
    const QPointF moon(width * 0.80, height * 0.36);
    paintMoon(painter, moon, height * 0.15);
    paintCloudStreaks(painter, moon, height);

    // Two ridges of distant hills on the right, the nearer one lighter, as
    // seen across water in haze.
    const qreal ridgeLeft = width * 0.56;
    painter.setBrush(QColor(0x2F, 0x8A, 0x91, 150));
    painter.drawPath(hillRidge(ridgeLeft, width + 10, height + 2, height * 0.34,
                               {0.10, 0.55, 0.35, 0.80, 0.50, 0.95, 0.62}));
    painter.setBrush(QColor(0x5F, 0xAE, 0xB1, 120));
    painter.drawPath(hillRidge(ridgeLeft + width * 0.08, width + 10, height + 2, height * 0.20,
                               {0.20, 0.60, 0.30, 0.70, 0.40, 0.55, 0.35}));
    painter.restore();

    // The name: right-aligned so it ends just before the version label, with
    // its baseline level with the bottom of that label.
    const QFont nameFont = artFont(fonts::brush, zones.nameSize);
    QPainterPath name;
    requireGlyphs(nameFont, kProgramName);
    name.addText(0, 0, nameFont, kProgramName);
    const QRectF nameInk = name.boundingRect();
    const qreal gapBeforeVersion = zones.nameSize * 0.16;
    const qreal versionBottom = zones.versionLabel.y() + zones.subtitleSize * 0.45;
    name.translate(zones.versionLabel.x() - gapBeforeVersion - nameInk.right(),
                   versionBottom - nameInk.bottom());
    paintSoftShadow(painter, name, QPointF(0, zones.nameSize * 0.03), zones.nameSize * 0.05,
                    QColor(0x0C, 0x33, 0x38, 150));
    painter.setBrush(Qt::white);
    painter.drawPath(name);

    // Tagline above the version label, sharing its left edge.
    const QFont taglineFont = artFont(fonts::serif, zones.subtitleSize);
    requireGlyphs(taglineFont, kTagline);
    QPainterPath tagline;
    tagline.addText(0, 0, taglineFont, kTagline);
    const QRectF taglineInk = tagline.boundingRect();
    tagline.translate(zones.versionLabel.x() - taglineInk.left(),
                      zones.versionLabel.y() - zones.subtitleSize * 0.55 - taglineInk.bottom());
    painter.setBrush(QColor(0xE4, 0xF5, 0xF3));
    painter.drawPath(tagline);
}

void paintLake(QPainter& painter, const MainWindowZones& zones, qreal horizon)
{
    const qreal width = zones.size.width();
    const qreal bottom = zones.statusTop;

    QLinearGradient water(0, horizon, 0, bottom);
    water.setColorAt(0.0, withAlpha(palette::softAqua, 0.0));
    water.setColorAt(0.12, withAlpha(palette::softAqua, 0.22));
    water.setColorAt(1.0, withAlpha(palette::softAqua, 0.42));
    painter.fillRect(QRectF(0, horizon, width, bottom - horizon), water);

    const qreal hillHeight = std::min(70.0, (bottom - horizon) * 0.9);
    const QPainterPath leftHills = hillRidge(-10, width * 0.34, horizon, hillHeight,
                                             {0.30, 0.55, 0.42, 0.75, 0.40, 0.30, 0.0});
    const QPainterPath rightHills = hillRidge(width * 0.62, width + 10, horizon, hillHeight,
                                              {0.0, 0.35, 0.60, 0.45, 0.85, 0.55, 0.40});
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(palette::softAqua, 0.30));
    painter.drawPath(leftHills);
    painter.drawPath(rightHills);

    // Their reflection fades with depth.
    painter.save();
    painter.setClipRect(QRectF(0, horizon, width, bottom - horizon));
    QLinearGradient fade(0, horizon, 0, horizon + hillHeight);
    fade.setColorAt(0.0, withAlpha(palette::softAqua, 0.26));
    fade.setColorAt(1.0, withAlpha(palette::softAqua, 0.0));
    painter.setBrush(fade);
    painter.drawPath(mirroredAbout(leftHills, horizon));
    painter.drawPath(mirroredAbout(rightHills, horizon));
    painter.restore();

    // The horizon itself: a hairline that fades out at both ends.
    QLinearGradient line(0, 0, width, 0);
    line.setColorAt(0.0, withAlpha(Qt::white, 0.0));
    line.setColorAt(0.2, withAlpha(Qt::white, 0.9));
    line.setColorAt(0.8, withAlpha(Qt::white, 0.9));
    line.setColorAt(1.0, withAlpha(Qt::white, 0.0));
    painter.fillRect(QRectF(0, horizon - 0.5, width, 1.2), line);

    // The banner's moon, mirrored in the lake.
    const qreal depth = bottom - horizon;
    // On a shallow strip of lake the glitter would only look like stray marks.
    if (depth >= 50)
        paintMoonGlitter(painter, width * 0.80, horizon + depth * 0.12, horizon + depth * 0.75,
                         zones.bannerHeight * 0.32, QColor(0xF4, 0xD9, 0x8E));

    // A few long, thin ripple lines.
    painter.setBrush(Qt::NoBrush);
    const std::array<QLineF, 5> ripples{
        QLineF(width * 0.05, horizon + depth * 0.45, width * 0.20, horizon + depth * 0.45),
        QLineF(width * 0.12, horizon + depth * 0.70, width * 0.30, horizon + depth * 0.70),
        QLineF(width * 0.40, horizon + depth * 0.58, width * 0.58, horizon + depth * 0.58),
        QLineF(width * 0.60, horizon + depth * 0.85, width * 0.72, horizon + depth * 0.85),
        QLineF(width * 0.88, horizon + depth * 0.55, width * 0.98, horizon + depth * 0.55),
    };
    for (const QLineF& ripple : ripples) {
        QLinearGradient stroke(ripple.p1(), ripple.p2());
        stroke.setColorAt(0.0, withAlpha(Qt::white, 0.0));
        stroke.setColorAt(0.5, withAlpha(Qt::white, 0.85));
        stroke.setColorAt(1.0, withAlpha(Qt::white, 0.0));
        painter.setPen(QPen(QBrush(stroke), 1.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(ripple);
    }
}

void paintMenuHome(QPainter& painter, const MainWindowZones& zones)
{
    const QRectF row = zones.menuRow;
    const qreal margin = std::max(3.0, row.height() * 0.14);
    const QRectF band = row.adjusted(-margin * 2.5, -margin, margin * 2.5, margin);
    const QPainterPath bandPath = roundedRect(band, band.height() / 2);
    paintSoftShadow(painter, bandPath, QPointF(0, 1.5), 3.0, QColor(0x1F, 0x6F, 0x78, 40));
    painter.setPen(QPen(withAlpha(palette::softAqua, 0.8), 1.0));
    painter.setBrush(withAlpha(Qt::white, 0.6));
    painter.drawPath(bandPath);

    // A hairline under the band runs out towards the window edges.
    const qreal width = zones.size.width();
    QLinearGradient line(0, 0, width, 0);
    line.setColorAt(0.0, withAlpha(palette::softAqua, 0.0));
    line.setColorAt(band.left() / width, withAlpha(palette::softAqua, 0.9));
    line.setColorAt(band.right() / width, withAlpha(palette::softAqua, 0.9));
    line.setColorAt(1.0, withAlpha(palette::softAqua, 0.0));
    painter.fillRect(QRectF(width * 0.04, band.center().y() - 0.5, band.left() - width * 0.04, 1.0), line);
    painter.fillRect(QRectF(band.right(), band.center().y() - 0.5, width * 0.96 - band.right(), 1.0), line);
}

void paintCategoryPanel(QPainter& painter, const QRectF& column)
{
    const QRectF panel = column.adjusted(-8, -10, 8, 10);
    const QPainterPath path = roundedRect(panel, 12);
    paintSoftShadow(painter, path, QPointF(0, 2), 6, QColor(0x1F, 0x6F, 0x78, 38));
    QLinearGradient fill(panel.topLeft(), panel.bottomLeft());
    fill.setColorAt(0.0, QColor(0xF6, 0xFC, 0xFB, 235));
    fill.setColorAt(1.0, QColor(0xDD, 0xF1, 0xEF, 235));
    painter.setBrush(fill);
    painter.setPen(QPen(withAlpha(palette::softAqua, 0.9), 1.0));
    painter.drawPath(path);
}

void paintPadPaper(QPainter& painter, const QRectF& paper)
{
    const QPainterPath path = roundedRect(paper, 10);
    paintSoftShadow(painter, path, QPointF(0, 2), 7, QColor(0x1F, 0x6F, 0x78, 34));
    // One even, warm near-white: anything written here reads the same
    // everywhere.
    painter.setBrush(QColor(0xFF, 0xFD, 0xF8));
    painter.setPen(QPen(withAlpha(palette::softAqua, 0.75), 1.0));
    painter.drawPath(path);
}

void paintTestPanel(QPainter& painter, const QRectF& panel)
{
    const QPainterPath path = roundedRect(panel, 10);
    paintSoftShadow(painter, path, QPointF(0, 2), 6, QColor(0x0E, 0x3A, 0x40, 70));
    QLinearGradient fill(panel.topLeft(), panel.bottomLeft());
    fill.setColorAt(0.0, palette::deepTeal);
    fill.setColorAt(1.0, QColor(0x18, 0x5A, 0x62));
    painter.setBrush(fill);
    painter.setPen(Qt::NoPen);
    painter.drawPath(path);
    // A faint inner rim keeps the dark panel from looking like a hole.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(Qt::white, 0.18), 1.0));
    painter.drawPath(roundedRect(panel.adjusted(1, 1, -1, -1), 9));
}

}  // namespace

MainWindowZones wideZones()
{
    MainWindowZones zones;
    zones.size = QSize(1024, 768);
    zones.bannerHeight = 150;
    zones.versionLabel = QPointF(292, 108);
    zones.windowButtons = QRectF(960, 8, 55, 27);
    zones.menuRow = QRectF(186, 160, 645, 29);
    zones.categoryColumn = QRectF(88, 236, 149, 301);
    zones.pad = QRectF(256, 224, 483, 367);
    zones.testColumn = QRectF(756, 240, 153, 351);
    zones.statusTop = 738;
    zones.nameSize = 92;
    zones.subtitleSize = 28;
    return zones;
}

MainWindowZones narrowZones()
{
    MainWindowZones zones;
    zones.size = QSize(800, 600);
    zones.bannerHeight = 100;
    zones.versionLabel = QPointF(242, 82);
    zones.windowButtons = QRectF(748, 6, 48, 23);
    zones.menuRow = QRectF(154, 104, 6 * 82, 24);
    zones.categoryColumn = QRectF(34, 207, 116, 36.7 * 6 + 27);
    zones.pad = QRectF(170, 168, 433, 333);
    zones.testColumn = QRectF(612, 174, 153, 351);
    zones.statusTop = 572;
    zones.nameSize = 64;
    zones.subtitleSize = 19;
    return zones;
}

QImage drawMainBackground(const MainWindowZones& zones)
{
    QImage image = makeCanvas(zones.size);
    QPainter painter(&image);
    prepare(painter);

    paintMist(painter, zones.size);

    const qreal contentBottom = std::max(zones.pad.bottom(), zones.testColumn.bottom());
    paintLake(painter, zones, contentBottom + (zones.statusTop - contentBottom) * 0.35);

    const qreal middle = (zones.pad.top() + zones.pad.bottom()) / 2;
    paintRipples(painter, QPointF(-24, middle + 40), 36, 22, 5,
                 QRectF(0, zones.bannerHeight, zones.categoryColumn.left() - 16, zones.size.height()));
    const qreal rightMargin = zones.testColumn.right() + 14;
    paintRipples(painter, QPointF(zones.size.width() + 20, middle - 60), 30, 20, 5,
                 QRectF(rightMargin, zones.bannerHeight, zones.size.width() - rightMargin, zones.size.height()));

    paintBanner(painter, zones);
    paintMenuHome(painter, zones);
    paintCategoryPanel(painter, zones.categoryColumn);

    // The pad's paper and the dark test panel share the narrow gap between
    // them, so each takes at most half of it.
    const qreal gap = zones.testColumn.left() - zones.pad.right();
    const qreal sideMargin = std::clamp((gap - 4) / 2, 2.0, 6.0);
    paintPadPaper(painter, zones.pad.adjusted(-sideMargin, -8, sideMargin, 8));
    paintTestPanel(painter, zones.testColumn.adjusted(-sideMargin, -10, sideMargin, 10));

    paintTealStrip(painter, QRectF(0, zones.statusTop, zones.size.width(),
                                   zones.size.height() - zones.statusTop));
    return image;
}

QImage drawSplash()
{
    const QSize size(400, 300);
    const qreal horizon = 176;
    const qreal stripTop = 262;
    QImage image = makeCanvas(size);
    QPainter painter(&image);
    prepare(painter);
    painter.setPen(Qt::NoPen);

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(0x18, 0x5E, 0x66));
    sky.setColorAt(0.62, QColor(0x27, 0x7D, 0x85));
    sky.setColorAt(0.88, QColor(0x6C, 0xB8, 0xB9));
    sky.setColorAt(1.0, QColor(0xCB, 0xEB, 0xE8));
    painter.fillRect(QRectF(0, 0, size.width(), horizon), sky);

    QLinearGradient lake(0, horizon, 0, stripTop);
    lake.setColorAt(0.0, QColor(0xD3, 0xEE, 0xEB));
    lake.setColorAt(1.0, palette::mistBottom);
    painter.fillRect(QRectF(0, horizon, size.width(), stripTop - horizon), lake);

    const QPointF moon(322, 52);
    paintMoon(painter, moon, 14);

    const QPainterPath farHills = hillRidge(-10, 410, horizon, 34,
                                            {0.30, 0.70, 0.45, 0.25, 0.55, 0.95, 0.50});
    const QPainterPath nearHills = hillRidge(-10, 410, horizon, 18,
                                             {0.60, 0.30, 0.80, 0.40, 0.20, 0.50, 0.75});
    painter.setBrush(QColor(0x3C, 0x95, 0x9B, 170));
    painter.drawPath(farHills);
    painter.setBrush(QColor(0x7C, 0xC2, 0xC2, 200));
    painter.drawPath(nearHills);

    painter.save();
    painter.setClipRect(QRectF(0, horizon, size.width(), stripTop - horizon));
    QLinearGradient fade(0, horizon, 0, horizon + 34);
    fade.setColorAt(0.0, QColor(0x5F, 0xAE, 0xB1, 90));
    fade.setColorAt(1.0, QColor(0x5F, 0xAE, 0xB1, 0));
    painter.setBrush(fade);
    painter.drawPath(mirroredAbout(farHills, horizon));
    painter.restore();

    paintMoonGlitter(painter, moon.x(), horizon + 6, horizon + 34, 26, QColor(0xF1, 0xCF, 0x7A));
    painter.fillRect(QRectF(0, horizon - 0.5, size.width(), 1.0), QColor(255, 255, 255, 200));

    const QFont nameFont = artFont(fonts::brush, 96);
    const QPainterPath name = centredTextPath(nameFont, kProgramName, QPointF(200, 92));
    paintSoftShadow(painter, name, QPointF(0, 2.5), 4, QColor(0x0A, 0x30, 0x35, 150));
    painter.setBrush(Qt::white);
    painter.drawPath(name);

    const QFont taglineFont = artFont(fonts::serif, 19);
    const QPainterPath tagline = centredTextPath(taglineFont, kTagline, QPointF(200, 226));
    painter.setBrush(palette::deepTeal);
    painter.drawPath(tagline);

    // Short strokes either side of the tagline, in the accent colour.
    const QRectF taglineBox = tagline.boundingRect();
    painter.setBrush(withAlpha(palette::coral, 0.9));
    painter.drawRoundedRect(QRectF(taglineBox.left() - 36, taglineBox.center().y() - 1, 24, 2), 1, 1);
    painter.drawRoundedRect(QRectF(taglineBox.right() + 12, taglineBox.center().y() - 1, 24, 2), 1, 1);

    paintTealStrip(painter, QRectF(0, stripTop, size.width(), size.height() - stripTop));
    return image;
}

}  // namespace xinjing::art
