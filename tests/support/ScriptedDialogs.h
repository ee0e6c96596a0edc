#pragma once

#include <QList>
#include <QQueue>
#include <QStringList>

#include "widgets/Dialogs.h"

namespace xj::testing {

// Answers message boxes and file dialogs from a queue filled by the test beforehand, and keeps
// every box it was asked to show. A box with no answer queued is recorded as unexpected and
// answered with its default button, so a test never blocks.
class ScriptedDialogs : public Dialogs {
public:
    void answer(Button button) { m_answers.enqueue(button); }
    void answerFile(const QString& path) { m_files.enqueue(path); }

    Button message(QWidget*, const Message& message) override {
        shown.append(message);
        if (m_answers.isEmpty()) {
            unexpected.append(message.text);
            return message.defaultButton;
        }
        return m_answers.dequeue();
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return nextFile();
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return nextFile();
    }

    // True when every queued answer was used and no box came unannounced.
    bool settled() const { return m_answers.isEmpty() && m_files.isEmpty() && unexpected.isEmpty(); }

    QList<Message> shown;
    QStringList unexpected;

private:
    QString nextFile() {
        if (m_files.isEmpty()) {
            unexpected.append("file dialog");
            return {};
        }
        return m_files.dequeue();
    }

    QQueue<Button> m_answers;
    QQueue<QString> m_files;
};

}  // namespace xj::testing
