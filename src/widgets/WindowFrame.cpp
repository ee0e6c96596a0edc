/*
 * A frameless dialog that draws its own title strip, window background and outline. The strip
 * holds a title label and a close button, and a body widget fills the rest. Pressing and dragging
 * on the title label moves the window through the event filter. The close button plays a sound on
 * hover and closes the dialog when clicked.
 */
#include "widgets/WindowFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "app/SoundPlayer.h"
#include "widgets/ButtonEx.h"
#include "widgets/Look.h"

namespace xj {

WindowFrame::WindowFrame(AppContext& context, const QString& closeButtonName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_context(context) {
    auto* strip = new QWidget(this);
    strip->setFixedHeight(kTitleHeight);

    m_titleBar = new QLabel(strip);
    m_titleBar->setObjectName("lblTitleBar");
    m_titleBar->setFont(look::brushFont(14));
    m_titleBar->setStyleSheet("color: white; background: transparent;");
    m_titleBar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Lets eventFilter receive the label's mouse events for dragging.
    m_titleBar->installEventFilter(this);

    m_closeButton = new ButtonEx(strip);
    m_closeButton->setObjectName(closeButtonName);
    m_closeButton->setToolTip("关闭");
    m_closeButton->setCursor(Qt::PointingHandCursor);
    const QPixmap up = loadPicture(m_context.paths.dataFile("skins/close_up.png"));
    // With no up skin, the close button falls back to a raised drawn button captioned "×" at
    // 21×19.
    if (up.isNull()) {
        // Without its pictures the button still has to read as a close button.
        m_closeButton->setAppearance(1);
        m_closeButton->setCaption("×");
        m_closeButton->setBackColor(look::kAqua);
        m_closeButton->setForeColor(look::kSlate);
        m_closeButton->setHighlightColor(look::kSlate);
        m_closeButton->setFixedSize(21, 19);
    } else {
        // An empty caption keeps ButtonEx's default caption text from being drawn over the skin.
        m_closeButton->setCaption({});
        m_closeButton->setSkinUp(up);
        // A missing hover picture loads as null, so ButtonEx shows the up picture instead.
        m_closeButton->setSkinOver(loadPicture(m_context.paths.dataFile("skins/close_over.png")));
    }
    connect(m_closeButton, &ButtonEx::MouseEnter, this,
            [this] { m_context.sounds->playClick("close.wav"); });
    connect(m_closeButton, &ButtonEx::Click, this, &QDialog::close);

    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(12, 0, 6, 0);
    stripLayout->setSpacing(6);
    stripLayout->addWidget(m_titleBar, 1);
    stripLayout->addWidget(m_closeButton, 0, Qt::AlignVCenter);

    m_body = new QWidget(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);  // room for the outline
    layout->setSpacing(0);
    layout->addWidget(strip);
    // The body takes all height the strip does not use.
    layout->addWidget(m_body, 1);
}

void WindowFrame::setTitle(const QString& title) {
    m_titleBar->setText(title);
    // The label shows the title as given; only the window title is trimmed.
    setWindowTitle(title.trimmed());
}

void WindowFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The mist runs from the strip's bottom to the window's bottom; it is painted over the whole
    // window, and the strip then covers the top.
    QLinearGradient mist(0, kTitleHeight, 0, height());
    mist.setColorAt(0, look::kMistTop);
    mist.setColorAt(1, look::kMistBottom);
    painter.fillRect(rect(), mist);

    QLinearGradient strip(0, 0, 0, kTitleHeight);
    strip.setColorAt(0, look::kTeal.lighter(112));
    strip.setColorAt(1, look::kTeal);
    // One pixel taller than the strip, so no mist line shows between the strip and the body.
    painter.fillRect(QRect(0, 0, width(), kTitleHeight + 1), strip);

    painter.setPen(look::kTeal.darker(120));
    // The outline lies in the one-pixel margin the layout leaves free.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event) {
    // Events for any other object are handled by QDialog as usual.
    if (watched != m_titleBar) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) break;
            m_dragging = true;
            // Global coordinates are used because the label moves with the window and its local
            // coordinates would shift mid-drag.
            m_dragOrigin = mouse->globalPosition().toPoint();
            return true;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Moves only during a drag that began with a left press on the label and while that
            // button is still down.
            if (!m_dragging || !(mouse->buttons() & Qt::LeftButton)) break;
            const QPoint here = mouse->globalPosition().toPoint();
            // The window moves by the pointer's change since the last move, and the origin then
            // becomes the current point.
            move(pos() + (here - m_dragOrigin));
            m_dragOrigin = here;
            return true;
        }
        case QEvent::MouseButtonRelease:
            // Releasing ends the drag, and the release still reaches the label.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) m_dragging = false;
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace xj
