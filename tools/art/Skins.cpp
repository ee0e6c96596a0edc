#include "Skins.h"

#include "ArtKit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace xinjing::art {

namespace {

// Largest caption size that fits the button with breathing room either side.
qreal captionPixelSize(const QString& caption, QSizeF button)
{
    qreal pixelSize = std::round(button.height() * 0.60);
    const qreal usableWidth = button.width() - button.height() * 0.9;
    while (pixelSize > 9 && pixelSize * caption.size() > usableWidth)
        pixelSize -= 1;
    return pixelSize;
}

}  // namespace

const QStringList& menuCaptions()
{
    static const QStringList captions{
        QStringLiteral("心理测试"), QStringLiteral("结果查询"), QStringLiteral("心理咨询"),
        QStringLiteral("系统设置"), QStringLiteral("关于我们"), QStringLiteral("退出系统"),
    };
    return captions;
}

const QStringList& categoryCaptions()
{
    static const QStringList captions{
        QStringLiteral("创造与智力"), QStringLiteral("学习心理"), QStringLiteral("个性心理"),
        QStringLiteral("人际交往"),   QStringLiteral("恋爱心理"), QStringLiteral("情绪健康"),
        QStringLiteral("职业规划"),
    };
    return captions;
}

QSize wideMenuButtonSize(int index)
{
    static constexpr std::array<int, 6> widths{109, 110, 108, 108, 108, 109};
    return QSize(widths.at(size_t(index)), 29);
}

QImage drawCaptionButton(const QString& caption, QSize logicalSize, SkinState state)
{
    const bool over = state == SkinState::Over;
    QImage drawing = makeCanvas(logicalSize);
    QPainter painter(&drawing);
    prepare(painter);

    // One logical pixel is kept free on every side for the shadow; the
    // pointer-over skin sits a pixel higher with a deeper shadow, so it
    // appears to lift towards the pupil.
    const qreal width = logicalSize.width();
    const qreal height = logicalSize.height();
    const QRectF body(1, over ? 0 : 1, width - 2, height - 3);
    const qreal radius = std::round(height * 0.26);
    const QPainterPath outline = roundedRect(body, radius);

    paintSoftShadow(painter, outline, QPointF(0, over ? 2.0 : 1.0), over ? 1.5 : 1.0,
                    QColor(0x12, 0x4A, 0x50, over ? 110 : 70));

    // Border first, then the face inset by one pixel: keeps the rim crisp
    // instead of straddling pixel edges.
    painter.setPen(Qt::NoPen);
    painter.setBrush(over ? QColor(0x1F, 0x6F, 0x78) : QColor(0x4E, 0x97, 0x9E));
    painter.drawPath(outline);

    const QRectF face = body.adjusted(1, 1, -1, -1);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    if (over) {
        fill.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
        fill.setColorAt(0.55, QColor(0xF2, 0xFB, 0xFA));
        fill.setColorAt(1.0, QColor(0xD6, 0xF0, 0xEE));
    } else {
        fill.setColorAt(0.0, QColor(0xF2, 0xFA, 0xF9));
        fill.setColorAt(0.55, QColor(0xDC, 0xF0, 0xEE));
        fill.setColorAt(1.0, QColor(0xC2, 0xE4, 0xE1));
    }
    painter.setBrush(fill);
    painter.drawPath(roundedRect(face, radius - 1));

    // A thin highlight along the top edge gives the face a soft curve.
    painter.setBrush(QColor(255, 255, 255, over ? 230 : 170));
    painter.drawRoundedRect(QRectF(face.left() + radius * 0.6, face.top() + 0.5,
                                   face.width() - radius * 1.2, 1.0),
                            0.5, 0.5);

    if (over) {
        // A coral touch under the caption marks the button under the pointer
        // without shouting.
        const qreal accentWidth = std::min(face.width() * 0.28, 34.0);
        painter.setBrush(palette::coral);
        painter.drawRoundedRect(QRectF(face.center().x() - accentWidth / 2, face.bottom() - 2.6,
                                       accentWidth, 1.6),
                                0.8, 0.8);
    }

    // The brush face is thin at button sizes; a hairline stroke of the same
    // colour gives it the weight of ink without blurring the strokes.
    const qreal pixelSize = captionPixelSize(caption, body.size());
    const QFont font = artFont(fonts::brush, pixelSize);
    const QPointF centre(face.center().x(), face.center().y() - (over ? 0.6 : 0.2));
    const QPainterPath text = centredTextPath(font, caption, centre);
    const QColor ink = over ? QColor(0x12, 0x4B, 0x52) : palette::darkTeal;
    painter.setBrush(ink);
    painter.setPen(QPen(ink, pixelSize * 0.035, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(text);

    painter.end();
    return flattenOntoMaskBlue(drawing);
}

QImage drawWindowButton(WindowButton kind, SkinState state)
{
    const bool over = state == SkinState::Over;
    const bool close = kind == WindowButton::Close;
    QImage drawing = makeCanvas(kWindowButtonSize);
    QPainter painter(&drawing);
    prepare(painter);

    const QRectF body(1, 1, kWindowButtonSize.width() - 2, kWindowButtonSize.height() - 2);
    // These buttons sit on the teal banner; a light rim lets their masked
    // edge blend into it instead of showing a mist-coloured fringe.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, over ? 220 : 130));
    painter.drawPath(roundedRect(body, 4.5));

    QColor faceTop;
    QColor faceBottom;
    QColor glyph = Qt::white;
    if (!over) {
        faceTop = QColor(0x35, 0x8E, 0x95);
        faceBottom = QColor(0x23, 0x76, 0x7E);
    } else if (close) {
        faceTop = QColor(0xF6, 0xA4, 0x88);
        faceBottom = palette::coral;
    } else {
        faceTop = QColor(0xB4, 0xE4, 0xE2);
        faceBottom = palette::softAqua;
        glyph = palette::deepTeal;
    }
    const QRectF face = body.adjusted(1, 1, -1, -1);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0.0, faceTop);
    fill.setColorAt(1.0, faceBottom);
    painter.setBrush(fill);
    painter.drawPath(roundedRect(face, 3.5));

    const QPointF centre = face.center();
    if (close) {
        const qreal arm = 3.6;
        painter.setPen(QPen(glyph, 1.7, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    } else {
        painter.setBrush(glyph);
        painter.drawRoundedRect(QRectF(centre.x() - 4.5, centre.y() + 2.2, 9, 1.9), 0.95, 0.95);
    }

    painter.end();
    return flattenOntoMaskBlue(drawing);
}

}  // namespace xinjing::art
