/*
 * Drives the Qt QuestionnaireWindow end to end with QTest key and mouse events on a WindowTestBed,
 * which supplies a temporary program, scripted dialogs, a recording sound player and the
 * AppContext the window is built on. open() fills a test's items into the store and sets the
 * context's current test before building and showing the window. Dialog answers are queued on
 * ScriptedDialogs before the action that raises the box, and cleanup() fails the test unless the
 * script is settled, listing unexpected boxes. Shown results are compared with JieGuoZDF run on
 * the window's own answers.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "TestItems.h"
#include "WindowTestBed.h"
#include "app/AppContext.h"
#include "catalogue/Catalogue.h"
#include "catalogue/TestLauncher.h"
#include "questionnaire/QuestionnaireWindow.h"
#include "questionnaire/Scoring.h"
#include "widgets/ButtonEx.h"

using namespace xj;

class QuestionnaireWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // A fixed clock, so the saved row's timestamp can be compared with a known string.
        m_bed = std::make_unique<testing::WindowTestBed>(QDateTime(QDate(2024, 6, 1), QTime(10, 20, 30)));
        m_program = &m_bed->program;
        m_dialogs = &m_bed->dialogs;
        m_sounds = &m_bed->sounds;
        m_context = &m_bed->context;
        // The user's sex is set here; the profile-test rows overwrite it.
        m_context->state.currentUser = {"小明", "男", "城市", 15, "2009-01-01", {}};
    }

    void cleanup() {
        QVERIFY2(m_dialogs->settled(), qPrintable(m_dialogs->unexpected.join(" | ")));
        // The window is destroyed before the bed so it never outlives the context it was built
        // from.
        m_window.reset();
        m_bed.reset();
    }

    void aShortQuestionnaireEndToEnd() {
        open("test408");
        QVERIFY(child("picBBB")->isVisible());
        QCOMPARE(text(), QString::fromStdString(m_context->store->testTexts("test408")->instructions));
        // The result button starts disabled until the run enables it.
        QVERIFY(!m_window->findChild<QPushButton*>("cmdResult")->isEnabled());

        // Keys work behind the instructions too: 1 answers item 1 and moves on.
        QTest::keyClick(m_window.get(), Qt::Key_1);
        // The key answered item 1 and moved on while the instructions panel was still up.
        QCOMPARE(m_window->run().currentItem(), 2);
        click("cmdBegin");
        QVERIFY(!child("picBBB")->isVisible());
        QCOMPARE(frameCaption(), "第2题 （共8题）");
        QCOMPARE(option(1)->text(), "A、A甲2");

        // Clicking the fourth option label answers item 2 and advances to item 3.
        QTest::mouseClick(child("lblOption_4"), Qt::LeftButton);  // item 2 → D
        QCOMPARE(m_window->run().currentItem(), 3);
        QTest::keyClick(m_window.get(), Qt::Key_PageUp);
        QVERIFY(radio(4)->isChecked());
        // A keypad digit counts like the top-row digit: it replaces item 2's answer and moves on
        // to item 3, which the loop below relies on.
        QTest::keyClick(m_window.get(), Qt::Key_2, Qt::KeypadModifier);  // change it to B
        QCOMPARE(m_window->run().answer(2), 2);

        // Items 3, 4, 6, 7, 8; item 5 stays open.
        for (int item : {3, 4}) {
            QCOMPARE(m_window->run().currentItem(), item);
            QTest::keyClick(m_window.get(), Qt::Key_3);
        }
        // PageDown leaves item 5 unanswered and moves to item 6.
        QTest::keyClick(m_window.get(), Qt::Key_PageDown);
        for (int item = 6; item <= 7; ++item) QTest::keyClick(m_window.get(), Qt::Key_1);
        // Queued for the gap message raised when the last item is answered with item 5 open.
        m_dialogs->answer(Dialogs::Button::Ok);
        QTest::keyClick(m_window.get(), Qt::Key_4);  // the last item, with item 5 open
        QCOMPARE(m_dialogs->shown.last().text,
                 "指导提示：\n\n前面还有些题目没有做，按“漏题定位”按钮可定位到最前的一个未做题目。");
        QCOMPARE(m_dialogs->shown.last().icon, Dialogs::Icon::Question);

        // Locate jumps to item 5, which shows no checked radio button.
        click("cmdLocate");
        QCOMPARE(m_window->run().currentItem(), 5);
        QCOMPARE(frameCaption(), "第5题 （共8题）");
        for (int n = 1; n <= 4; ++n) QVERIFY(!radio(n)->isChecked());
        QTest::keyClick(m_window.get(), Qt::Key_2);
        QTest::keyClick(m_window.get(), Qt::Key_End);
        m_dialogs->shown.clear();
        // End goes to item 8; this first PageDown enables the result with no box, and the second
        // one below shows the all-done message.
        QTest::keyClick(m_window.get(), Qt::Key_PageDown);  // every item answered: no message
        QVERIFY(m_dialogs->shown.isEmpty());
        QVERIFY(m_window->findChild<QPushButton*>("cmdResult")->isEnabled());
        m_dialogs->answer(Dialogs::Button::Ok);
        QTest::keyClick(m_window.get(), Qt::Key_PageDown);
        QCOMPARE(m_dialogs->shown.last().text,
                 "指导提示：\n\n所有题目已做完，按“查看结果”按钮查看测试结果。");

        // Closing before the result is seen asks; No keeps the window.
        m_dialogs->answer(Dialogs::Button::No);
        // The close button's Click signal is emitted directly; the queued No keeps the window
        // open.
        emit m_window->closeButton()->Click();
        QVERIFY(m_dialogs->shown.last().text.startsWith("退出提示：\n\n"));
        QVERIFY(m_window->isVisible());

        click("cmdResult");
        // Scored with an empty context; CRLF becomes LF because QTextBrowser's plain text uses LF.
        const ScoringResult expected = JieGuoZDF("test408", m_window->run().answers(), {});
        const QString resultText = QString::fromStdString(expected.text).replace("\r\n", "\n");
        QCOMPARE(text(), resultText);
        // The result view hides the begin button; the other buttons swap the text and cmdJieGuo
        // brings the result back.
        QVERIFY(child("frameJieGuo")->isVisible());
        QVERIFY(!child("cmdBegin")->isVisible());
        click("cmdPinFenBiaoZhun");
        QVERIFY(text() != resultText);
        click("cmdXunLianZhiDao");
        QCOMPARE(text(), QString::fromStdString(m_context->store->testTexts("test408")->guidance));
        click("cmdJieGuo");
        QCOMPARE(text(), resultText);

        // No to the unsaved-result reminder keeps the window.
        m_dialogs->answer(Dialogs::Button::No);
        click("cmdClose");
        QCOMPARE(m_dialogs->shown.last().text,
                 "保存提醒：\n\n您还没有保存您此次的测试结果。是否确定不保存结果而直接退出（y/n）？");
        QVERIFY(m_window->isVisible());

        m_dialogs->answer(Dialogs::Button::Ok);
        // The first save reports success and a second only says it is already saved, leaving a
        // single row holding the score string and the fixed clock time.
        click("cmdSaveJieGuo");
        QCOMPARE(m_dialogs->shown.last().text, "结果保存成功！");
        QCOMPARE(m_dialogs->shown.last().icon, Dialogs::Icon::Information);
        m_dialogs->answer(Dialogs::Button::Ok);
        click("cmdSaveJieGuo");
        QCOMPARE(m_dialogs->shown.last().text, "结果已保存。");
        auto rows = m_context->store->listResults("test408");
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].resultText, *expected.scoreString);
        QCOMPARE(rows[0].savedAt, "2024-06-01 10:20:30");
        QCOMPARE(rows[0].name, "小明");

        const int boxes = m_dialogs->shown.size();
        // After saving, closing raises no box and hides the window.
        click("cmdClose");  // saved: no question
        QCOMPARE(m_dialogs->shown.size(), boxes);
        QVERIFY(!m_window->isVisible());
        // Feedback sounds are recorded; more than ten plays of the sound are expected over this
        // session.
        QVERIFY(m_sounds->played.count("ok.wav") > 10);
    }

    void closingRightAfterOpeningAsks() {
        open("test408");
        // Yes is queued, so the window closes; the box's default button is No.
        m_dialogs->answer(Dialogs::Button::Yes);
        emit m_window->closeButton()->Click();
        QCOMPARE(m_dialogs->shown.last().text,
                 "退出答题？\n\n您还未答完所有测试题。是否确定真要退出此次测验（y/n）？");
        QCOMPARE(m_dialogs->shown.last().defaultButton, Dialogs::Button::No);
        QVERIFY(!m_window->isVisible());
    }

    void secondLinesShowOnlyInTheStudyTest() {
        open("test206");
        // The extra label exists only for test206 and changes with the current item.
        QVERIFY(child("lblTest206")->isVisibleTo(m_window.get()));
        QCOMPARE(label("lblTest206"), "说明1");
        QTest::keyClick(m_window.get(), Qt::Key_1);
        QCOMPARE(label("lblTest206"), "说明2");
        QVERIFY(child("Option1_2")->isVisibleTo(m_window.get()));
        QVERIFY(!child("Option1_3")->isVisibleTo(m_window.get()));
        // test206 shows two options, so key 3 is ignored and item 2 stays current.
        QTest::keyClick(m_window.get(), Qt::Key_3);  // a two-option test ignores 3
        QCOMPARE(m_window->run().currentItem(), 2);

        // One window at a time: the old one goes before the next open().
        m_window.reset();
        open("test408");
        QVERIFY(!child("lblTest206")->isVisibleTo(m_window.get()));
    }

    void perItemOptionsAndFixedCaptions() {
        open("test304");
        // test304 reads its captions from each item's row in the filled table.
        for (int n = 1; n <= 5; ++n) QCOMPARE(option(n)->text(), QString("%1甲1").arg(QChar('A' + n - 1)));
        m_window.reset();
        open("test605");
        QCOMPARE(option(3)->text(), " 不好说    ");
        // test605 uses a fixed set; key 3 answers item 1 with option 3.
        QTest::keyClick(m_window.get(), Qt::Key_3);
        QCOMPARE(m_window->run().answer(1), 3);
    }

    void aTestWithoutItemsSaysSoAndDoesNotOpen() {
        // Dropping test412's table leaves it without items, so opening it by name raises a box
        // naming the test; the current test id is still set.
        m_context->store->database().exec("DROP TABLE IF EXISTS test412");
        m_dialogs->answer(Dialogs::Button::Ok);
        QWidget owner;
        OpenTestByName(*m_context, &owner, "人际关系综合诊断");
        QVERIFY(m_dialogs->shown.last().text.contains("人际关系综合诊断"));
        QCOMPARE(QString::fromStdString(m_context->state.currentTestId), "test412");
    }

    void profileTestsHandTheirScoresOver_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("window");
        // Field count of the handed-over text split on '#'; 0 means the text must be empty.
        QTest::addColumn<int>("fields");  // of the handed-over score text
        QTest::newRow("career values") << "test701" << "男" << "frm701" << 13;
        QTest::newRow("stability") << "test605" << "女" << "frm605" << 11;
        QTest::newRow("16PF") << "test301" << "男" << "frm301" << 35;
        // Without a known sex the 16PF cannot be converted: a message, and no old text goes on.
        QTest::newRow("16PF, no sex") << "test301" << "" << "frm301" << 0;
    }

    void profileTestsHandTheirScoresOver() {
        QFETCH(QString, id);
        QFETCH(QString, sex);
        QFETCH(QString, window);
        QFETCH(int, fields);
        m_context->state.currentUser.sex = sex.toStdString();
        // Earlier result text; the no-sex row expects it emptied rather than passed on.
        m_context->state.resultText = "12#3#4#2#3#0#0#0#0#0#0";  // left from an earlier result
        open(id.toStdString());
        QString opened;
        // Runs once the event loop spins inside the modal profile window opened by the result
        // button, records its object name and closes it so click() returns.
        QTimer::singleShot(0, this, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        for (int i = 0; i < m_window->run().itemCount(); ++i)
            QTest::keyClick(m_window.get(), Qt::Key_1);
        click("cmdBegin");
        // The no-sex row gets Ok for the error box; the other rows except test701 get Yes for the
        // reminder on closing.
        if (fields == 0)
            m_dialogs->answer(Dialogs::Button::Ok);
        else if (id != "test701")
            m_dialogs->answer(Dialogs::Button::Yes);  // the unsaved-result reminder on closing
        click("cmdResult");
        QCOMPARE(opened, window);
        const QString handed = QString::fromStdString(m_context->state.resultText);
        // An empty text counts as 0 fields, since splitting it would give one part.
        QCOMPARE(handed.isEmpty() ? 0 : handed.split('#').size(), fields);
        // test301 is checked only by field count here.
        if (id != "test301") {
            const auto expected = JieGuoZDF(id.toStdString(), m_window->run().answers(), {});
            QCOMPARE(m_context->state.resultText, *expected.scoreString);
        }
        if (fields == 0) {
            QCOMPARE(m_dialogs->shown.last().text, "用户信息错误，终止计分。");
            QCOMPARE(m_dialogs->shown.last().title, "提示");
            QCOMPARE(m_dialogs->shown.last().icon, Dialogs::Icon::Critical);
        }
        // The window closes and does not ask for the saved result to be shown.
        QVERIFY(!m_context->state.showSavedResult);
        QVERIFY(!m_window->isVisible());
    }

private:
    void open(const std::string& id) {
        // The entry must exist in the catalogue; its item count is narrowed to 16 bits for the
        // context.
        const CatalogueEntry* entry = findTestById(id);
        testing::fillItems(*m_context->store, id);
        m_context->state.currentTestId = id;
        m_context->state.currentTestName = std::string(entry->name);
        m_context->state.itemCount = static_cast<std::int16_t>(entry->itemCount);
        m_window = std::make_unique<QuestionnaireWindow>(*m_context);
        // Waiting for exposure lets key events reach the window.
        QVERIFY(m_window->loadError().isEmpty());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // A wrong name aborts the whole run through qFatal rather than failing one test.
    QWidget* child(const char* name) {
        auto* widget = m_window->findChild<QWidget*>(name);
        if (!widget) qFatal("no child %s", name);
        return widget;
    }
    void click(const char* name) { m_window->findChild<QPushButton*>(name)->click(); }
    QString text() { return m_window->findChild<QTextBrowser*>("RichTextBox1")->toPlainText(); }
    QString label(const char* name) { return m_window->findChild<QLabel*>(name)->text(); }
    QLabel* option(int n) {
        return m_window->findChild<QLabel*>(QString("lblOption_%1").arg(n));
    }
    QRadioButton* radio(int n) {
        return m_window->findChild<QRadioButton*>(QString("Option1_%1").arg(n));
    }
    QString frameCaption() { return m_window->findChild<QGroupBox*>("Frame1")->title(); }

    // The raw pointers below borrow members of m_bed and are valid from init() until cleanup().
    std::unique_ptr<testing::WindowTestBed> m_bed;
    testing::TempProgram* m_program = nullptr;
    testing::ScriptedDialogs* m_dialogs = nullptr;
    testing::RecordingSoundPlayer* m_sounds = nullptr;
    AppContext* m_context = nullptr;
    std::unique_ptr<QuestionnaireWindow> m_window;
};

QTEST_MAIN(QuestionnaireWindowTest)
#include "test_questionnaire_window.moc"
