/*
 * Drives the main window under Qt Test inside a WindowTestBed with the clock fixed at 2004-01-01
 * 09:08:07, scripted message boxes and a sound player that records file names. init builds a fresh
 * bed and keeps raw pointers into it. cleanup checks that the scripted dialogs are settled,
 * listing any unexpected ones, then destroys the window before the bed it refers to. Most cases
 * construct the window, call load(), and act through children found by objectName and emitted
 * Click signals. Modal windows opened by a click are handled by zero-delay timers queued before
 * the click; these run once the modal's own event loop spins.
 */
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "TestItems.h"
#include "WindowTestBed.h"
#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "app/TextPad.h"
#include "catalogue/TestLauncher.h"
#include "widgets/ButtonEx.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace xj;

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_bed = std::make_unique<testing::WindowTestBed>(QDateTime(QDate(2004, 1, 1), QTime(9, 8, 7)));
        m_program = &m_bed->program;
        m_dialogs = &m_bed->dialogs;
        m_sounds = &m_bed->sounds;
        m_context = &m_bed->context;
    }

    void cleanup() {
        // m_afterSettings may capture a finished case's locals by reference, so it is cleared
        // first.
        m_afterSettings = nullptr;
        QVERIFY2(m_dialogs->settled(), qPrintable(m_dialogs->unexpected.join(" | ")));
        // The window holds a reference to the bed's context, so it must go before the bed.
        m_window.reset();
        m_bed.reset();
    }

    void loadReadsTheProfileAndFillsTheTestList() {
        m_context->store->saveProfile({"小明", "男", "城市", "1990-12-31"});
        load();

        const CurrentUser& user = m_context->state.currentUser;
        QCOMPARE(user.userName, "小明");
        QCOMPARE(user.household, "城市");
        // A birth date of 1990-12-31 and the fixed 2004 clock give 14, because only calendar years
        // count.
        QCOMPARE(user.age, 14);
        QCOMPARE(label("lblDate"), "2004年1月1日 星期四");
        QCOMPARE(label("lblTime"), "09:08:07");

        auto* list = m_window->findChild<QTreeWidget*>("ListView2");
        QVERIFY(list);
        // The all-tests row comes first with key AA*, followed by the catalogue rows; each row
        // text is indented by four spaces and its test id is kept under Qt::UserRole.
        QCOMPARE(list->topLevelItemCount(), 37);
        QCOMPARE(list->topLevelItem(0)->text(0), "    <<所有测验项目>>");
        QCOMPARE(list->topLevelItem(0)->data(0, Qt::UserRole).toString(), "AA*");
        QCOMPARE(list->topLevelItem(1)->text(0), "    威廉斯创造性倾向量表");
        QCOMPARE(list->topLevelItem(1)->data(0, Qt::UserRole).toString(), "test101");
        QVERIFY(m_window->musicOn());  // an empty sound folder is no fault
    }

    void withoutProfileTheNameIsEmpty() {
        load();
        QVERIFY(m_context->state.currentUser.userName.empty());
    }

    void emptyCatalogueTableStopsTheLoadWithAMessage() {
        // With the catalogue table emptied, load stops after one message naming the table, leaving
        // the list empty and music off.
        m_context->store->database().exec("DELETE FROM testname");
        m_dialogs->answer(Dialogs::Button::Ok);
        load();
        QCOMPARE(m_dialogs->shown.size(), 1);
        QVERIFY(m_dialogs->shown[0].text.contains("testname"));
        QCOMPARE(m_window->findChild<QTreeWidget*>("ListView2")->topLevelItemCount(), 0);
        QVERIFY(!m_window->musicOn());
    }

    void missingMusicFolderIsReportedAtLoad() {
        // A removed sound folder is reported, unlike an empty one; value(0) yields an empty
        // message when no box was shown, so the check fails instead of reading past the list.
        std::filesystem::remove_all(m_program->dir() / "sound");
        m_dialogs->answer(Dialogs::Button::Ok);
        load();
        QVERIFY(m_dialogs->shown.value(0).text.contains("sound"));
    }

    void musicSwitchFlipsItsTooltipAndClicks() {
        load();
        auto* toggle = m_window->findChild<QLabel*>("Image1");
        QCOMPARE(toggle->toolTip(), "关闭音乐");
        // The tooltip offers the opposite of the current state, and each click plays click1.wav.
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!m_window->musicOn());
        QCOMPARE(toggle->toolTip(), "开启音乐");
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(m_window->musicOn());
        QCOMPARE(toggle->toolTip(), "关闭音乐");
        QCOMPARE(m_sounds->played, QStringList({"click1.wav", "click1.wav"}));
    }

    void layoutsPlaceTheControls_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QPoint>("menu0");
        QTest::addColumn<QPoint>("category1");
        QTest::addColumn<QPoint>("label11");
        QTest::addColumn<QRect>("pad");
        QTest::addColumn<QPoint>("close");
        QTest::addColumn<QPoint>("clock");
        // Each row gives a screen size, the window size expected for it, and sample control
        // positions; the 1280×720 row shows that width alone does not choose the 1024×768 layout.
        QTest::newRow("wide") << QSize(1280, 1024) << QSize(1024, 768) << QPoint(186, 160) << QPoint(88, 280)
                              << QPoint(756, 240) << QRect(256, 224, 483, 367) << QPoint(990, 12)
                              << QPoint(942, 746);
        QTest::newRow("narrow") << QSize(800, 600) << QSize(800, 600) << QPoint(154, 104) << QPoint(34, 243)
                                << QPoint(612, 174) << QRect(170, 168, 433, 333) << QPoint(772, 8)
                                << QPoint(726, 582);
        // Wide enough but too short for the wide window: the narrow one fits.
        QTest::newRow("short") << QSize(1280, 720) << QSize(800, 600) << QPoint(154, 104) << QPoint(34, 243)
                                << QPoint(612, 174) << QRect(170, 168, 433, 333) << QPoint(772, 8)
                                << QPoint(726, 582);
    }

    void layoutsPlaceTheControls() {
        QFETCH(QSize, screen);
        QFETCH(QSize, windowSize);
        QFETCH(QPoint, menu0);
        QFETCH(QPoint, category1);
        QFETCH(QPoint, label11);
        QFETCH(QRect, pad);
        QFETCH(QPoint, close);
        QFETCH(QPoint, clock);
        m_window = std::make_unique<MainWindow>(*m_context);
        // Passing a given screen size makes the result independent of the machine's real screen.
        m_window->ArrangeLayout(true, screen);
        QCOMPARE(m_window->size(), windowSize);
        QCOMPARE(child("cmdMenu_0")->pos(), menu0);
        QCOMPARE(child("ButtonEx1_1")->pos(), category1);
        QCOMPARE(child("lblTest_11")->pos(), label11);
        QCOMPARE(child("TextPad")->geometry(), pad);
        QCOMPARE(child("cmdClose")->pos(), close);
        QCOMPARE(child("lblTime")->pos(), clock);
        // The narrow menu buttons touch: each starts where the one before ends.
        for (int k = 1; k < 6 && screen.width() < 1024; ++k) {
            // This runs only while the screen is narrower than 1024, which here is the narrow row
            // alone.
            QWidget* before = child(QString("cmdMenu_%1").arg(k - 1));
            QWidget* button = child(QString("cmdMenu_%1").arg(k));
            QCOMPARE(button->y(), before->y());
            // Allows one pixel either way between the previous button's right edge and this
            // button's left edge.
            QVERIFY(qAbs(button->x() - (before->x() + before->width())) <= 1);
        }
    }

    void padShowsOnlyTheLastTextAndWrapsWithinItself() {
        load();
        TextPad* pad = m_window->pad();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Polls until the pad reports its background captured; every image below is compared with
        // this bare one.
        QTRY_VERIFY(pad->captured());
        const QImage bare = pad->image().toImage();
        pad->RestorePadBackground();
        pad->DrawPadText("第二段文字");
        const QImage secondAlone = pad->image().toImage();
        pad->RestorePadBackground();
        pad->DrawPadText("第一段比较长的文字，写满整整一行还要多一些。");
        // Restoring after the long text must leave no trace: drawing the second text again must
        // reproduce the image it gave on its own.
        pad->RestorePadBackground();
        pad->DrawPadText("第二段文字");
        QCOMPARE(pad->image().toImage(), secondAlone);
        QVERIFY(secondAlone != bare);

        // A text far longer than the pad wraps down to its bottom and no further.
        pad->RestorePadBackground();
        pad->DrawPadText(QString("心理健康是成长的基础。").repeated(200));
        // The backing image keeps the pad's size in device-independent pixels, so the overflowing
        // text did not enlarge it.
        QCOMPARE(pad->image().deviceIndependentSize().toSize(), pad->size());
        const QImage full = pad->image().toImage();
        // Converts the row 20 logical pixels above the bottom into image pixels; e.g. a 333-high
        // pad at ratio 2 gives row (333 − 20) × 2 = 626.
        const int bottomRow = int((pad->height() - 20) * full.devicePixelRatio());
        bool inkNearBottom = false;
        // Any pixel on that row that differs from the bare background counts as ink, showing the
        // wrapped text reached near the bottom.
        for (int x = 0; x < full.width(); ++x)
            inkNearBottom |= full.pixelColor(x, bottomRow) != bare.pixelColor(x, bottomRow);
        QVERIFY(inkNearBottom);
    }

    void exitAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("quits");
        QTest::newRow("yes") << int(Dialogs::Button::Yes) << 1;
        QTest::newRow("no") << int(Dialogs::Button::No) << 0;
    }

    void exitAsksFirst() {
        QFETCH(int, answer);
        QFETCH(int, quits);
        load();
        QSignalSpy quit(m_window.get(), &MainWindow::quitRequested);
        // The answer is queued before the click. Only Yes emits quitRequested, and the window
        // stays visible either way.
        m_dialogs->answer(Dialogs::Button(answer));
        emit static_cast<ButtonEx*>(child("cmdMenu_5"))->Click();
        QCOMPARE(quit.count(), quits);
        const auto& box = m_dialogs->shown.last();
        QCOMPARE(box.text, "确定要退出系统吗？（y/n）");
        QCOMPARE(box.icon, Dialogs::Icon::Question);
        QCOMPARE(box.buttons, int(Dialogs::Button::Yes) | int(Dialogs::Button::No));
        QCOMPARE(box.defaultButton, Dialogs::Button::No);
        QVERIFY(m_window->isVisible());
    }

    void choosingACategoryReplacesTheLabels() {
        m_context->store->saveProfile({"小明", "男", "城市", "2008-01-01"});
        load();
        // With a profile present, category 3 fills all twelve test labels; category 4 fills two
        // and leaves lblTest_2 disabled.
        emit static_cast<ButtonEx*>(child("ButtonEx1_3"))->Click();
        QCOMPARE(visibleLabels(), 12);
        QCOMPARE(label("lblTest_0"), "社会适应能力自测");
        QCOMPARE(label("lblTest_11"), "人际关系综合诊断");
        emit static_cast<ButtonEx*>(child("ButtonEx1_4"))->Click();
        QCOMPARE(visibleLabels(), 2);
        QCOMPARE(label("lblTest_1"), "恋爱态度自测");
        QVERIFY(!child("lblTest_2")->isEnabled());
        // The selection frame Shape2 sits 2 pixels up and to the left of the chosen category
        // button, and the pad shows that category's stored text.
        QCOMPARE(child("Shape2")->pos(), child("ButtonEx1_4")->pos() - QPoint(2, 2));
        QVERIFY(child("Shape2")->isVisible());
        QCOMPARE(m_window->pad()->text().toStdString(), m_context->store->categoryText(4).value());
        // Each category click plays click1.wav once.
        QCOMPARE(m_sounds->played.count("click1.wav"), 2);
    }

    void hoveringALabelReactsOncePerEntry() {
        m_context->store->saveProfile({"小明", "男", "城市", "2008-01-01"});
        load();
        emit static_cast<ButtonEx*>(child("ButtonEx1_1"))->Click();
        m_sounds->played.clear();
        QWidget* first = child("lblTest_0");
        QWidget* second = child("lblTest_1");
        // Moving inside a label, or onto it while it is already current, plays nothing; only a
        // change of label does, so first, second and back to first give three sounds.
        for (QWidget* label : {first, first, first, second, first}) {
            QTest::mouseMove(label, QPoint(5, 5));
            QTest::mouseMove(label, QPoint(9, 7));
        }
        QCOMPARE(m_sounds->played, QStringList({"menu2.wav", "menu2.wav", "menu2.wav"}));
        // The last label entered is index 0, so the hover frame Shape1 sits on it and the pad
        // shows its description.
        QCOMPARE(m_window->hoverIndex(), 0);
        QCOMPARE(child("Shape1")->pos(), first->pos());
        QCOMPARE(m_window->pad()->text().toStdString(),
                 m_context->store->testDescription("考试焦虑综合诊断").value());
    }

    void openingATestSetsTheRunningTest_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("window");
        QTest::newRow("matrices") << "瑞文智力测试量表" << "test102" << 72 << "test102";
        // The temperament test opens the window whose objectName is test209, and it needs its
        // items filled in the store first.
        QTest::newRow("temperament") << "气质类型自测" << "test306" << 60 << "test209";
        QTest::newRow("unknown") << "没有这个测验" << "" << 0 << "";
    }

    void openingATestSetsTheRunningTest() {
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(int, items);
        QFETCH(QString, window);
        QString opened;
        // Queued before OpenTestByName, so it runs inside the test window's modal loop, records
        // that window's objectName and closes it; for an unknown name no modal opens and opened
        // stays empty.
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        if (window == "test209") {
            testing::fillItems(*m_context->store, id.toStdString());
            m_dialogs->answer(Dialogs::Button::Yes);  // leave the unanswered test
        }
        QWidget owner;
        OpenTestByName(*m_context, &owner, name);
        QCOMPARE(QString::fromStdString(m_context->state.currentTestName), name);
        QCOMPARE(QString::fromStdString(m_context->state.currentTestId), id);
        QCOMPARE(int(m_context->state.itemCount), items);
        QCOMPARE(opened, window);
    }

    // Without a profile, a category click first asks for one in the settings window.
    void profileGate_data() {
        QTest::addColumn<bool>("saveProfile");
        QTest::newRow("saved") << true;
        QTest::newRow("closed") << false;
    }

    void profileGate() {
        QFETCH(bool, saveProfile);
        load();
        // The pad image is taken before the click so the closed case can show that the gate drew
        // nothing.
        QTRY_VERIFY(m_window->pad()->captured());
        const QImage padBefore = m_window->pad()->image().toImage();
        answerSettings(saveProfile);
        emit static_cast<ButtonEx*>(child("ButtonEx1_3"))->Click();
        // Exactly one settings window appears per click.
        QCOMPARE(m_settingsSeen, 1);
        if (saveProfile) {
            QCOMPARE(m_context->state.currentUser.userName, "小红");
            QCOMPARE(visibleLabels(), 12);
            // Saving at the gate writes the profile to the store, and the category then opens with
            // all twelve labels.
            QVERIFY(m_context->store->loadProfile());
        } else {
            QVERIFY(m_context->state.currentUser.userName.empty());
            QCOMPARE(visibleLabels(), 0);
            QVERIFY(!child("Shape2")->isVisible());
            QCOMPARE(m_window->pad()->image().toImage(), padBefore);
        }
    }

    void aProfileSavedAtTheGateStartsTheTest() {
        m_context->store->saveProfile({"小明", "男", "城市", "2008-01-01"});
        load();
        emit static_cast<ButtonEx*>(child("ButtonEx1_0"))->Click();
        m_context->state.currentUser.userName.clear();  // as if the profile were still missing
        answerSettings(true);
        QString opened;
        // This is read by answerSettings' timer when the form is filled, so it is set before the
        // click and catches the test window that opens once the profile is applied.
        m_afterSettings = [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        };
        QWidget* label = child("lblTest_1");
        // Clicking a test label with no user name opens the settings first; after the save, the
        // same click goes on to open test102.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_settingsSeen, 1);
        QCOMPARE(opened, "test102");
        QCOMPARE(QString::fromStdString(m_context->state.currentTestId), "test102");
    }

private:
    // Answers the next settings window once its first-run step has run: saves a profile, or
    // closes it with its "×".
    void answerSettings(bool save) {
        // The count is reset on each call, so a case sees only this window's visits.
        m_settingsSeen = 0;
        // The single shot runs once the settings dialog's modal loop is spinning.
        QTimer::singleShot(0, this, [this, save] {
            QWidget* settings = QApplication::activeModalWidget();
            QVERIFY(settings && settings->objectName() == "sysSet");
            ++m_settingsSeen;
            // QTRY_VERIFY keeps the event loop running while it polls, so the dialog can finish
            // its first-run step.
            QTRY_VERIFY(settings->findChild<QWidget*>("lblTimer")->isVisible());
            if (!save) {
                // Emitting Click on cmdColse closes the form unsaved.
                emit settings->findChild<ButtonEx*>("cmdColse")->Click();
                return;
            }
            settings->findChild<QLineEdit*>("txtUserName")->setText("小红");
            settings->findChild<QComboBox*>("comb1")->setCurrentIndex(1);
            settings->findChild<QComboBox*>("comb2")->setCurrentIndex(0);
            settings->findChild<QDateEdit*>("DTPicker1")->setDate(QDate(1995, 5, 6));
            // The follow-up is queued before cmdApp is clicked, because that click may open a
            // modal test window and not return until it closes.
            if (m_afterSettings) QTimer::singleShot(0, this, m_afterSettings);
            settings->findChild<QPushButton*>("cmdApp")->click();
        });
    }

    QWidget* child(const QString& name) {
        auto* widget = m_window->findChild<QWidget*>(name);
        // A missing child aborts the whole run with its name, rather than leaving a null to
        // dereference later.
        if (!widget) qFatal("no child %s", qPrintable(name));
        return widget;
    }
    int visibleLabels() {
        int count = 0;
        // Counts the shown labels among lblTest_0 … lblTest_11; isVisible is true only while the
        // label and its window are both shown.
        for (int i = 0; i < 12; ++i) count += child(QString("lblTest_%1").arg(i))->isVisible();
        return count;
    }
    void load() {
        m_window = std::make_unique<MainWindow>(*m_context);
        m_window->load();
    }
    QString label(const char* name) { return m_window->findChild<QLabel*>(name)->text(); }

    std::unique_ptr<testing::WindowTestBed> m_bed;
    testing::TempProgram* m_program = nullptr;
    testing::ScriptedDialogs* m_dialogs = nullptr;
    testing::RecordingSoundPlayer* m_sounds = nullptr;
    AppContext* m_context = nullptr;
    // Declared after m_bed, so it is destroyed first even if cleanup does not reset it.
    std::unique_ptr<MainWindow> m_window;
    int m_settingsSeen = 0;
    std::function<void()> m_afterSettings;
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
