// The main window's commands over the other parts: the history brought
// forward, the lookup's extraction, the saved word list and the word search.
#include <QAction>
#include <QListWidget>
#include <QPushButton>

#include "night_reading.h"
#include "quran/verse_key.h"
#include "records/system_mark.h"
#include "ui/dialogs/frm_mujam_list.h"
#include "ui/dialogs/frm_search_kalimah.h"
#include "ui/main_window/frm_quran.h"
#include "ui/main_window/frm_quran_messages.h"
#include "ui/main_window/lookup_tab.h"
#include "ui/main_window/main_tabs.h"
#include "ui/main_window/quran_tab.h"
#include "ui/main_window/word_index_panel.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/night_look.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/prompter.h"
#include "ui/widgets/tab_frame.h"

namespace qalamora {

void frmQuran::ShowHistory() {
  // The tab is switched first so that the list is visible when it takes focus.
  SSTab1->setCurrentIndex(kHistoryTab);
  QListWidget* history = quran->List2;
  // When nothing is selected, the last row (the latest entry) is selected. An empty list is only
  // focused.
  if (history->count() > 0 && !history->currentItem()) history->setCurrentRow(history->count() - 1);
  history->setFocus();
}

// Clicking the lookup's own button runs its own handler, so the extraction behaves as if the
// reader had pressed it.
void frmQuran::ExtractLookup() { lookup->Command10->click(); }

void frmQuran::OpenMyList() {
  frmMujamList dialog(folder_, this);
  // An accepted dialog with an empty choice shows nothing.
  if (RunModal(dialog) == QDialog::Accepted && !dialog.Chosen().empty())
    ShowWordVerses(dialog.Chosen());
}

void frmQuran::SearchKalimah() {
  frmSearchKalimah dialog(folder_, prompter_, this);
  if (RunModal(dialog) == QDialog::Accepted && !dialog.Chosen().empty())
    ShowWordVerses(dialog.Chosen());
}

void frmQuran::NightReadingToggled(bool on) {
  ApplyNightLook(on);
  // The look is applied first, so it holds for this session even if saving fails. A write happens
  // only when the stored value differs.
  if (NightReading(folder_) != on && !SetNightReading(folder_, on))
    ShowNotice(prompter_, frm_quran_messages::kNightReadingNotSaved);
}

void frmQuran::GotoSystemMark() {
  const std::string mark = SystemMark(folder_);
  // When the stored mark is not a verse key, the reader is told to set one.
  if (!IsVerseKey(mark)) {
    ShowNotice(prompter_, frm_quran_messages::kNoSystemMark);
    return;
  }
  QuickRecall(KeyToReference(mark));
}

void frmQuran::ShowWordVerses(const std::string& wordArgument) {
  // The word panel is opened first if its menu item is not checked, so that the verse list has
  // somewhere to show.
  if (!mnmujamArab->isChecked()) MujamArab();
  mujam->CreateVerseList(wordArgument);
}

}  // namespace qalamora
