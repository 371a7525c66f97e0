// The main window's verse-link commands: flag a verse, link the current verse
// to the flagged one or to a verse the reader names.
#include <QAction>
#include <QDate>
#include <QLocale>

#include "quran/surah_table.h"
#include "quran/verse_links.h"
#include "quran/verse_recall.h"
#include "ui/main_window/frm_quran.h"
#include "ui/main_window/frm_quran_messages.h"
#include "ui/main_window/quran_tab.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/prompter.h"

namespace qalamora {
namespace {

namespace messages = frm_quran_messages;

// The current verse when one is shown; otherwise the reader is told.
std::optional<std::string> CurrentVerse(const std::string& key, Prompter& prompter) {
  if (GetSandV(key, true) != 0) return key;
  ShowNotice(prompter, messages::kChooseVerseFirst);
  return std::nullopt;
}

}  // namespace

void frmQuran::FlagForLinkage() {
  const std::optional<std::string> key = CurrentVerse(GetKey(), prompter_);
  if (!key) return;
  if (!SetFlaggedVerse(folder_, *key)) {
    ShowNotice(prompter_, messages::kVerseNotFlagged);
    return;
  }
  mnLinkFlagged->setEnabled(true);
  ShowNotice(prompter_, messages::VerseFlagged(LinkVerseName(*key)));
}

void frmQuran::LinkToFlagged() {
  const std::optional<std::string> key = CurrentVerse(GetKey(), prompter_);
  const std::string flagged = FlaggedVerse(folder_);
  // Enabled by a flag of an earlier start that a hand edit has since spoilt.
  mnLinkFlagged->setEnabled(!flagged.empty());
  if (!key || flagged.empty()) return;
  LinkVerses(flagged, *key);
}

void frmQuran::LinkWith() {
  const std::optional<std::string> key = CurrentVerse(GetKey(), prompter_);
  if (!key) return;
  const std::optional<QString> typed =
      prompter_.Input(messages::LinkWithPrompt(ToQString(LinkVerseName(*key))),
                      QString::fromLatin1(messages::kLinkTitle), QString());
  if (!typed || typed->trimmed().isEmpty()) return;
  const VerseTarget target = qalamora::QuickRecall(ToProgramTextMarked(typed->trimmed()));
  if (!target.accepted()) {
    ShowNotice(prompter_, *target.notice);
    return;
  }
  LinkVerses(*key, target.key);
}

bool frmQuran::LinkVerses(const std::string& from, const std::string& to) {
  const std::optional<QString> typed = prompter_.Input(
      messages::LinkCaptionPrompt(ToQString(LinkVerseName(from)), ToQString(LinkVerseName(to))),
      QString::fromLatin1(messages::kLinkTitle), QString());
  if (!typed) return false;
  const std::optional<std::string> caption = ToProgramText(*typed);
  if (!caption) {
    ShowNotice(prompter_, messages::kLinkCaptionNotKept);
    return false;
  }
  const std::string today =
      ToProgramTextMarked(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
  const LinkResult result = qalamora::LinkVerses(folder_, from, to, *caption, today);
  // The verse page lists the new link at once.
  if (result.saved) quran->RefreshVersePage();
  ShowNotice(prompter_, result.notice);
  return result.saved;
}

}  // namespace qalamora
