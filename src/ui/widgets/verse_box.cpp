#include "ui/widgets/verse_box.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "quran/verse_recall.h"

namespace qalamora {

VerseBox::VerseBox(QWidget* parent) : QLineEdit(parent) {
  // Pasted text follows the same rule as typed keys.
  setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

void VerseBox::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  // Keys without a character (arrows, Tab, Enter) keep their editing role.
  if (text.isEmpty() || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
    return QLineEdit::keyPressEvent(event);
  const int ascii = text.size() == 1 ? text.at(0).unicode() : -1;
  if (IsVerseBoxKey(ascii)) return QLineEdit::keyPressEvent(event);
  event->accept();  // dropped
}

}  // namespace qalamora
