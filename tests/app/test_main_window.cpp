#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "RecordingSoundPlayer.h"
#include "ScriptedDialogs.h"
#include "TempProgram.h"
#include "app/AppContext.h"
#include "app/MainWindow.h"

using namespace xj;

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_program = std::make_unique<testing::TempProgram>();
        m_dialogs = std::make_unique<testing::ScriptedDialogs>();
        m_sounds = std::make_unique<testing::RecordingSoundPlayer>();
        m_context = std::make_unique<AppContext>();
        m_context->paths.dir = m_program->dir();
        m_context->store = std::make_unique<Store>(m_program->openStore());
        m_context->dialogs = m_dialogs.get();
        m_context->sounds = m_sounds.get();
        m_context->now = [] { return QDateTime(QDate(2004, 1, 1), QTime(9, 8, 7)); };
        m_context->random = [] { return 0.5; };
    }

    void cleanup() {
        QVERIFY2(m_dialogs->settled(), qPrintable(m_dialogs->unexpected.join(" | ")));
        m_window.reset();
        m_context.reset();
        m_program.reset();
    }

    void loadReadsTheProfileAndFillsTheTestList() {
        m_context->store->saveProfile({"小明", "男", "城市", "1990-12-31"});
        load();

        const CurrentUser& user = m_context->state.currentUser;
        QCOMPARE(user.userName, "小明");
        QCOMPARE(user.household, "城市");
        QCOMPARE(user.age, 14);
        QCOMPARE(label("lblDate"), "2004年1月1日 星期四");
        QCOMPARE(label("lblTime"), "09:08:07");

        auto* list = m_window->findChild<QTreeWidget*>("ListView2");
        QVERIFY(list);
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
        m_context->store->database().exec("DELETE FROM testname");
        m_dialogs->answer(Dialogs::Button::Ok);
        load();
        QCOMPARE(m_dialogs->shown.size(), 1);
        QVERIFY(m_dialogs->shown[0].text.contains("testname"));
        QCOMPARE(m_window->findChild<QTreeWidget*>("ListView2")->topLevelItemCount(), 0);
        QVERIFY(!m_window->musicOn());
    }

    void missingMusicFolderIsReportedAtLoad() {
        std::filesystem::remove_all(m_program->dir() / "sound");
        m_dialogs->answer(Dialogs::Button::Ok);
        load();
        QVERIFY(m_dialogs->shown.value(0).text.contains("sound"));
    }

    void musicSwitchFlipsItsTooltipAndClicks() {
        load();
        auto* toggle = m_window->findChild<QLabel*>("Image1");
        QCOMPARE(toggle->toolTip(), "关闭音乐");
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!m_window->musicOn());
        QCOMPARE(toggle->toolTip(), "开启音乐");
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(m_window->musicOn());
        QCOMPARE(toggle->toolTip(), "关闭音乐");
        QCOMPARE(m_sounds->played, QStringList({"click1.wav", "click1.wav"}));
    }

private:
    void load() {
        m_window = std::make_unique<MainWindow>(*m_context);
        m_window->load();
    }
    QString label(const char* name) { return m_window->findChild<QLabel*>(name)->text(); }

    std::unique_ptr<testing::TempProgram> m_program;
    std::unique_ptr<testing::ScriptedDialogs> m_dialogs;
    std::unique_ptr<testing::RecordingSoundPlayer> m_sounds;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
