#pragma once

#include <QString>

class QWidget;

namespace xj {

// Every modal message box and file dialog of the program goes through this, so that tests can
// answer them in advance instead of blocking on a modal window.
class Dialogs {
public:
    enum class Icon { None, Information, Question, Warning, Critical };
    enum class Button { Ok = 1, Yes = 2, No = 4, Cancel = 8 };

    struct Message {
        QString text;
        Icon icon = Icon::None;
        int buttons = int(Button::Ok);  // a set of Button flags
        Button defaultButton = Button::Ok;
        QString title;  // empty: the application's name
    };

    virtual ~Dialogs() = default;

    // Shows the box modally over parent and returns the button chosen.
    virtual Button message(QWidget* parent, const Message& message) = 0;
    // Empty when the user cancels.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& dir,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& path,
                                 const QString& filter) = 0;

    // The common case: text, icon and a single OK button.
    void inform(QWidget* parent, const QString& text, Icon icon = Icon::Information) {
        message(parent, {text, icon, int(Button::Ok), Button::Ok, {}});
    }
};

// The real boxes and dialogs.
class QtDialogs : public Dialogs {
public:
    Button message(QWidget* parent, const Message& message) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& dir,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& path,
                         const QString& filter) override;
};

}  // namespace xj
