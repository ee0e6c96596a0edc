/*
 * Builds the settings window: a menu bar switches a stack of captioned pages (explanation,
 * profile, query password, database wipe, data transfer), and the window starts on the
 * explanation. The profile and password pages read and write the shared AppContext: its current
 * user, its store, its sound and dialog helpers, and the queryPassOk flag. Both saves write to the
 * store first and change the in-memory user only after that succeeds; a failure is shown with the
 * exception's text. startFirstRun arms a timer whose single tick hides the menu and locks the
 * window on the profile page. In that mode saveProfile closes the window without its success
 * notice.
 */
#include "settings/SettingsWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "app/Calendar.h"
#include "app/DateConversion.h"
#include "app/SoundPlayer.h"
#include "store/PasswordHash.h"
#include "widgets/CurtButton.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"

namespace xj {

namespace {

// Limits counted in characters by limitInputLength after each edit. Going over a limit brings a
// warning and cuts the text, rather than quietly blocking the typing.
constexpr int kNameLength = 5;
constexpr int kPasswordLength = 16;
// Anyone this young (in calendar years) cannot have entered the birth date honestly.
constexpr int kYoungestAge = 6;
// Every entry box and list shares this height so the grid rows line up.
constexpr int kFieldHeight = 28;
// Age text shown until a date change or a loaded profile replaces it.
const QString kOpeningAge = QStringLiteral("22岁");

const QString kExplanation = QStringLiteral(
    "\t 请选择上面的菜单来进行系统的设置操作。\n\n"
    "\t【用户信息】：用来设置测试者的简要信息，必须如实填写，因为不同的测试者对应的测试常模也不同，"
    "否则测试的结果将不能真实反应出来。\n\n"
    "\t【密码设置】：测试者的测验结果属个人隐私，对测试结果的查询需通过密码验证。另外，"
    "对系统的某些操作也需通过密码验证。\n\n"
    "\t【数据库初始化】：用于清空数据库中存储的用户信息资料和测试结果数据等。\n\n"
    "\t【数据导入导出】：可将测试的结果导出做为备份，也可将导出的结果信息提供给心理学专家以供分析和"
    "研究。"
    "数据导入可将导出的数据重新导入数据库以供查询。");

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// Right-aligned so each caption ends flush against its field in the column beside it.
QLabel* fieldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Password echo mode is also what the style sheet's echoMode="2" selector matches, which sets the
// mask character for these boxes.
QLineEdit* passwordBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    box->setFixedSize(200, kFieldHeight);
    box->setTextMargins(4, 0, 4, 0);
    return box;
}

// Index -1 with a placeholder leaves no option preselected; saveProfile treats currentIndex() < 0
// as an unanswered list.
QComboBox* choiceList(const char* name, const QStringList& items, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(items);
    list->setPlaceholderText("请选择");
    list->setCurrentIndex(-1);
    list->setFixedSize(110, kFieldHeight);
    return list;
}

// The page's button sits alone in a row at the bottom right.
void addButtonRow(QVBoxLayout* layout, QWidget* button) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(button);
    // The stretch above the row pushes the button to the bottom of the page.
    layout->addStretch(1);
    layout->addLayout(row);
}

// The placeholders map %1 to teal, %2 to aqua, %3 to slate and %4 to coral. The sheet is set on
// the body, so it reaches every page and the menu bar.
QString windowSheet() {
    const QString teal = look::kTeal.name();
    const QString aqua = look::kAqua.name();
    const QString slate = look::kSlate.name();
    return QString(
               "QLabel { color: %3; background: transparent; }"
               "QGroupBox { color: %3; background: rgba(255, 255, 255, 150); border: 1px solid "
               "%2; border-radius: 8px; margin-top: 11px; padding: 20px 16px 12px 16px; }"
               // The page's caption is a small teal tag sitting on the top edge.
               "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; "
               "left: 14px; padding: 1px 10px; color: white; background: %1; "
               "border-radius: 4px; }"
               "QTextEdit { color: %3; background: transparent; border: none; }"
               "QLabel#lblPassHint { color: #4F5D69; }"
               "QLineEdit[echoMode=\"2\"] { lineedit-password-character: 42; }"
               "QMenuBar { background: rgba(255, 255, 255, 130); color: %1; "
               "border: 1px solid %2; border-radius: 6px; padding: 1px 4px; }"
               "QMenuBar::item { background: transparent; padding: 4px 6px; "
               "border-radius: 5px; }"
               "QMenuBar::item:selected { background: %2; }"
               "QMenuBar::item:pressed { background: %4; color: white; }")
        .arg(teal, aqua, slate, look::kCoral.name());
}

}  // namespace

// The wipe and transfer lambdas read m_wipePage and m_transferPage only when they are triggered,
// so it does not matter that the pages are assigned further down.
SettingsWindow::SettingsWindow(AppContext& context, QWidget* parent)
    : WindowFrame(context, "cmdColse", parent) {
    setObjectName("sysSet");
    setTitle("系统设置");
    setFixedSize(560, 400);
    setFont(look::sansFont(10));
    body()->setStyleSheet(windowSheet());
    // The entry fields keep the platform's drawing (its drop-down arrows and focus frames) and
    // take the program's colours from the palette.
    QPalette colours = body()->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, look::kSlate);
    colours.setColor(QPalette::WindowText, look::kSlate);
    colours.setColor(QPalette::ButtonText, look::kSlate);
    colours.setColor(QPalette::Button, look::kMistTop);
    colours.setColor(QPalette::Highlight, look::kTeal);
    colours.setColor(QPalette::HighlightedText, Qt::white);
    body()->setPalette(colours);

    m_menu = new QMenuBar(body());
    // Keeps the menu bar inside the window body even on platforms that would move it into a global
    // menu bar.
    m_menu->setNativeMenuBar(false);
    m_menu->setFont(look::sansFont(10.5));
    auto* userInfo = menuCommand("UserInfoSet", "【用户信息】");
    auto* password = menuCommand("PassSet", "【密码设置】");
    auto* wipe = menuCommand("DBinit", "【数据库初始化】");
    auto* transfer = menuCommand("DataInOut", "【数据导入导出】");
    auto* preface = menuCommand("xuyan", " 序言");
    connect(userInfo, &QAction::triggered, this, &SettingsWindow::showProfilePage);
    connect(password, &QAction::triggered, this, &SettingsWindow::showPasswordPage);
    connect(wipe, &QAction::triggered, this, [this] {
        m_context.sounds->playClick("ok.wav");
        showPage(m_wipePage);
    });
    connect(transfer, &QAction::triggered, this, [this] {
        m_context.sounds->playClick("ok.wav");
        showPage(m_transferPage);
    });
    // The preface command only emits prefaceRequested and leaves the response to whoever connects
    // to it.
    connect(preface, &QAction::triggered, this, &SettingsWindow::prefaceRequested);

    // Hidden until enterFirstRun shows it in place of the menu.
    m_firstRunNotice =
        new QLabel("    初次测试,请先输入您正确的基本身份信息，以保证测试结果的正确性。", body());
    m_firstRunNotice->setObjectName("lblTimer");
    m_firstRunNotice->setWordWrap(true);
    m_firstRunNotice->setStyleSheet(
        QString("QLabel { color: %1; background: rgba(242, 140, 107, 38); "
                "border: 1px solid %2; border-radius: 6px; padding: 4px 8px; }")
            .arg(look::kSlate.name(), look::kCoral.name()));
    m_firstRunNotice->hide();

    // The pages are made without a parent; adding them to the stack reparents them, so the stack
    // owns all five.
    m_pages = new QStackedWidget(body());
    m_explanationPage = buildExplanationPage();
    m_profilePage = buildProfilePage();
    m_passwordPage = buildPasswordPage();
    m_wipePage = page("FrameDBinit", "数据库初始化");
    m_transferPage = page("FrameDBinout", "数据导入与导出");
    for (QWidget* each :
         {m_explanationPage, m_profilePage, m_passwordPage, m_wipePage, m_transferPage})
        m_pages->addWidget(each);

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(14, 6, 14, 14);
    layout->setSpacing(6);
    layout->addWidget(m_menu);
    layout->addWidget(m_firstRunNotice);
    layout->addWidget(m_pages, 1);

    // Since enterFirstRun stops the timer first, it fires only once, about 30 ms after
    // startFirstRun.
    m_firstRunTimer = new QTimer(this);
    m_firstRunTimer->setObjectName("Timer1");
    m_firstRunTimer->setInterval(30);
    connect(m_firstRunTimer, &QTimer::timeout, this, &SettingsWindow::enterFirstRun);

    // Starts on the explanation page. It is also the first page added, so nothing else is shown
    // before this call.
    showExplanation();
}

// Each command is kept in m_commands so enterFirstRun can hide them all.
QAction* SettingsWindow::menuCommand(const char* name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    m_menu->addAction(action);
    m_commands.append(action);
    return action;
}

QGroupBox* SettingsWindow::page(const char* name, const QString& caption) {
    auto* frame = new QGroupBox(caption);
    frame->setObjectName(name);
    frame->setFont(look::sansFont(10));
    return frame;
}

QWidget* SettingsWindow::buildExplanationPage() {
    auto* frame = page("FrameS", "操作说明：");
    // A read-only text rather than a label: a label cannot narrow its tab stops, and the
    // paragraphs begin with a tab.
    auto* text = new QTextEdit(frame);
    text->setObjectName("txtExplain");
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    text->setFont(look::sansFont(9.5));
    // A tab becomes two full-width character advances, so each tab-led paragraph is indented by
    // two Chinese characters.
    text->setTabStopDistance(QFontMetricsF(text->font()).horizontalAdvance("中") * 2);
    text->setPlainText(kExplanation);
    // A transparent viewport lets the group box's translucent background show through behind the
    // text.
    text->viewport()->setAutoFillBackground(false);
    // The text can be neither selected nor focused, so it reads as a plain label.
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setFocusPolicy(Qt::NoFocus);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->addWidget(text);
    return frame;
}

QWidget* SettingsWindow::buildProfilePage() {
    auto* frame = page("FrameUserInfo", "当前用户信息");

    m_name = new QLineEdit(frame);
    m_name->setObjectName("txtUserName");
    m_name->setFixedSize(150, kFieldHeight);
    m_name->setTextMargins(4, 0, 4, 0);
    // These exact texts are what gets stored as the user's sex and household, and showProfilePage
    // finds them again by text.
    m_sex = choiceList("comb1", {"男", "女"}, frame);
    m_household = choiceList("comb2", {"城市", "农村"}, frame);
    m_birthDate = new QDateEdit(frame);
    m_birthDate->setObjectName("DTPicker1");
    m_birthDate->setDateRange(QDate(1950, 1, 1), QDate(2010, 12, 31));
    m_birthDate->setDate(QDate(1980, 1, 1));
    m_birthDate->setDisplayFormat("yyyy年MM月dd日");
    m_birthDate->setCalendarPopup(true);
    m_birthDate->setFixedSize(150, kFieldHeight);
    m_age = new QLabel(kOpeningAge, frame);
    m_age->setObjectName("lblAge");
    m_saveProfile = new CurtButton("修改确定", frame);
    m_saveProfile->setObjectName("cmdApp");

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(9);
    // Labels sit in column 1 and fields in column 2. Empty columns 0 and 3 stretch 2:3, which
    // centres the form a little left of middle.
    const std::pair<QString, QWidget*> rows[] = {
        {"姓名：", m_name},          {"性别：", m_sex},     {"户籍：", m_household},
        {"出生日期：", m_birthDate}, {"现今年龄：", m_age},
    };
    int row = 0;
    for (const auto& [caption, field] : rows) {
        grid->addWidget(fieldLabel(caption, frame), row, 1);
        grid->addWidget(field, row, 2, Qt::AlignLeft | Qt::AlignVCenter);
        ++row;
    }
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(3, 3);

    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(grid);
    addButtonRow(layout, m_saveProfile);

    // Checked on every change, so pasted text over the limit is caught as well as typed text.
    connect(m_name, &QLineEdit::textChanged, this,
            [this] { limitInputLength(m_name, kNameLength); });
    // Updates the age label live. A setDate in showProfilePage that changes the date also fires
    // this, before the stored age overwrites it.
    connect(m_birthDate, &QDateEdit::dateChanged, this, &SettingsWindow::showBirthYearAge);
    connect(m_saveProfile, &QPushButton::clicked, this, &SettingsWindow::saveProfile);
    return frame;
}

QWidget* SettingsWindow::buildPasswordPage() {
    auto* frame = page("FramePassSet", "修改查询密码");

    m_oldPassword = passwordBox("txtoldpass", frame);
    m_newPassword = passwordBox("txtnewpass", frame);
    m_confirmPassword = passwordBox("txtconfirm", frame);
    m_changePassword = new CurtButton("修改确定", frame);
    m_changePassword->setObjectName("cmdSetPass");

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(12);
    const std::pair<QString, QWidget*> rows[] = {
        {"旧密码：", m_oldPassword},
        {"新密码：", m_newPassword},
        {"确认新密码：", m_confirmPassword},
    };
    int row = 0;
    for (const auto& [caption, field] : rows) {
        grid->addWidget(fieldLabel(caption, frame), row, 1);
        grid->addWidget(field, row, 2);
        ++row;
    }
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(3, 3);

    auto* hint =
        new QLabel("密码最多16个字符，区分大小写。新密码与确认密码都不填，即取消查询密码。", frame);
    hint->setObjectName("lblPassHint");
    hint->setWordWrap(true);
    hint->setFont(look::sansFont(9));

    auto* layout = new QVBoxLayout(frame);
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addSpacing(14);
    layout->addWidget(hint);
    addButtonRow(layout, m_changePassword);

    connect(m_newPassword, &QLineEdit::textChanged, this,
            [this] { limitInputLength(m_newPassword, kPasswordLength); });
    connect(m_confirmPassword, &QLineEdit::textChanged, this,
            [this] { limitInputLength(m_confirmPassword, kPasswordLength); });
    connect(m_changePassword, &QPushButton::clicked, this, &SettingsWindow::changePassword);
    return frame;
}

void SettingsWindow::startFirstRun() {
    m_firstRunTimer->start();
}

void SettingsWindow::showExplanation() {
    showPage(m_explanationPage);
}

void SettingsWindow::showPage(QWidget* page) {
    m_pages->setCurrentWidget(page);
}

// m_firstRunMode is read only by saveProfile, so setting it after showProfilePage changes nothing
// here. Hiding the commands and the menu leaves the profile save as the only way forward.
void SettingsWindow::enterFirstRun() {
    m_firstRunTimer->stop();
    m_saveProfile->setText("确  定");
    for (QAction* command : std::as_const(m_commands)) command->setVisible(false);
    m_menu->hide();
    m_firstRunNotice->show();
    showProfilePage();
    m_firstRunMode = true;
}

// The name box is always refreshed, so an empty current name clears any earlier typing.
void SettingsWindow::showProfilePage() {
    showPage(m_profilePage);
    m_context.sounds->playClick("ok.wav");
    const CurrentUser& user = m_context.state.currentUser;
    m_name->setText(fromStd(user.userName));
    m_name->setFocus();
    // Without a profile the lists, the picker and the age keep whatever they show.
    if (user.userName.empty()) return;
    // findText gives -1 for a stored value missing from a list. That leaves the list on its
    // placeholder, and saveProfile will ask for it again.
    m_sex->setCurrentIndex(m_sex->findText(fromStd(user.sex)));
    m_household->setCurrentIndex(m_household->findText(fromStd(user.household)));
    m_birthDate->setDate(QDate::fromString(fromStd(user.birthDate), Qt::ISODate));
    // Shows the stored age, not a recomputed one; it replaces the text that the dateChanged signal
    // from the previous line may have set.
    m_age->setText(QString::number(user.age) + "岁");
}

// All three boxes are cleared on every visit, so an earlier entry never lingers.
void SettingsWindow::showPasswordPage() {
    m_context.sounds->playClick("ok.wav");
    showPage(m_passwordPage);
    m_oldPassword->setFocus();
    m_oldPassword->clear();
    m_newPassword->clear();
    m_confirmPassword->clear();
}

void SettingsWindow::showBirthYearAge(const QDate& birth) {
    // The age is counted to today's date on the context's clock, not the system clock directly.
    const int age = ageInYears(toYmd(birth), toYmd(m_context.now().date()));
    // The number keeps a place for its sign, as a printed number does: " 15岁".
    m_age->setText((age < 0 ? "" : " ") + QString::number(age) + "岁");
}

// For example, with a limit of 5, a sixth character brings the warning, and the first five
// characters are kept and selected. setText re-enters this slot through textChanged, and that
// second pass returns at once because the text now fits.
void SettingsWindow::limitInputLength(QLineEdit* box, int maxLength) {
    // Counted in characters, not UTF-16 units, so a rare name character is one character.
    const QList<uint> characters = box->text().toUcs4();
    if (characters.size() <= maxLength) return;
    m_context.dialogs->inform(this,
                              QString("此项输入不能超过%1个字符，请重新输入！").arg(maxLength),
                              Dialogs::Icon::Critical);
    box->setFocus();
    box->setText(
        QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), maxLength));
    box->selectAll();
}

// The checks run in order: name, sex, household, age. The first failure stops the save. A missing
// sex or household only moves the focus, with no message.
void SettingsWindow::saveProfile() {
    m_context.sounds->playClick("ok.wav");
    if (m_name->text().trimmed().isEmpty()) {
        m_context.dialogs->inform(this, "请输入您的姓名！", Dialogs::Icon::None);
        m_name->setFocus();
        return;
    }
    if (m_sex->currentIndex() < 0) {
        m_sex->setFocus();
        return;
    }
    if (m_household->currentIndex() < 0) {
        m_household->setFocus();
        return;
    }
    const auto birth = toYmd(m_birthDate->date());
    const std::int16_t age = ageInYears(birth, toYmd(m_context.now().date()));
    // For example, a computed age of 5 is below the limit of 6 and is rejected. A birth date in
    // the future gives a negative age and is rejected the same way.
    if (age < kYoungestAge) {
        m_context.dialogs->inform(this, "出生日期不符，请认真输入！", Dialogs::Icon::Information);
        return;
    }

    // Starting from a copy keeps the fields this page does not edit, such as the query password
    // hash.
    CurrentUser updated = m_context.state.currentUser;
    updated.userName = m_name->text().toStdString();
    updated.sex = m_sex->currentText().toStdString();
    updated.household = m_household->currentText().toStdString();
    updated.birthDate = isoDate(birth);
    updated.age = age;
    try {
        // Only name, sex, household and birth date go to the store; the age is derived and is kept
        // only in memory.
        m_context.store->saveProfile(
            {updated.userName, updated.sex, updated.household, updated.birthDate});
    } catch (const std::exception& failure) {
        showFailure(failure);
        return;
    }
    // Only a stored profile becomes the current one, so the two never disagree.
    m_context.state.currentUser = updated;

    // accept() runs in both modes; only the normal mode shows the success notice first.
    if (!m_firstRunMode) m_context.dialogs->inform(this, "数据保存成功！", Dialogs::Icon::None);
    accept();
}

// The match check comes before the old password is verified, so a mismatch never touches the
// store.
void SettingsWindow::changePassword() {
    m_context.sounds->playClick("ok.wav");
    const QString newPassword = m_newPassword->text();
    if (newPassword != m_confirmPassword->text()) {
        m_context.dialogs->message(
            this, {"新密码和确认密码输入不相同！请重新输入。", Dialogs::Icon::Critical,
                   int(Dialogs::Button::Ok), Dialogs::Button::Ok, "提示"});
        m_newPassword->clear();
        m_confirmPassword->clear();
        m_newPassword->setFocus();
        return;
    }
    CurrentUser& user = m_context.state.currentUser;
    try {
        // Verification and hashing sit inside the same try as the store write, so an exception
        // from any of them takes the one failure path.
        if (!verifyQueryPassword(user.queryPassword, m_oldPassword->text().toStdString())) {
            m_context.dialogs->inform(this, "旧密码输入错误！", Dialogs::Icon::Critical);
            m_oldPassword->selectAll();
            m_oldPassword->setFocus();
            return;
        }
        const std::string hash = hashQueryPassword(newPassword.toStdString());
        m_context.store->setQueryPasswordHash(hash);
        // The hash reaches the in-memory user only after the store accepted it, as in saveProfile.
        user.queryPassword = hash;
    } catch (const std::exception& failure) {
        showFailure(failure);
        return;
    }
    m_context.dialogs->inform(this, "密码修改成功！请牢记密码。", Dialogs::Icon::Information);
    // The result query has to ask for the new password.
    m_context.state.queryPassOk = false;
    accept();
}

// The exception's text is shown to the tester as is, with no added wording.
void SettingsWindow::showFailure(const std::exception& failure) {
    m_context.dialogs->inform(this, QString::fromStdString(failure.what()), Dialogs::Icon::None);
}

}  // namespace xj
