#pragma once
// The prompter that shows real dialogs over the active window.
#include "ui/widgets/prompter.h"

namespace qalamora {

class QtPrompter : public Prompter {
 public:
  PromptAnswer Message(const QString& text, const QString& title, PromptIcon icon,
                       PromptButtons buttons) override;
  std::optional<QString> Input(const QString& prompt, const QString& title,
                               const QString& defaultText) override;
  std::optional<QColor> ChooseColor(const QColor& initial) override;
};

}  // namespace qalamora
