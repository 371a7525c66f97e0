// The main window's Mushaf commands.
#include <optional>

#include "mushaf/mushaf_ready.h"
#include "quran/surah_table.h"
#include "quran/verse_ordinal.h"
#include "text/before_after.h"
#include "text/number_rules.h"
#include "ui/main_window/frm_quran.h"
#include "ui/mushaf/frm_mushaf.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/notice_prompt.h"

namespace qalamora {

void frmQuran::ViewMushaf() { OpenMushaf(nullptr); }

// Page 0 is not above zero, so RunMushaf shows the dialog's own page, and -1 marks no verse.
void frmQuran::OpenMushaf(void (frmMushaf::*command)()) { RunMushaf(0, -1, command); }

void frmQuran::LocateInMushaf() {
  const std::string key = GetKey();
  // The key is split on "_", for example "2_255" into 2 and 255. A part that is not a whole number
  // becomes -1.
  const int ordinal = VerseOrdinal(WholeNumber(GetBefore(key, "_")).value_or(-1),
                                   WholeNumber(GetAfter(key, "_")).value_or(-1));
  if (ordinal < 0) return;  // a surah or juz node names no verse
  RunMushaf(-1, ordinal, nullptr);
}

void frmQuran::RunMushaf(int page, int marked, void (frmMushaf::*command)()) {
  std::optional<MushafLayout> layout = LoadReadyMushaf(folder_);
  if (!layout) {
    ShowNotice(prompter_, MushafNotReady(folder_));
    return;
  }
  // A verse to mark overrides the page with the page that holds it.
  if (marked >= 0) page = layout->PageOf(marked);
  // The layout is moved into the dialog and not used after this.
  frmMushaf dialog(folder_, prompter_, *this, views_, std::move(*layout), this);
  dialog.AddVerseCommands({mnMarkThis, mnNotes, mnAddGroup, mnPrint});
  dialog.ShowPage(page > 0 ? page : dialog.page(), marked);
  // The command runs after ShowPage, so it acts on the page now shown, and before the modal loop
  // starts.
  if (command) (dialog.*command)();
  RunModal(dialog);
}

}  // namespace qalamora
