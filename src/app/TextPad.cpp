/*
 * Keeps the pad's picture as one pixmap: the captured clean background is copied into it, text is
 * painted onto it, and each paint only draws it. Restoring copies the background back and clears
 * the recorded text.
 */
#include "app/TextPad.h"

#include <QPainter>

namespace xj {

namespace {
constexpr int kMargin = 12;
}

TextPad::TextPad(QWidget* parent) : QWidget(parent) {
    setObjectName("TextPad");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_textColour = palette().color(QPalette::HighlightedText);
}

void TextPad::CapturePadBackground(const QPixmap& windowPicture) {
    if (captured() || windowPicture.isNull()) return;
    const qreal ratio = windowPicture.devicePixelRatio();
    // The window picture is in device pixels, so the pad's logical place and size are scaled by
    // its ratio; at ratio 2 a 100x50 pad at (10,20) copies a 200x100 region from (20,40).
    const QRect source(QPoint(qRound(x() * ratio), qRound(y() * ratio)),
                       (QSizeF(size()) * ratio).toSize());
    m_background = windowPicture.copy(source);
    m_background.setDevicePixelRatio(ratio);
    m_image = m_background;
    update();
}

void TextPad::RestorePadBackground() {
    m_image = m_background;
    m_text.clear();
    update();
}

void TextPad::DrawPadText(const QString& text) {
    if (m_image.isNull()) {
        // Not captured yet (no paint has happened): draw on a clear pad instead of nowhere.
        m_image = QPixmap(size() * devicePixelRatioF());
        m_image.setDevicePixelRatio(devicePixelRatioF());
        m_image.fill(Qt::transparent);
    }
    // Appends, so text() holds every piece drawn since the last restore.
    m_text += text;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(m_textColour);
    painter.setClipRect(rect());
    // A little air inside the pad's drawn border.
    painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    update();
}

void TextPad::paintEvent(QPaintEvent*) {
    if (m_image.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_image);
}

}  // namespace xj
