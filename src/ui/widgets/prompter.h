#pragma once
// Every message box, question, input box and colour choice of the program goes
// through a prompter, so tests can script the answers and see what was asked.
#include <QColor>
#include <QString>
#include <optional>

namespace qalamora {

enum class PromptIcon { None, Information, Exclamation, Question, Critical };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

class Prompter {
 public:
  virtual ~Prompter() = default;

  virtual PromptAnswer Message(const QString& text, const QString& title, PromptIcon icon,
                               PromptButtons buttons) = 0;
  // Nullopt when the reader cancels.
  virtual std::optional<QString> Input(const QString& prompt, const QString& title,
                                       const QString& defaultText) = 0;
  // The full colour chooser starting at `initial`; nullopt when cancelled.
  virtual std::optional<QColor> ChooseColor(const QColor& initial) = 0;

  // The common shapes.
  void Inform(const QString& text, const QString& title) {
    Message(text, title, PromptIcon::Information, PromptButtons::Ok);
  }
  void Warn(const QString& text, const QString& title) {
    Message(text, title, PromptIcon::Exclamation, PromptButtons::Ok);
  }
  bool Ask(const QString& text, const QString& title) {
    return Message(text, title, PromptIcon::Question, PromptButtons::YesNo) == PromptAnswer::Yes;
  }
};

}  // namespace qalamora
