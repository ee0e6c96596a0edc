#pragma once

#include <QPushButton>

namespace xj {

// The push button of the secondary windows: a rounded aqua button with a teal edge that turns
// coral while pressed. It tells its window when the pointer moves onto it, so the window can
// give the hover sound. It never acts as a dialog's default button on its own: Enter in a text
// box must not fire whichever button happens to come first.
class CurtButton : public QPushButton {
    Q_OBJECT
public:
    explicit CurtButton(const QString& caption, QWidget* parent = nullptr);

signals:
    void MouseEnter();

protected:
    void enterEvent(QEnterEvent* event) override;
};

}  // namespace xj
