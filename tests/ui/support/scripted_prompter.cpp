/*
 * Answers prompts from the deques a test fills beforehand, front first, and logs each prompt in
 * shown. When a queue runs dry, the prompt is refused with Cancel or no value and counted in
 * unscripted, so a test can assert that nothing went unanswered.
 */
#include "support/scripted_prompter.h"

#include <QStringList>

namespace qalamora::test {

PromptAnswer ScriptedPrompter::Message(const QString& text, const QString& title, PromptIcon icon,
                                       PromptButtons buttons) {
  shown.push_back({Shown::Kind::Message, text, title, icon, buttons});
  if (onMessage) onMessage(text);
  // Plain Ok messages never take a scripted answer, so answers lines up only with real questions.
  if (buttons == PromptButtons::Ok) return PromptAnswer::Ok;
  if (answers.empty()) {
    ++unscripted;
    return PromptAnswer::Cancel;
  }
  const PromptAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

std::optional<QString> ScriptedPrompter::Input(const QString& prompt, const QString& title,
                                               const QString& defaultText) {
  // The default text is folded into the logged text in brackets. texts() skips input prompts, so
  // this only shows in shown.
  shown.push_back({Shown::Kind::Input,
                   prompt + QStringLiteral(" [") + defaultText + QLatin1Char(']'), title,
                   PromptIcon::None, PromptButtons::OkCancel});
  if (inputs.empty()) {
    ++unscripted;
    return std::nullopt;
  }
  std::optional<QString> answer = std::move(inputs.front());
  inputs.pop_front();
  return answer;
}

std::optional<QColor> ScriptedPrompter::ChooseColor(const QColor& initial) {
  lastInitialColour = initial;
  shown.push_back(
      {Shown::Kind::Colour, initial.name(), QString(), PromptIcon::None, PromptButtons::OkCancel});
  if (colours.empty()) {
    ++unscripted;
    return std::nullopt;
  }
  auto answer = colours.front();
  colours.pop_front();
  return answer;
}

QStringList ScriptedPrompter::texts() const {
  QStringList out;
  for (const Shown& s : shown)
    if (s.kind == Shown::Kind::Message) out << s.text;
  return out;
}

}  // namespace qalamora::test
