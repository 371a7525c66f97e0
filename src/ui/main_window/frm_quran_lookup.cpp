// The lookup windows the main window opens; each hands its lookup to the
// lookup box.
#include "ui/dialogs/frm_lookup.h"
#include "ui/dialogs/frm_lookup_syntax.h"
#include "ui/dialogs/frm_open_lookups.h"
#include "ui/main_window/frm_quran.h"
#include "ui/main_window/lookup_tab.h"
#include "ui/main_window/main_tabs.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/tab_frame.h"

namespace qalamora {

// Builds the saved-lookups dialog on the data folder and prompter, then runs it modally. The
// dialog lives on the stack until `RunModal` returns, so the `this`-capturing callback cannot
// outlive the window. Whatever query text the dialog chooses goes straight to the lookup page's
// `RunLookup`.
void frmQuran::OpenSavedLookups() {
  frmOpenLookups dialog(folder_, prompter_, this);
  dialog.RunLookup = [this](const std::string& text) { lookup->RunLookup(text); };
  RunModal(dialog);
}

void frmQuran::OpenLookupFilter() {
  frmLookupSyntax dialog(prompter_, this);
  // This callback hands back `RunFiltered`'s return value to the dialog.
  dialog.RunLookup = [this](const std::string& text) { return lookup->RunFiltered(text); };
  // The second callback lets the dialog bring the lookup page forward by switching `SSTab1` to
  // `kLookupTab`.
  dialog.ShowLookupTab = [this] { SSTab1->setCurrentIndex(kLookupTab); };
  RunModal(dialog);
}

void frmQuran::OpenLookupEditor() {
  frmLookup dialog(folder_, views_, this);
  // The editor passes the typed query as a `QString`, not a `std::string`.
  dialog.RunLookup = [this](const QString& typed) { lookup->RunLookup(typed); };
  RunModal(dialog);
}

}  // namespace qalamora
