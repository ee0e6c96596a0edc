#pragma once

#include <QString>

class QTextEdit;

namespace xj {

// Rich texts are stored as HTML; anything else is plain text whose line breaks (CR LF) and tabs
// count. Shows either in the box.
void showRichOrPlain(QTextEdit* box, const QString& text);

}  // namespace xj
