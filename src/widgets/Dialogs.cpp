/*
 * Implements the dialog interface with Qt's modal QMessageBox and QFileDialog. The program's icons
 * and button flags are translated to Qt's, and the answer is translated back.
 */
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace xj {

namespace {

QMessageBox::Icon toQt(Dialogs::Icon icon) {
    switch (icon) {
        case Dialogs::Icon::Information: return QMessageBox::Information;
        case Dialogs::Icon::Question: return QMessageBox::Question;
        case Dialogs::Icon::Warning: return QMessageBox::Warning;
        case Dialogs::Icon::Critical: return QMessageBox::Critical;
        case Dialogs::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The order here sets the order in which buttons are added and the search order when mapping the
// answer back.
constexpr std::pair<Dialogs::Button, QMessageBox::StandardButton> kButtons[] = {
    {Dialogs::Button::Ok, QMessageBox::Ok},
    {Dialogs::Button::Yes, QMessageBox::Yes},
    {Dialogs::Button::No, QMessageBox::No},
    {Dialogs::Button::Cancel, QMessageBox::Cancel},
};

}  // namespace

Dialogs::Button QtDialogs::message(QWidget* parent, const Message& message) {
    QMessageBox box(toQt(message.icon),
                    message.title.isEmpty() ? QApplication::applicationDisplayName()
                                            : message.title,
                    message.text, QMessageBox::NoButton, parent);
    for (auto [ours, theirs] : kButtons) {
        // Buttons whose flag is not set in the message are left out.
        if (!(message.buttons & int(ours))) continue;
        QPushButton* button = box.addButton(theirs);
        // The default is only applied when that button is among those shown.
        if (ours == message.defaultButton) box.setDefaultButton(button);
    }
    auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    for (auto [ours, theirs] : kButtons)
        if (theirs == chosen) return ours;
    // Closing the box with Escape or its frame counts as its safest answer.
    if (message.buttons & int(Button::Cancel)) return Button::Cancel;
    // Fallback order is Cancel, then No, then Ok; for example, a Yes/No box closed this way
    // answers No.
    if (message.buttons & int(Button::No)) return Button::No;
    return Button::Ok;
}

QString QtDialogs::openFileName(QWidget* parent, const QString& title, const QString& dir,
                                const QString& filter) {
    // The filter string is passed to Qt unchanged, so it follows Qt's "Name (*.ext)" format.
    return QFileDialog::getOpenFileName(parent, title, dir, filter);
}

QString QtDialogs::saveFileName(QWidget* parent, const QString& title, const QString& path,
                                const QString& filter) {
    return QFileDialog::getSaveFileName(parent, title, path, filter);
}

}  // namespace xj
