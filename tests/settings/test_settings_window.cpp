/*
 * Drives SettingsWindow through its named actions, buttons and child widgets, all found by object
 * name, and checks the page shown, the window's visibility and result, the messages recorded by
 * the scripted dialogs, the sounds recorded by the player and what the store and AppContext hold
 * afterwards. init builds a fresh WindowTestBed with a fixed clock, plus a shown window, for every
 * test, and cleanup checks that the scripted dialogs are settled before tearing both down. A test
 * that expects a message box queues its answer with m_dialogs->answer before the click that shows
 * it. The private helpers wrap the lookups so each test reads as the user's steps.
 */
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "WindowTestBed.h"
#include "app/AppContext.h"
#include "settings/SettingsWindow.h"
#include "store/PasswordHash.h"
#include "widgets/ButtonEx.h"

using namespace xj;
using Icon = Dialogs::Icon;

class SettingsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The fixed clock keeps ages reproducible: a birth in 2008 gives 2024 − 2008 = 16.
        m_bed = std::make_unique<testing::WindowTestBed>(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        m_program = &m_bed->program;
        m_dialogs = &m_bed->dialogs;
        m_sounds = &m_bed->sounds;
        m_context = &m_bed->context;
        // As start-up leaves it: the stored hash of the empty password.
        m_context->state.currentUser.queryPassword = m_context->store->queryPasswordHash();
        m_window = std::make_unique<SettingsWindow>(*m_context);
        m_window->show();
    }

    void cleanup() {
        // Fails the test, listing the unexpected entries, if the scripted dialogs are not settled.
        // The window was built from the context inside m_bed, so it is reset before the bed.
        QVERIFY2(m_dialogs->settled(), qPrintable(m_dialogs->unexpected.join(" | ")));
        m_window.reset();
        m_bed.reset();
    }

    // --- the window as a whole ---------------------------------------------------------------

    void opensOnTheExplanationAndMenuCommandsBringTheirPages_data() {
        // Each row pairs a menu action's object name with the object name of the stacked page it
        // should bring up.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("page");
        QTest::newRow("profile") << "UserInfoSet"
                                 << "FrameUserInfo";
        QTest::newRow("password") << "PassSet"
                                  << "FramePassSet";
        QTest::newRow("wipe") << "DBinit"
                              << "FrameDBinit";
        QTest::newRow("transfer") << "DataInOut"
                                  << "FrameDBinout";
    }
    void opensOnTheExplanationAndMenuCommandsBringTheirPages() {
        QFETCH(QString, command);
        QFETCH(QString, page);
        // The window opens on the explanation page, and showExplanation returns to it after any
        // other page.
        QCOMPARE(currentPage(), "FrameS");
        action(command)->trigger();
        QCOMPARE(currentPage(), page);
        // A menu command plays ok.wav exactly once.
        QCOMPARE(m_sounds->played, QStringList{"ok.wav"});
        m_window->showExplanation();
        QCOMPARE(currentPage(), "FrameS");
    }

    void prefaceCommandAsksTheOwner() {
        // The preface command only emits prefaceRequested; the settings window stays open.
        QSignalSpy asked(m_window.get(), &SettingsWindow::prefaceRequested);
        QCOMPARE(action("xuyan")->text(), " 序言");
        action("xuyan")->trigger();
        QCOMPARE(asked.size(), 1);
        QVERIFY(m_window->isVisible());
    }

    void closeButtonSoundsOnHoverAndCloses() {
        auto* close = m_window->findChild<ButtonEx*>("cmdColse");
        QVERIFY(close);
        // Emits MouseEnter directly rather than moving a real pointer, so the hover sound is
        // checked on its own.
        emit close->MouseEnter();
        QCOMPARE(m_sounds->played, QStringList{"close.wav"});
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!m_window->isVisible());
        // Closing with this button counts as a rejection, not an acceptance.
        QCOMPARE(m_window->result(), int(QDialog::Rejected));
    }

    // With the window at (100, 100), the pointer moves +30,+12 and then +25,+40 from the press.
    // The window ends at (125, 140), so it follows the total offset from the press rather than the
    // sum of the steps. A move after release no longer drags it.
    void draggingTheTitleMovesTheWindowByThePointersTravel() {
        auto* title = m_window->findChild<QLabel*>("lblTitleBar");
        m_window->move(100, 100);
        const QPoint start = title->mapToGlobal(QPoint(20, 10));
        send(title, QEvent::MouseButtonPress, start, Qt::LeftButton);
        send(title, QEvent::MouseMove, start + QPoint(30, 12), Qt::LeftButton);
        send(title, QEvent::MouseMove, start + QPoint(25, 40), Qt::LeftButton);
        send(title, QEvent::MouseButtonRelease, start + QPoint(25, 40), Qt::NoButton);
        QCOMPARE(m_window->pos(), QPoint(125, 140));
        send(title, QEvent::MouseMove, start + QPoint(90, 90), Qt::NoButton);
        QCOMPARE(m_window->pos(), QPoint(125, 140));
    }

    // --- profile ----------------------------------------------------------------------------

    void savingStoresTheProfileAsTypedAndCloses() {
        // Index 1 in both combos gives "女" and "农村". The name's surrounding spaces are stored and
        // copied to the current user unchanged. The age label has a leading space and reads 2024 −
        // 2008 = 16.
        openProfile();
        fillProfile(" 小明 ", 1, 1, QDate(2008, 3, 15));
        QCOMPARE(label("lblAge"), " 16岁");
        // Queues the Ok that the success message box needs before the click shows it.
        m_dialogs->answer(Dialogs::Button::Ok);
        button("cmdApp")->click();

        // The success message has no icon, the window closes and ok.wav is played.
        QCOMPARE(shownTexts(), QStringList{"数据保存成功！"});
        QCOMPARE(m_dialogs->shown[0].icon, Icon::None);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_sounds->played, QStringList{"ok.wav"});
        const auto stored = m_context->store->loadProfile();
        QVERIFY(stored);
        QCOMPARE(stored->name, " 小明 ");
        QCOMPARE(stored->sex, "女");
        QCOMPARE(stored->household, "农村");
        QCOMPARE(stored->birthDate, "2008-03-15");
        const CurrentUser& user = m_context->state.currentUser;
        QCOMPARE(user.userName, " 小明 ");
        QCOMPARE(user.birthDate, "2008-03-15");
        QCOMPARE(user.age, 16);
    }

    // A name of only spaces is refused even though spaces around a real name are kept. Focus
    // returns to the name box and nothing is stored.
    void nameOfSpacesIsRefused() {
        openProfile();
        fillProfile("   ", 0, 0, QDate(2008, 3, 15));
        m_dialogs->answer(Dialogs::Button::Ok);
        button("cmdApp")->click();
        QCOMPARE(shownTexts(), QStringList{"请输入您的姓名！"});
        QCOMPARE(m_dialogs->shown[0].icon, Icon::None);
        QCOMPARE(m_window->focusWidget(), edit("txtUserName"));
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_context->store->loadProfile());
    }

    void missingChoiceTakesTheFocusWithoutAMessage_data() {
        QTest::addColumn<int>("sex");
        QTest::addColumn<int>("household");
        QTest::addColumn<QString>("focused");
        // Index −1 leaves a combo without a choice. The window then gives that combo the focus and
        // shows no message.
        QTest::newRow("no sex") << -1 << 0 << "comb1";
        QTest::newRow("no household") << 0 << -1 << "comb2";
    }
    void missingChoiceTakesTheFocusWithoutAMessage() {
        QFETCH(int, sex);
        QFETCH(int, household);
        QFETCH(QString, focused);
        openProfile();
        fillProfile("小明", sex, household, QDate(2008, 3, 15));
        button("cmdApp")->click();
        QVERIFY(m_dialogs->shown.isEmpty());
        QCOMPARE(m_window->focusWidget()->objectName(), focused);
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_context->store->loadProfile());
    }

    void birthDateMustGiveAnAgeOfSix_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<bool>("accepted");
        // Age is today's year minus the birth year and must be at least 6. The rows give 5, 1 and
        // 0, which are refused, and 2016 − 2010 = 6, which is accepted although the birthday falls
        // a day short of six full years.
        QTest::newRow("five") << QDate(2015, 12, 31) << QDate(2010, 1, 1) << false;
        QTest::newRow("last 31 December is one")
            << QDate(2011, 1, 1) << QDate(2010, 12, 31) << false;
        QTest::newRow("born this year") << QDate(2010, 12, 31) << QDate(2010, 1, 1) << false;
        QTest::newRow("six, by the calendar year only")
            << QDate(2016, 1, 1) << QDate(2010, 12, 31) << true;
    }
    void birthDateMustGiveAnAgeOfSix() {
        QFETCH(QDate, today);
        QFETCH(QDate, birth);
        QFETCH(bool, accepted);
        // Replaces the context's clock for this row only.
        m_context->now = [today] { return QDateTime(today, QTime(12, 0)); };
        // Cleared first so a refusal can be seen by the name staying empty.
        m_context->state.currentUser.userName = "";
        openProfile();
        fillProfile("小红", 1, 0, birth);
        m_dialogs->answer(Dialogs::Button::Ok);
        button("cmdApp")->click();

        if (accepted) {
            QCOMPARE(shownTexts(), QStringList{"数据保存成功！"});
            QCOMPARE(m_context->state.currentUser.age, today.year() - birth.year());
            QVERIFY(m_context->store->loadProfile());
            return;
        }
        QCOMPARE(shownTexts(), QStringList{"出生日期不符，请认真输入！"});
        // This refusal uses the Information icon, unlike the Critical icon of the input-length and
        // password errors.
        QCOMPARE(m_dialogs->shown[0].icon, Icon::Information);
        QVERIFY(m_window->isVisible());
        QVERIFY(m_context->state.currentUser.userName.empty());
        QVERIFY(!m_context->store->loadProfile());
    }

    // The profile page is filled from the current user, and the name box takes the focus.
    void profilePageShowsTheCurrentUser() {
        CurrentUser& user = m_context->state.currentUser;
        user.userName = "李华";
        user.sex = "女";
        user.household = "城市";
        user.birthDate = "2009-07-20";
        user.age = 15;
        openProfile();
        QCOMPARE(edit("txtUserName")->text(), "李华");
        QCOMPARE(m_window->focusWidget(), edit("txtUserName"));
        QCOMPARE(combo("comb1")->currentText(), "女");
        QCOMPARE(combo("comb2")->currentText(), "城市");
        QCOMPARE(picker()->date(), QDate(2009, 7, 20));
        QCOMPARE(label("lblAge"), "15岁");  // no sign place when taken from the profile

        // Changing the date recalculates the label, with its leading space: 2024 − 2000 = 24.
        picker()->setDate(QDate(2000, 5, 5));
        QCOMPARE(label("lblAge"), " 24岁");
    }

    void profilePageWithoutANameLeavesTheRestAlone() {
        // The picker's range and default date are checked before any page is opened, and opening
        // the profile without a current name leaves the date and both combos untouched.
        QCOMPARE(picker()->minimumDate(), QDate(1950, 1, 1));
        QCOMPARE(picker()->maximumDate(), QDate(2010, 12, 31));
        QCOMPARE(picker()->date(), QDate(1980, 1, 1));
        openProfile();
        QCOMPARE(edit("txtUserName")->text(), "");
        QCOMPARE(combo("comb1")->currentIndex(), -1);
        QCOMPARE(combo("comb2")->currentIndex(), -1);
        QCOMPARE(picker()->date(), QDate(1980, 1, 1));
        QCOMPARE(label("lblAge"), "22岁");
    }

    void databaseFailureWhileSavingKeepsTheWindowOpen() {
        // Dropping the table makes the save fail. The error text names the table and offers only
        // Ok, the current user is unchanged and the typed name stays in its box.
        m_context->store->database().exec("DROP TABLE userinfo");
        openProfile();
        fillProfile("小明", 0, 0, QDate(2008, 3, 15));
        m_dialogs->answer(Dialogs::Button::Ok);
        button("cmdApp")->click();
        QCOMPARE(m_dialogs->shown.size(), 1);
        QVERIFY2(m_dialogs->shown[0].text.contains("userinfo"),
                 qPrintable(m_dialogs->shown[0].text));
        QCOMPARE(m_dialogs->shown[0].buttons, int(Dialogs::Button::Ok));
        QVERIFY(m_window->isVisible());
        QVERIFY(m_context->state.currentUser.userName.empty());
        QCOMPARE(edit("txtUserName")->text(), "小明");  // nothing typed is lost
    }

    // --- input length -----------------------------------------------------------------------

    void overlongEntryIsCutBackAndSelected_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        // The limits are 5 for the name and 16 for the new password and its confirmation. The
        // old-password box is checked for having no limit.
        QTest::addColumn<int>("limit");  // 0: none
        QTest::newRow("name") << "UserInfoSet"
                              << "txtUserName"
                              << "司马小明同学" << 5;
        QTest::newRow("new password") << "PassSet"
                                      << "txtnewpass"
                                      << "abcdefghijklmnopq" << 16;
        QTest::newRow("confirmation") << "PassSet"
                                      << "txtconfirm"
                                      << "0123456789ABCDEFG" << 16;
        QTest::newRow("old password") << "PassSet"
                                      << "txtoldpass"
                                      << "0123456789ABCDEFGHIJ" << 0;
    }
    void overlongEntryIsCutBackAndSelected() {
        QFETCH(QString, page);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(int, limit);
        action(page)->trigger();
        QLineEdit* entry = edit(box);
        // Typing exactly the limit shows nothing. The next character brings a Critical message,
        // cuts the text back to the limit and selects it with the focus kept: "司马小明同学" ends as
        // "司马小明同".
        if (limit) {
            typeInto(entry, typed.left(limit));
            QVERIFY(m_dialogs->shown.isEmpty());
            m_dialogs->answer(Dialogs::Button::Ok);
            // Only the one extra character is typed, so a single message is expected.
            typeInto(entry, typed.mid(limit, 1));
            QCOMPARE(shownTexts(),
                     QStringList{QString("此项输入不能超过%1个字符，请重新输入！").arg(limit)});
            QCOMPARE(m_dialogs->shown[0].icon, Icon::Critical);
            QCOMPARE(entry->text(), typed.left(limit));
            QCOMPARE(entry->selectedText(), typed.left(limit));
            QCOMPARE(m_window->focusWidget(), entry);
        } else {
            typeInto(entry, typed);
            QVERIFY(m_dialogs->shown.isEmpty());
            QCOMPARE(entry->text(), typed);
        }
    }

    // --- password ---------------------------------------------------------------------------

    void passwordPageStartsEmpty() {
        // Reopening the password page clears what was typed and focuses the old password, which is
        // masked.
        action("PassSet")->trigger();
        edit("txtoldpass")->setText("x");
        edit("txtnewpass")->setText("y");
        action("PassSet")->trigger();
        QCOMPARE(edit("txtoldpass")->text(), "");
        QCOMPARE(edit("txtnewpass")->text(), "");
        QCOMPARE(m_window->focusWidget(), edit("txtoldpass"));
        QCOMPARE(edit("txtoldpass")->echoMode(), QLineEdit::Password);
    }

    // Checks run in a fixed order. A mismatch between the new password and its confirmation is
    // reported under the title "提示" even when the old password is also wrong, and it clears both
    // new boxes and focuses the first. Only once they match is the wrong old password reported,
    // with its text selected. The stored hash never changes.
    void mismatchIsReportedBeforeAWrongOldPassword() {
        const std::string stored = m_context->store->queryPasswordHash();
        action("PassSet")->trigger();
        fillPasswords("wrong", "abc", "abd");
        m_dialogs->answer(Dialogs::Button::Ok);
        button("cmdSetPass")->click();
        QCOMPARE(shownTexts(), QStringList{"新密码和确认密码输入不相同！请重新输入。"});
        QCOMPARE(m_dialogs->shown[0].title, "提示");
        QCOMPARE(m_dialogs->shown[0].icon, Icon::Critical);
        QCOMPARE(edit("txtnewpass")->text(), "");
        QCOMPARE(edit("txtconfirm")->text(), "");
        QCOMPARE(m_window->focusWidget(), edit("txtnewpass"));

        fillPasswords("wrong", "abc", "abc");
        m_dialogs->answer(Dialogs::Button::Ok);
        button("cmdSetPass")->click();
        QCOMPARE(shownTexts().last(), "旧密码输入错误！");
        QCOMPARE(m_dialogs->shown.last().icon, Icon::Critical);
        QCOMPARE(edit("txtoldpass")->selectedText(), "wrong");
        QCOMPARE(m_window->focusWidget(), edit("txtoldpass"));
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_context->store->queryPasswordHash(), stored);
        // Three ok.wav sounds are recorded across opening the page and the two attempts.
        QCOMPARE(m_sounds->played, QStringList({"ok.wav", "ok.wav", "ok.wav"}));
    }

    void passwordChangeStoresOnlyAHash_data() {
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        // The first row goes from no password to one and the second from one back to none.
        QTest::newRow("first password") << ""
                                        << "Ab12345";
        QTest::newRow("back to none") << "旧密码"
                                      << "";
    }
    void passwordChangeStoresOnlyAHash() {
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        // The store and the current user both hold the old password's hash. queryPassOk is set so
        // its reset on success can be seen.
        const std::string oldHash = hashQueryPassword(oldPassword.toStdString());
        m_context->store->setQueryPasswordHash(oldHash);
        m_context->state.currentUser.queryPassword = oldHash;
        m_context->state.queryPassOk = true;

        action("PassSet")->trigger();
        fillPasswords(oldPassword, newPassword, newPassword);
        m_dialogs->answer(Dialogs::Button::Ok);
        button("cmdSetPass")->click();

        QCOMPARE(shownTexts(), QStringList{"密码修改成功！请牢记密码。"});
        QCOMPARE(m_dialogs->shown[0].icon, Icon::Information);
        QVERIFY(!m_window->isVisible());
        // A successful change clears queryPassOk and closes the window.
        QVERIFY(!m_context->state.queryPassOk);
        const std::string stored = m_context->store->queryPasswordHash();
        // The stored value is neither the new password nor the password with "☆" appended, yet it
        // verifies against the new password and not against one with an extra character.
        QVERIFY(stored != newPassword.toStdString());
        QVERIFY(stored != newPassword.toStdString() + "☆");
        QCOMPARE(m_context->state.currentUser.queryPassword, stored);
        QVERIFY(verifyQueryPassword(stored, newPassword.toStdString()));
        QVERIFY(!verifyQueryPassword(stored, (newPassword + "x").toStdString()));
    }

    void databaseFailureWhileChangingThePasswordKeepsTheWindowOpen() {
        const std::string before = m_context->state.currentUser.queryPassword;
        // With the password row deleted the change fails. The message names the pwd table, the
        // window stays open and the current user's hash stays as it was.
        m_context->store->database().exec("DELETE FROM pwd");
        action("PassSet")->trigger();
        fillPasswords("", "neu", "neu");
        m_dialogs->answer(Dialogs::Button::Ok);
        button("cmdSetPass")->click();
        QCOMPARE(m_dialogs->shown.size(), 1);
        QVERIFY2(m_dialogs->shown[0].text.contains("pwd"), qPrintable(m_dialogs->shown[0].text));
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_context->state.currentUser.queryPassword, before);
    }

    // --- first run --------------------------------------------------------------------------

    void firstRunSaveClosesSilently() {
        // In first-run mode a save shows no message and closes the window as accepted, and both
        // the store and the current user get the name.
        enterFirstRun();
        fillProfile("新同学", 0, 1, QDate(2009, 9, 1));
        button("cmdApp")->click();
        QVERIFY(m_dialogs->shown.isEmpty());
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_window->result(), int(QDialog::Accepted));
        QCOMPARE(m_context->store->loadProfile()->name, "新同学");
        QCOMPARE(m_context->state.currentUser.userName, "新同学");
    }

    // Closing during first run stores nothing and leaves the current user's name empty.
    void firstRunCloseLeavesTheNameEmpty() {
        enterFirstRun();
        fillProfile("新同学", 0, 1, QDate(2009, 9, 1));
        QTest::mouseClick(m_window->findChild<ButtonEx*>("cmdColse"), Qt::LeftButton);
        QVERIFY(!m_window->isVisible());
        QVERIFY(m_context->state.currentUser.userName.empty());
        QVERIFY(!m_context->store->loadProfile());
    }

private:
    // Puts the window into first-run mode and checks its state. The notice label starts hidden and
    // is waited for with QTRY_VERIFY because it appears only after the event loop runs. The
    // profile page is shown, every menu action is hidden and Timer1 is stopped. The recorded
    // sounds are cleared so callers compare only their own.
    void enterFirstRun() {
        auto* notice = m_window->findChild<QLabel*>("lblTimer");
        QVERIFY(!notice->isVisible());
        m_window->startFirstRun();
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->text(),
                 "    初次测试,请先输入您正确的基本身份信息，以保证测试结果的正确性。");
        QCOMPARE(button("cmdApp")->text(), "确  定");
        QCOMPARE(currentPage(), "FrameUserInfo");
        for (const char* name : {"UserInfoSet", "PassSet", "DBinit", "DataInOut", "xuyan"})
            QVERIFY2(!action(name)->isVisible(), name);
        QCOMPARE(m_sounds->played, QStringList{"ok.wav"});
        QVERIFY(!m_window->findChild<QTimer*>("Timer1")->isActive());
        m_sounds->played.clear();
    }

    // Opens the profile page, checks the page and its single ok.wav, then clears the sounds so
    // callers compare only what follows.
    void openProfile() {
        action("UserInfoSet")->trigger();
        QCOMPARE(currentPage(), "FrameUserInfo");
        QCOMPARE(m_sounds->played, QStringList{"ok.wav"});
        m_sounds->played.clear();
    }

    // Sets the widgets directly. A combo index of −1 clears that choice.
    void fillProfile(const QString& name, int sex, int household, const QDate& birth) {
        edit("txtUserName")->setText(name);
        combo("comb1")->setCurrentIndex(sex);
        combo("comb2")->setCurrentIndex(household);
        picker()->setDate(birth);
    }

    void fillPasswords(const QString& old, const QString& fresh, const QString& confirm) {
        edit("txtoldpass")->setText(old);
        edit("txtnewpass")->setText(fresh);
        edit("txtconfirm")->setText(confirm);
    }

    // Types text key by key, including characters QTest::keyClicks cannot send.
    static void typeInto(QLineEdit* box, const QString& text) {
        // Each character is sent as text with Qt::Key_unknown, so characters without a key code,
        // such as Chinese ones, still reach the box one by one.
        for (QChar character : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }

    static void send(QWidget* target, QEvent::Type type, QPoint global, Qt::MouseButton button) {
        // A release reports no held buttons. A move reports no triggering button, only the held
        // ones. The local position is mapped from the same global point the window reads.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, target->mapFromGlobal(global), global,
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // Texts of every message shown so far, in the order they appeared.
    QStringList shownTexts() const {
        QStringList texts;
        for (const auto& message : m_dialogs->shown) texts.append(message.text);
        return texts;
    }
    QString currentPage() const {
        // Takes the first QStackedWidget found under the window and names its current page.
        return m_window->findChild<QStackedWidget*>()->currentWidget()->objectName();
    }
    QAction* action(const QString& name) const {
        auto* found = m_window->findChild<QAction*>(name);
        // Stops the whole run at once on an unknown action name instead of returning null.
        if (!found) qFatal("no action %s", qPrintable(name));
        return found;
    }
    // These lookups return null when nothing has that name. label dereferences its result without
    // a check.
    QLineEdit* edit(const QString& name) const { return m_window->findChild<QLineEdit*>(name); }
    QComboBox* combo(const QString& name) const { return m_window->findChild<QComboBox*>(name); }
    QDateEdit* picker() const { return m_window->findChild<QDateEdit*>("DTPicker1"); }
    QPushButton* button(const QString& name) const {
        return m_window->findChild<QPushButton*>(name);
    }
    QString label(const QString& name) const { return m_window->findChild<QLabel*>(name)->text(); }

    // m_bed owns the program, dialogs, sounds and context. The raw pointers below point into it
    // and are valid only between init and cleanup.
    std::unique_ptr<testing::WindowTestBed> m_bed;
    testing::TempProgram* m_program = nullptr;
    testing::ScriptedDialogs* m_dialogs = nullptr;
    testing::RecordingSoundPlayer* m_sounds = nullptr;
    AppContext* m_context = nullptr;
    std::unique_ptr<SettingsWindow> m_window;
};

QTEST_MAIN(SettingsWindowTest)
#include "test_settings_window.moc"
