#include "ui/widgets/verse_box.h"

#include <QKeyEvent>
#include <QValidator>

#include "quran/verse_recall.h"

namespace qalamora {
namespace {

// Pasted or dropped text keeps its digits; the rest is left out rather than
// the whole paste refused.
class DigitsOnly : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    QString digits;
    int cursor = 0;
    for (int i = 0; i < input.size(); ++i) {
      if (input.at(i) < u'0' || input.at(i) > u'9') continue;
      digits += input.at(i);
      if (i < pos) ++cursor;
    }
    input = digits;
    pos = cursor;
    return Acceptable;
  }
};

// X11 delivers Delete, Escape and Ctrl shortcuts with control characters as
// their text; only printable characters are the box's to filter.
bool IsPrintable(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
  return !text.isEmpty();
}

}  // namespace

VerseBox::VerseBox(QWidget* parent) : QLineEdit(parent) { setValidator(new DigitsOnly(this)); }

void VerseBox::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  if (shortcut || !IsPrintable(text)) return QLineEdit::keyPressEvent(event);
  const int ascii = text.size() == 1 ? text.at(0).unicode() : -1;
  if (IsVerseBoxKey(ascii)) return QLineEdit::keyPressEvent(event);
  event->accept();  // dropped
}

}  // namespace qalamora
