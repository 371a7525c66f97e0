#pragma once
// A prompter whose answers a test scripts beforehand; it records everything
// it was asked to show.
#include <deque>
#include <functional>
#include <vector>

#include "ui/widgets/prompter.h"

namespace qalamora::test {

struct Shown {
  enum class Kind { Message, Input, Colour } kind = Kind::Message;
  QString text, title;
  PromptIcon icon = PromptIcon::None;
  PromptButtons buttons = PromptButtons::Ok;
};

class ScriptedPrompter : public Prompter {
 public:
  // Answers of questions (Yes/No, Ok/Cancel) in order. A question with no
  // answer left is recorded and answered with Cancel, and counted as unscripted.
  std::deque<PromptAnswer> answers;
  std::deque<std::optional<QString>> inputs;
  std::deque<std::optional<QColor>> colours;

  std::vector<Shown> shown;
  int unscripted = 0;
  // Runs as each message is shown, to see the windows as the reader sees them then.
  std::function<void(const QString& text)> onMessage;

  PromptAnswer Message(const QString& text, const QString& title, PromptIcon icon,
                       PromptButtons buttons) override;
  std::optional<QString> Input(const QString& prompt, const QString& title,
                               const QString& defaultText) override;
  std::optional<QColor> ChooseColor(const QColor& initial) override;

  // The last colour the chooser started from.
  QColor lastInitialColour;
  // Texts of the messages shown so far, in order.
  QStringList texts() const;
};

}  // namespace qalamora::test
