#pragma once

#include <QPixmap>
#include <QWidget>

namespace xj {

// The description pad: text written straight onto a copy of the main window's background, so it
// reads like writing on the picture. Writing a text is always RestorePadBackground, then
// DrawPadText; the second text therefore replaces the first.
class TextPad : public QWidget {
    Q_OBJECT
public:
    explicit TextPad(QWidget* parent = nullptr);

    // Takes the pad's clean background from the window's picture at the pad's place. Done once,
    // at the window's first paint; later calls keep the first capture.
    void CapturePadBackground(const QPixmap& windowPicture);
    bool captured() const { return !m_background.isNull(); }

    void RestorePadBackground();
    // Word-wrapped from the top left; whatever falls below the bottom edge is cut off.
    void DrawPadText(const QString& text);

    void setTextColour(const QColor& colour) { m_textColour = colour; }
    // What the pad shows now, for tests and screenshots.
    const QPixmap& image() const { return m_image; }
    // The text drawn since the last restore, empty when the pad is bare.
    const QString& text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;  // PadBackground
    QPixmap m_image;       // the pad's persistent picture
    QColor m_textColour;
    QString m_text;
};

}  // namespace xj
