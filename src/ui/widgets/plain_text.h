#pragma once
// The reader's and the files' text shown as it is: a query or a title such as
// "<h1>x</h1>" is never taken for markup.
#include <QString>

class QLabel;

namespace qalamora {

// The label shows its text as plain text; returns it, to wrap where it is made.
QLabel* Plain(QLabel* label);

// A tool tip that shows `text` as plain text (tool tips have no format switch).
QString PlainToolTip(const QString& text);

}  // namespace qalamora
