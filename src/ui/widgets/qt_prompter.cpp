#include "ui/widgets/qt_prompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "ui/widgets/modal_runner.h"

namespace qalamora {
namespace {

QMessageBox::Icon BoxIcon(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Information:
      return QMessageBox::Information;
    case PromptIcon::Exclamation:
      return QMessageBox::Warning;
    case PromptIcon::Question:
      return QMessageBox::Question;
    case PromptIcon::Critical:
      return QMessageBox::Critical;
    case PromptIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(PromptButtons buttons) {
  switch (buttons) {
    case PromptButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

// A box is as wide as its longest unbroken run of text: an extract list is
// one such run of thousands of characters. A zero-width space after each
// separator lets it wrap within the screen, and shows as nothing.
QString Breakable(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == QLatin1Char(';') && i + 1 < text.size() && !text[i + 1].isSpace())
      out += QChar(0x200B);
  }
  return out;
}

}  // namespace

PromptAnswer QtPrompter::Message(const QString& text, const QString& title, PromptIcon icon,
                                 PromptButtons buttons) {
  QMessageBox box(BoxIcon(icon), title, Breakable(text), BoxButtons(buttons),
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  switch (RunModal(box)) {
    case QMessageBox::Yes:
      return PromptAnswer::Yes;
    case QMessageBox::No:
      return PromptAnswer::No;
    case QMessageBox::Ok:
      return PromptAnswer::Ok;
    default:
      return PromptAnswer::Cancel;
  }
}

std::optional<QString> QtPrompter::Input(const QString& prompt, const QString& title,
                                         const QString& defaultText) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(title);
  dialog.setLabelText(prompt);
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  dialog.setTextValue(defaultText);
  // The box sizes itself to its field: widen the field so that the window's
  // title is not cut short.
  if (auto* field = dialog.findChild<QLineEdit*>())
    field->setMinimumWidth(dialog.fontMetrics().horizontalAdvance(title) + 160);
  if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

std::optional<QColor> QtPrompter::ChooseColor(const QColor& initial) {
  QColorDialog dialog(initial, QApplication::activeWindow());
  if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.selectedColor();
}

}  // namespace qalamora
