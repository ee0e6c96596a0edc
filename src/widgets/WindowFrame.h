#pragma once

#include <QDialog>
#include <QPoint>

class QLabel;

namespace xj {

struct AppContext;
class ButtonEx;

// The common frame of the program's secondary windows: no system title bar, a teal strip
// across the top with the title label lblTitleBar (drag it to move the window) and a small
// close button at its right, and a light body below for the window's own controls. The close
// button gives the hover sound and closes the window (a rejected dialog).
class WindowFrame : public QDialog {
    Q_OBJECT
public:
    // closeButtonName is the close button's objectName, which differs between windows.
    WindowFrame(AppContext& context, const QString& closeButtonName, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QLabel* titleBar() const { return m_titleBar; }
    ButtonEx* closeButton() const { return m_closeButton; }
    // Where the window's own controls go; it has no layout until the window gives it one.
    QWidget* body() const { return m_body; }

    static constexpr int kTitleHeight = 30;

protected:
    AppContext& m_context;

    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_titleBar;
    ButtonEx* m_closeButton;
    QWidget* m_body;
    QPoint m_dragOrigin;  // global pointer position at the last step of a title drag
    bool m_dragging = false;
};

}  // namespace xj
