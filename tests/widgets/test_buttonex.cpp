/*
 * Qt Test cases for ButtonEx covering its defaults, skin-driven size and mask, pointer enter and
 * exit signals, draw states for press, toggle and disabled, and key handling. Each slot builds its
 * own button or window. Pointer crossings are sent as raw events through the enter and leave
 * helpers, while presses and keys go through QTest. QTEST_MAIN runs the slots, and the _data slot
 * supplies one row per run of its partner.
 */
#include <QSignalSpy>
#include <QTest>

#include "widgets/ButtonEx.h"

using xj::ButtonEx;

namespace {

// A 40 x 20 skin: pure blue outside a rounded body, so its corners are see-through.
QPixmap skin(const QColor& body) {
    // The blue border is 4 image pixels wide, or 2 logical pixels. The body covers image pixels
    // 4–75 across and 4–35 down.
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    for (int y = 4; y < 36; ++y)
        for (int x = 4; x < 76; ++x) image.setPixelColor(x, y, body);
    QPixmap picture = QPixmap::fromImage(image);
    // A ratio of 2 gives the 80 × 40 image a logical size of 40 × 20.
    picture.setDevicePixelRatio(2.0);
    return picture;
}

void enter(QWidget* widget) {
    // Builds the enter event by hand, with local, window and global positions, and delivers it
    // synchronously.
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(widget, &event);
}

void leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class ButtonExTest : public QObject {
    Q_OBJECT

private slots:
    void newButtonHasItsDefaults() {
        ButtonEx button;
        // At 15 twips per pixel, 1200 × 360 twips is 80 × 24 pixels.
        QCOMPARE(button.size(), QSize(80, 24));  // 1200 x 360 twips
        QCOMPARE(button.caption(), "ButtonEx1");
        QCOMPARE(button.appearance(), 2);
        QCOMPARE(button.transparentColor(), QColor(0, 0, 255));
        QCOMPARE(button.value(), 1);
    }

    void skinSetsTheSizeAndTransparentPixelsAreNotTheButton() {
        QWidget window;
        window.resize(200, 100);
        auto* button = new ButtonEx(&window);
        button->move(10, 10);
        button->setSkinUp(skin(Qt::white));
        window.show();
        QCOMPARE(button->size(), QSize(40, 20));
        // The blue corner lies outside the mask, and the middle of the body is inside it.
        QVERIFY(!button->mask().contains(QPoint(0, 0)));
        QVERIFY(button->mask().contains(QPoint(20, 10)));
        // A click on a see-through corner reaches the window, not the button.
        QCOMPARE(window.childAt(10, 10), nullptr);
        QCOMPARE(window.childAt(30, 20), button);
        QSignalSpy clicks(button, &ButtonEx::Click);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(clicks.count(), 1);
    }

    void pointerCrossingsAreReportedOncePerEntryAndExit() {
        ButtonEx button;
        button.show();
        QSignalSpy entered(&button, &ButtonEx::MouseEnter);
        QSignalSpy exited(&button, &ButtonEx::MouseExit);
        enter(&button);
        // Moves while already inside must not raise MouseEnter again.
        for (int x = 1; x < 20; x += 3) QTest::mouseMove(&button, QPoint(x, 5));
        QCOMPARE(entered.count(), 1);
        QCOMPARE(button.drawState(), int(ButtonEx::Over));
        leave(&button);
        // A second Leave with the pointer already out must not raise MouseExit again.
        leave(&button);
        QCOMPARE(exited.count(), 1);
        QCOMPARE(button.drawState(), int(ButtonEx::Up));
        // Entering again after leaving counts as a new entry.
        enter(&button);
        QCOMPARE(entered.count(), 2);
    }

    void pressedStateFollowsTheLeftButton() {
        ButtonEx button;
        button.show();
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(button.drawState(), int(ButtonEx::Down));
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(button.drawState(), int(ButtonEx::Up));
    }

    void accessKeyAndDoubledAmpersand_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("altOClicks");
        // A single ampersand makes O the access key; a doubled one is a literal ampersand, so
        // Alt+O must do nothing.
        QTest::newRow("&Open") << "&Open" << true;
        QTest::newRow("A&&B") << "A&&B" << false;
    }

    void accessKeyAndDoubledAmpersand() {
        QFETCH(QString, caption);
        QFETCH(bool, altOClicks);
        QWidget window;
        auto* button = new ButtonEx(&window);
        button->setCaption(caption);
        // Focus sits on another button, so Alt+O has to reach the captioned button through the
        // window.
        auto* other = new ButtonEx(&window);  // focus elsewhere: the key works from the window
        other->move(0, 30);
        window.show();
        window.activateWindow();
        // The key is only delivered once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QSignalSpy clicks(button, &ButtonEx::Click);
        QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(clicks.count(), altOClicks ? 1 : 0);
    }

    void spaceAndEnterPressAFocusedButton() {
        ButtonEx button;
        button.show();
        QSignalSpy clicks(&button, &ButtonEx::Click);
        QSignalSpy keys(&button, &ButtonEx::KeyDown);
        QTest::keyClick(&button, Qt::Key_Space);
        QTest::keyClick(&button, Qt::Key_Return);
        QTest::keyClick(&button, Qt::Key_A);
        // Space and Return each click, but A does not; KeyDown fires for all three keys.
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(keys.count(), 3);
    }

    void toggleButtonFlipsItsValueAndStaysIn() {
        ButtonEx button;
        // Style 1 toggles: each click flips value, starting from 1, and the button stays drawn
        // Down while value is 0.
        button.setStyle(1);
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(button.value(), 0);
        QCOMPARE(button.drawState(), int(ButtonEx::Down));
        enter(&button);
        QCOMPARE(button.drawState(), int(ButtonEx::Down));  // pushed in while hovered too
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(button.value(), 1);
        QCOMPARE(button.drawState(), int(ButtonEx::Up));
    }

    void disabledSkinnedButtonShowsItsDisabledPicture() {
        ButtonEx button;
        // An empty caption means the sampled pixel shows the skin alone.
        button.setCaption({});
        button.setSkinUp(skin(Qt::white));
        button.setSkinDisabled(skin(Qt::gray));
        button.show();
        button.setEnabled(false);
        QCOMPARE(button.drawState(), int(ButtonEx::Disabled));
        // Point (20,10) lies in the body, so it must show the gray of the disabled skin.
        QCOMPARE(button.grab().toImage().pixelColor(20, 10), QColor(Qt::gray));
        button.setEnabled(true);
        QCOMPARE(button.drawState(), int(ButtonEx::Up));
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ButtonExTest)
#include "test_buttonex.moc"
