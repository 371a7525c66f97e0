#include "ui/widgets/plain_text.h"

#include <QLabel>

namespace qalamora {

QLabel* Plain(QLabel* label) {
  label->setTextFormat(Qt::PlainText);
  return label;
}

QString PlainToolTip(const QString& text) {
  if (text.isEmpty()) return text;
  // "<qt>" makes the tip markup whatever it holds; the text is escaped into it.
  return QStringLiteral("<qt style='white-space:pre'>") + text.toHtmlEscaped() +
         QStringLiteral("</qt>");
}

}  // namespace qalamora
