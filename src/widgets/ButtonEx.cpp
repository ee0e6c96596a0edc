/*
 * A push button widget that paints itself either from skin pixmaps or as a flat, raised or sunken
 * drawn frame, with a caption on top. Every setter stores its value and calls redraw, which
 * adjusts the requested state for toggle style and picks the state to draw. For skins, redraw also
 * refits the widget's size and mask, then schedules a repaint. paintEvent then draws the skin or
 * the bevel, and paintCaption always draws last. Mouse and key handlers move the draw state and
 * emit the matching signals, with pointer coordinates converted from pixels to twips.
 */
#include "widgets/ButtonEx.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>

namespace xj {

namespace {

// Pixel-to-twip factor for the default size (1200×360 twips becomes 80×24 pixels) and for every
// emitted mouse coordinate.
constexpr int kTwipsPerPixel = 15;

// A two-pixel bevel: light above and left when raised, dark there when sunken.
void drawEdge(QPainter& painter, const QRect& area, const QPalette& palette, bool raised) {
    const QColor outerLight = raised ? palette.color(QPalette::Light) : palette.color(QPalette::Shadow);
    const QColor outerDark = raised ? palette.color(QPalette::Shadow) : palette.color(QPalette::Light);
    const QColor innerLight = raised ? palette.color(QPalette::Midlight) : palette.color(QPalette::Dark);
    const QColor innerDark = raised ? palette.color(QPalette::Dark) : palette.color(QPalette::Midlight);
    // Each pass draws a one-pixel ring with light top and left lines and dark bottom and right
    // lines, starting from the area shrunk by one pixel at right and bottom.
    QRect r = area.adjusted(0, 0, -1, -1);
    for (auto [light, dark] : {std::pair{outerLight, outerDark}, std::pair{innerLight, innerDark}}) {
        painter.setPen(light);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        // Moves in by one pixel on every side, so the second colour pair forms a ring just inside
        // the first.
        r.adjust(1, 1, -1, -1);
    }
}

}  // namespace

ButtonEx::ButtonEx(QWidget* parent) : QWidget(parent) {
    const QPalette& palette = this->palette();
    m_backColor = palette.color(QPalette::Button);
    m_foreColor = palette.color(QPalette::ButtonText);
    // The highlight starts equal to the text colour, so hovering changes nothing until
    // setHighlightColor is called.
    m_highlightColor = palette.color(QPalette::ButtonText);
    // Mouse tracking delivers mouseMoveEvent with no button held, which the hover state relies on.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(1200 / kTwipsPerPixel, 360 / kTwipsPerPixel);
    // Goes through setCaption so an access key in the initial caption is installed like a later
    // one.
    setCaption(m_caption);
}

// Reports the current size, so layouts keep whatever size the constructor or a skin set.
QSize ButtonEx::sizeHint() const { return size(); }

void ButtonEx::setAppearance(int appearance) {
    m_appearance = appearance;
    redraw(m_drawState);
}

void ButtonEx::setBackColor(const QColor& colour) {
    m_backColor = colour;
    redraw(m_drawState);
}

void ButtonEx::setCaption(const QString& caption) {
    m_caption = caption;
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (!key.isEmpty()) {
        // The shortcut is created once and only has its key replaced by later captions.
        if (!m_accessKey) {
            m_accessKey = new QShortcut(this);
            connect(m_accessKey, &QShortcut::activated, this, [this] {
                // A disabled button ignores its access key.
                if (isEnabled()) emit Click();
            });
        }
        m_accessKey->setKey(key);
    }
    redraw(m_drawState);
}

void ButtonEx::setCaptionOffset(int x, int y) {
    m_captionOffsetX = x;
    m_captionOffsetY = y;
    redraw(m_drawState);
}

void ButtonEx::setForeColor(const QColor& colour) {
    m_foreColor = colour;
    redraw(m_drawState);
}

void ButtonEx::setHighlightColor(const QColor& colour) {
    m_highlightColor = colour;
    redraw(m_drawState);
}

void ButtonEx::setRightToLeft(bool rightToLeft) {
    m_rightToLeft = rightToLeft;
    setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    redraw(m_drawState);
}

void ButtonEx::setTransparentColor(const QColor& colour) {
    m_transparentColor = colour;
    // Cached see-through copies were made for the old colour, so they must be rebuilt.
    m_seeThrough.clear();
    redraw(m_drawState);
}

void ButtonEx::setMouseIcon(const QCursor& cursor) { setCursor(cursor); }

void ButtonEx::setSkinUp(const QPixmap& picture) {
    m_skinUp = picture;
    redraw(m_drawState);
}

void ButtonEx::setSkinOver(const QPixmap& picture) {
    m_skinOver = picture;
    redraw(m_drawState);
}

void ButtonEx::setSkinDown(const QPixmap& picture) {
    m_skinDown = picture;
    redraw(m_drawState);
}

void ButtonEx::setSkinFocus(const QPixmap& picture) {
    m_skinFocus = picture;
    redraw(m_drawState);
}

void ButtonEx::setSkinDisabled(const QPixmap& picture) {
    m_skinDisabled = picture;
    redraw(m_drawState);
}

void ButtonEx::setStyle(int style) {
    m_style = style;
    redraw(m_drawState);
}

void ButtonEx::setValue(int value) {
    m_value = value;
    // The value itself is passed as the state; redraw then recomputes it in toggle style.
    redraw(value);
}

void ButtonEx::setDefault(bool isDefault) {
    m_isDefault = isDefault;
    // The focus look shows while the button is either the default or focused.
    m_showsFocus = isDefault || hasFocus();
    redraw(m_drawState);
}

const QPixmap& ButtonEx::skinFor(int pictureState) const {
    // Indexed by the DrawState numbering (Down 0, Up 1, Over 2, Disabled 3), plus 4 for the focus
    // picture.
    const QPixmap* pictures[] = {&m_skinDown, &m_skinUp, &m_skinOver, &m_skinDisabled, &m_skinFocus};
    const QPixmap& chosen = *pictures[pictureState];
    // Any state without its own picture falls back to the up skin.
    return chosen.isNull() ? m_skinUp : chosen;
}

void ButtonEx::redraw(int state) {
    // Toggle style: Value 0 forces Down; otherwise Over stays Over and every other state becomes
    // Up. For example, pressing a released toggle sets Value to 0 and redraw(Down) stays Down;
    // pressing again sets Value to 1 and redraw(Down) gives Up.
    if (m_style == 1) state = m_value == 0 ? Down : (state == Over ? Over : Up);
    // The caption follows the requested state even when a skinned disabled button draws its
    // Disabled picture.
    m_paintState = state;
    if (skinned()) {
        // Only skinned buttons switch to the Disabled picture; drawn buttons keep the state and
        // grey only the caption.
        m_drawState = isEnabled() ? state : Disabled;
        // Must follow the assignment, because the picture chosen depends on m_drawState.
        applySkinShape();
    } else {
        m_drawState = state;
        // Removes any skin cut-out left after switching from skinned to drawn.
        clearMask();
    }
    update();
}

const QPixmap& ButtonEx::seeThrough(const QPixmap& picture) const {
    // The mask works in whole screen pixels; on a high-density screen the picture's own pixels
    // are finer, and those of the transparent colour along a curved edge would show as a
    // coloured fringe. Drawn without them, the edge stays clean at any scale.
    auto cached = m_seeThrough.find(picture.cacheKey());
    // Keyed by the pixmap's cache key, so each skin is converted once until the transparent colour
    // changes.
    if (cached != m_seeThrough.end()) return *cached;
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb clear = m_transparentColor.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Alpha is forced to opaque before comparing with the opaque transparent colour; every
        // matching pixel becomes fully transparent.
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000u) == clear) line[x] = 0;
    }
    QPixmap drawn = QPixmap::fromImage(image);
    // Keeps the source ratio so the copy covers the same logical area.
    drawn.setDevicePixelRatio(picture.devicePixelRatio());
    return *m_seeThrough.insert(picture.cacheKey(), drawn);
}

void ButtonEx::applySkinShape() {
    // Same picture choice as paintEvent, so the mask matches what is drawn.
    const int pictureState = (m_drawState == Up && m_showsFocus) ? 4 : m_drawState;
    const QPixmap& picture = skinFor(pictureState);
    // Logical size is pixel size over the device pixel ratio: a 42×38 picture at ratio 2 gives
    // 21×19.
    const QSize logical = picture.deviceIndependentSize().toSize();
    // A null picture leaves the size and the old mask as they were.
    if (logical.isEmpty()) return;
    // When this changes the size, resizeEvent follows and redraws in the Up state.
    setFixedSize(logical);
    // The mask is taken at the size the button has on screen, so the see-through pixels are
    // exactly the ones drawn in the transparent colour.
    const QImage image = picture.toImage().scaled(logical, Qt::IgnoreAspectRatio,
                                                  Qt::FastTransformation);
    // Fast scaling never blends neighbouring pixels, so pixels in the transparent colour keep that
    // exact value for the colour match.
    setMask(QBitmap::fromImage(image.createMaskFromColor(m_transparentColor.rgb(),
                                                         Qt::MaskInColor)));
}

void ButtonEx::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (skinned()) {
        const int pictureState = (m_drawState == Up && m_showsFocus) ? 4 : m_drawState;
        // The picture is stretched to the widget rectangle.
        painter.drawPixmap(rect(), seeThrough(skinFor(pictureState)));
    } else {
        paintDrawn(painter);
    }
    paintCaption(painter);
}

void ButtonEx::paintDrawn(QPainter& painter) {
    painter.fillRect(rect(), m_backColor);
    bool focusLook = m_showsFocus;
    const QRect area = rect();
    // A one-pixel black rectangle on the outermost pixels, which the focus look puts outside the
    // bevel.
    auto outerFrame = [&] {
        painter.setPen(Qt::black);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    };
    switch (m_drawState) {
        case Up:
            // Only appearance 1 is raised at rest; any other value, including 2 without SkinUp,
            // stays flat.
            if (m_appearance == 1) {
                if (focusLook) outerFrame();
                drawEdge(painter, focusLook ? area.adjusted(1, 1, -1, -1) : area, palette(), true);
            } else {
                focusLook = false;  // flat at rest: no edge and no focus rectangle
            }
            break;
        // Hovering raises the edge whatever the appearance.
        case Over:
            if (focusLook) outerFrame();
            drawEdge(painter, focusLook ? area.adjusted(1, 1, -1, -1) : area, palette(), true);
            break;
        case Down:
            // Focused and pressed shows a black frame and a dark inner rectangle instead of the
            // sunken bevel.
            if (focusLook) {
                outerFrame();
                painter.setPen(palette().color(QPalette::Dark));
                painter.drawRect(area.adjusted(1, 1, -2, -2));
            } else {
                drawEdge(painter, area, palette(), false);
            }
            break;
    }
    // The dotted focus rectangle sits four pixels inside the edge.
    if (focusLook) {
        QPen dotted(Qt::black, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(area.adjusted(4, 4, -5, -5));
    }
}

void ButtonEx::paintCaption(QPainter& painter) {
    if (m_caption.isEmpty()) return;
    // Uses m_paintState, which redraw sets before any change to Disabled.
    const int state = m_paintState;
    const bool highlighted =
        state == Over || (state == Down && m_lastCrossing != Crossing::Exit);
    // A pressed caption moves one pixel right and down.
    const int shift = state == Down ? 1 : 0;
    QRect box = rect().translated(m_captionOffsetX + shift, m_captionOffsetY + shift);
    // TextShowMnemonic underlines the letter after '&'.
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    painter.setFont(font());
    painter.setLayoutDirection(m_rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if (!isEnabled()) {
        // Embossed: a light copy one pixel down and right under a grey one.
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(box.translated(1, 1), flags, m_caption);
        painter.setPen(palette().color(QPalette::Disabled, QPalette::ButtonText));
    } else {
        painter.setPen(highlighted ? m_highlightColor : m_foreColor);
    }
    painter.drawText(box, flags, m_caption);
}

void ButtonEx::raiseEnter() {
    // enterEvent and mouseMoveEvent both call this, so only the first call after a crossing emits
    // MouseEnter; the same holds for raiseExit.
    if (m_lastCrossing == Crossing::Enter) return;
    m_lastCrossing = Crossing::Enter;
    emit MouseEnter();
}

void ButtonEx::raiseExit() {
    if (m_lastCrossing == Crossing::Exit) return;
    m_lastCrossing = Crossing::Exit;
    emit MouseExit();
}

void ButtonEx::enterEvent(QEnterEvent*) {
    raiseEnter();
    // A skinned disabled button keeps its disabled picture.
    if (m_drawState != Over && m_drawState != Disabled) redraw(Over);
}

void ButtonEx::leaveEvent(QEvent*) {
    raiseExit();
    if (m_drawState != Up) redraw(Up);
}

void ButtonEx::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Bounds are inclusive, so one pixel past the right or bottom edge still counts as inside.
    const bool inside = at.x() >= 0 && at.y() >= 0 && at.x() <= width() && at.y() <= height();
    if (event->buttons() & Qt::LeftButton) {
        // The button keeps the mouse while pressed, so leaving shows here, not as a leave event.
        if (!inside) {
            raiseExit();
            if (m_drawState != Up) redraw(Up);
            return;
        }
        if (m_drawState != Down) redraw(Down);
    } else if (event->buttons() == Qt::NoButton && m_drawState != Over) {
        redraw(Over);
    }
    if (inside) {
        raiseEnter();
        // For example, pixel (10, 4) is sent as (150, 60) twips.
        emit MouseMove(event->buttons(), event->modifiers(), at.x() * kTwipsPerPixel,
                       at.y() * kTwipsPerPixel);
    }
}

void ButtonEx::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // For toggle style the new value depends on the current look: pressing while Down gives 1,
        // any other state gives 0.
        m_value = m_drawState == Down ? 1 : 0;
        redraw(Down);
    }
    const QPoint at = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), at.x() * kTwipsPerPixel,
                   at.y() * kTwipsPerPixel);
}

void ButtonEx::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Released as Up; in toggle style redraw keeps it Down while Value is 0.
    if (event->button() == Qt::LeftButton) redraw(Up);
    emit MouseUp(event->button(), event->modifiers(), at.x() * kTwipsPerPixel,
                 at.y() * kTwipsPerPixel);
    // MouseUp is emitted before Click, and Click only when the release point lies within the
    // button.
    if (event->button() == Qt::LeftButton && rect().contains(at)) emit Click();
}

void ButtonEx::keyPressEvent(QKeyEvent* event) {
    emit KeyDown(event->key(), event->modifiers());
    // KeyPress gets only the first UTF-16 unit of the typed text.
    if (!event->text().isEmpty()) emit KeyPress(event->text().at(0).unicode());
    const int key = event->key();
    // Auto-repeat is ignored, so holding a key clicks once; the click happens on key press and
    // does not change the look.
    if (!event->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter))
        emit Click();
}

void ButtonEx::keyReleaseEvent(QKeyEvent* event) { emit KeyUp(event->key(), event->modifiers()); }

void ButtonEx::focusInEvent(QFocusEvent*) {
    m_showsFocus = true;
    // Disabled is mapped to Up so redraw recomputes it; a skinned button that is still disabled
    // gets Disabled again.
    redraw(m_drawState == Disabled ? Up : m_drawState);
}

void ButtonEx::focusOutEvent(QFocusEvent*) {
    // A default button keeps its focus look after losing focus.
    m_showsFocus = m_isDefault;
    redraw(m_drawState == Disabled ? Up : m_drawState);
}

void ButtonEx::resizeEvent(QResizeEvent*) {
    // Any resize returns the button to Up before Resize is emitted.
    redraw(Up);
    emit Resize();
}

void ButtonEx::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        // On enabling, the Disabled state is cleared first; on disabling, redraw gives a skinned
        // button its Disabled picture.
        if (isEnabled()) m_drawState = Up;
        redraw(m_drawState == Disabled ? Up : m_drawState);
    } else if (event->type() == QEvent::FontChange) {
        // Only the caption uses the font, so a repaint is enough.
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace xj
