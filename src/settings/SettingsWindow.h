#pragma once

#include <exception>

#include "widgets/WindowFrame.h"

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QStackedWidget;
class QTimer;

namespace xj {

class CurtButton;

// The settings window: the tester's profile, the query password, and the pages for wiping and
// for exporting/importing stored data. Opened from the main window's settings button, or as the
// first-run prompt that asks for the profile before the first test.
class SettingsWindow : public WindowFrame {
    Q_OBJECT
public:
    SettingsWindow(AppContext& context, QWidget* parent = nullptr);

    // Switches the window, once it runs, to profile entry only (menu hidden, notice shown, a
    // save closes without a message). Call before exec().
    void startFirstRun();
    // Brings the explanation page to the front.
    void showExplanation();

signals:
    // The " 序言" command: the owner shows the preface over this window.
    void prefaceRequested();

private:
    QWidget* buildExplanationPage();
    QWidget* buildProfilePage();
    QWidget* buildPasswordPage();
    QGroupBox* page(const char* name, const QString& caption);
    QAction* menuCommand(const char* name, const QString& caption);

    void enterFirstRun();
    void showProfilePage();
    void showPasswordPage();
    void showPage(QWidget* page);
    void showBirthYearAge(const QDate& birth);
    // Cuts an entry longer than maxLength characters back to its start, after saying so.
    void limitInputLength(QLineEdit* box, int maxLength);
    void saveProfile();
    void changePassword();
    void showFailure(const std::exception& failure);

    QMenuBar* m_menu;
    QLabel* m_firstRunNotice;  // lblTimer
    QStackedWidget* m_pages;
    QWidget* m_explanationPage;  // FrameS
    QWidget* m_profilePage;      // FrameUserInfo
    QWidget* m_passwordPage;     // FramePassSet
    QWidget* m_wipePage;         // FrameDBinit
    QWidget* m_transferPage;     // FrameDBinout
    QList<QAction*> m_commands;

    QLineEdit* m_name;          // txtUserName
    QComboBox* m_sex;           // comb1
    QComboBox* m_household;     // comb2
    QDateEdit* m_birthDate;     // DTPicker1
    QLabel* m_age;              // lblAge
    CurtButton* m_saveProfile;  // cmdApp

    QLineEdit* m_oldPassword;      // txtoldpass
    QLineEdit* m_newPassword;      // txtnewpass
    QLineEdit* m_confirmPassword;  // txtconfirm
    CurtButton* m_changePassword;  // cmdSetPass

    QTimer* m_firstRunTimer;  // Timer1
    bool m_firstRunMode = false;
};

}  // namespace xj
