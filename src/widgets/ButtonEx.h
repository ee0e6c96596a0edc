#pragma once

#include <QColor>
#include <QCursor>
#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <optional>

class QShortcut;

namespace xj {

// The program's push button: drawn from skin pictures for its normal, hovered, pressed, focused
// and disabled states (the transparent colour of a skin lets the window show through and is not
// part of the button), or without skins drawn flat or raised. It tells its container when the
// pointer enters and leaves, once per crossing, and can act as a toggle button.
class ButtonEx : public QWidget {
    Q_OBJECT
public:
    enum DrawState { Down = 0, Up = 1, Over = 2, Disabled = 3 };

    explicit ButtonEx(QWidget* parent = nullptr);

    // 1: raised at rest; 2: skinned when SkinUp is set; otherwise (or 2 without SkinUp) flat.
    int appearance() const { return m_appearance; }
    void setAppearance(int appearance);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);
    QString caption() const { return m_caption; }
    // "&x" underlines x and makes Alt+x click the button; "&&" stands for one "&".
    void setCaption(const QString& caption);
    void setCaptionOffset(int x, int y);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& colour);
    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor& colour);
    void setRightToLeft(bool rightToLeft);
    QColor transparentColor() const { return m_transparentColor; }
    void setTransparentColor(const QColor& colour);
    void setMouseIcon(const QCursor& cursor);

    void setSkinUp(const QPixmap& picture);
    void setSkinOver(const QPixmap& picture);
    void setSkinDown(const QPixmap& picture);
    void setSkinFocus(const QPixmap& picture);
    void setSkinDisabled(const QPixmap& picture);

    // 0: push button; 1: toggle button, pushed in while Value is 0.
    int style() const { return m_style; }
    void setStyle(int style);
    int value() const { return m_value; }
    // Redraws in the state numbered by the value (0 down, 1 up, 2 over).
    void setValue(int value);
    // The container's indication that this is its default button.
    void setDefault(bool isDefault);

    int drawState() const { return m_drawState; }
    QSize sizeHint() const override;

signals:
    void Click();
    void KeyDown(int key, Qt::KeyboardModifiers shift);
    void KeyPress(int character);
    void KeyUp(int key, Qt::KeyboardModifiers shift);
    // Coordinates in twips.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseEnter();
    void MouseExit();
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Resize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Crossing { None, Enter, Exit };

    void redraw(int state);
    bool skinned() const { return m_appearance == 2 && !m_skinUp.isNull(); }
    const QPixmap& skinFor(int pictureState) const;
    void applySkinShape();
    const QPixmap& seeThrough(const QPixmap& picture) const;
    void raiseEnter();
    void raiseExit();
    void paintDrawn(QPainter& painter);
    void paintCaption(QPainter& painter);

    int m_appearance = 2;
    QColor m_backColor;
    QString m_caption = "ButtonEx1";
    int m_captionOffsetX = 0;
    int m_captionOffsetY = 0;
    QColor m_foreColor;
    QColor m_highlightColor;
    bool m_rightToLeft = false;
    QColor m_transparentColor{0, 0, 255};
    QPixmap m_skinUp, m_skinOver, m_skinDown, m_skinFocus, m_skinDisabled;
    int m_style = 0;
    int m_value = 1;

    int m_drawState = Up;
    int m_paintState = Up;  // the state the caption is drawn for
    bool m_showsFocus = false;
    bool m_isDefault = false;
    Crossing m_lastCrossing = Crossing::None;
    QShortcut* m_accessKey = nullptr;
    mutable QHash<qint64, QPixmap> m_seeThrough;  // skins drawn without their transparent colour
};

}  // namespace xj
