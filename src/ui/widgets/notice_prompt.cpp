/*
 * Maps a core notice's icon onto the prompter's icon one for one, then shows its text and title
 * through the prompter and returns the button pressed.
 */
#include "ui/widgets/notice_prompt.h"

#include "ui/widgets/program_text.h"

namespace qalamora {

PromptAnswer ShowNotice(Prompter& prompter, const Notice& notice) {
  // This default holds only for a value outside the enum's cases.
  PromptIcon icon = PromptIcon::Information;
  switch (notice.icon) {
    case NoticeIcon::Information:
      icon = PromptIcon::Information;
      break;
    case NoticeIcon::Exclamation:
      icon = PromptIcon::Exclamation;
      break;
    case NoticeIcon::Question:
      icon = PromptIcon::Question;
      break;
    case NoticeIcon::Critical:
      icon = PromptIcon::Critical;
      break;
    case NoticeIcon::None:
      icon = PromptIcon::None;
      break;
  }
  return prompter.Message(
      ToQString(notice.text), ToQString(notice.title), icon,
      notice.icon == NoticeIcon::Question ? PromptButtons::YesNo : PromptButtons::Ok);
}

}  // namespace qalamora
