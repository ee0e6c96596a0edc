/*
 * A QPushButton that takes its whole look from a style sheet built from the shared palette. It
 * also emits MouseEnter each time the pointer enters it.
 */
#include "widgets/CurtButton.h"

#include <QEnterEvent>

#include "widgets/Look.h"

namespace xj {

namespace {

// Placeholders: %1 text slate, %2 lightened aqua for the gradient top and hover, %3 aqua, %4 teal
// edge, %5 darkened teal for hover, focus and pressed edges, %6 coral pressed fill.
QString buttonSheet() {
    const QColor aquaLight = look::kAqua.lighter(118);
    const QColor tealDark = look::kTeal.darker(125);
    return QString(
               "QPushButton { color: %1; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
               "stop:0 %2, stop:1 %3); border: 1px solid %4; border-radius: 7px; "
               "padding: 4px 20px; min-height: 22px; min-width: 64px; }"
               "QPushButton:hover { background: %2; border-color: %5; }"
               // A click also focuses the button, so the pressed look keeps the focus edge
               // and only shifts the caption by a pixel.
               "QPushButton:focus { border: 2px solid %5; padding: 3px 19px; }"
               "QPushButton:pressed { background: %6; border: 2px solid %5; "
               "padding: 4px 18px 2px 20px; }"
               "QPushButton:disabled { color: #7A8590; background: #E3E8EA; "
               "border-color: #B8C2C6; }")
        .arg(look::kSlate.name(), aquaLight.name(), look::kAqua.name(), look::kTeal.name(),
             tealDark.name(), look::kCoral.name());
}

}  // namespace

CurtButton::CurtButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFont(look::sansFont(10.5));
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(false);
    setStyleSheet(buttonSheet());
}

void CurtButton::enterEvent(QEnterEvent* event) {
    // The base handling runs before the signal so the hover state is set when listeners react.
    QPushButton::enterEvent(event);
    emit MouseEnter();
}

}  // namespace xj
