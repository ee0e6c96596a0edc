/*
 * Shows text as HTML when it begins with '<' after whitespace, otherwise as plain text.
 */
#include "widgets/RichText.h"

#include <QTextEdit>

namespace xj {

void showRichOrPlain(QTextEdit* box, const QString& text) {
    if (text.trimmed().startsWith(u'<'))
        box->setHtml(text);
    else
        box->setPlainText(QString(text).replace("\r\n", "\n"));
}

}  // namespace xj
