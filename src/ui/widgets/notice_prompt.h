#pragma once
// Shows a message the core handed out.
#include "notice.h"
#include "ui/widgets/prompter.h"

namespace qalamora {

// A question offers Yes and No; every other notice OK.
PromptAnswer ShowNotice(Prompter& prompter, const Notice& notice);

}  // namespace qalamora
