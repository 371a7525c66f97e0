// The windows the main window opens.
#include <QComboBox>
#include <QListWidget>

#include "quran/verse_popup_pages.h"
#include "storage/program_folder.h"
#include "ui/dialogs/frm_about.h"
#include "ui/dialogs/frm_goto.h"
#include "ui/dialogs/frm_hadith_search.h"
#include "ui/dialogs/frm_help.h"
#include "ui/dialogs/frm_in_action.h"
#include "ui/dialogs/frm_key_board_search.h"
#include "ui/dialogs/frm_open_search.h"
#include "ui/dialogs/frm_option.h"
#include "ui/dialogs/frm_option_hadith.h"
#include "ui/dialogs/frm_quran_single.h"
#include "ui/dialogs/frm_search_translation.h"
#include "ui/dialogs/frm_sufran_goto.h"
#include "ui/dialogs/frm_sufran_options.h"
#include "ui/dialogs/frm_tracking.h"
#include "ui/dialogs/frm_translation.h"
#include "ui/main_window/frm_quran.h"
#include "ui/main_window/lookup_tab.h"
#include "ui/main_window/quran_tab.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/prompter.h"
#include "ui/widgets/web_link.h"

namespace qalamora {

void frmQuran::OpenGoto() {
  frmGoto dialog(prompter_, *this, this);
  RunModal(dialog);
}

void frmQuran::OpenTranslation() {
  frmTranslation dialog(folder_, prompter_, *this, this);
  RunModal(dialog);
}

void frmQuran::OpenTextSettings() {
  frmOption dialog(folder_, prompter_, *this, this);
  RunModal(dialog);
}

void frmQuran::OpenAbout() {
  frmAbout dialog(folder_, prompter_, this);
  RunModal(dialog);
}

void frmQuran::OpenSingle() {
  frmQuranSingle dialog(folder_, *this, views_, this);
  // A text must be chosen before ShowChosen is called.
  dialog.ChooseText("qur_a");  // the Arabic text first, as the verse view's links show it
  dialog.ShowChosen();
  RunModal(dialog);
}

void frmQuran::OpenSingleVerse(const std::string& key, const std::string& text) {
  frmQuranSingle dialog(folder_, *this, views_, this);
  dialog.vwQuranSingle(key, text);
  RunModal(dialog);
}

void frmQuran::viewVerseX(const std::string& reference) {
  frmInAction dialog(folder_, *this, views_, this);
  // The Quran tab's session is handed over along with the reference.
  dialog.ShowVerseX(quran->session(), reference);
  RunModal(dialog);
}

void frmQuran::viewVerseY(const std::string& key, const std::string& text,
                          const std::string& word) {
  frmInAction dialog(folder_, *this, views_, this);
  dialog.ShowVerseY(key, text, word);
  RunModal(dialog);
}

void frmQuran::OpenHadithGoto() {
  frmSufranGoto dialog(folder_, prompter_, *this, this);
  RunModal(dialog);
}

void frmQuran::OpenSufranOptions() {
  frmSufranOptions dialog(folder_, prompter_, *this, this);
  RunModal(dialog);
}

void frmQuran::OpenHadithTextSettings() {
  frmOptionHadith dialog(folder_, prompter_, this);
  RunModal(dialog);
}

void frmQuran::OpenTracking() {
  frmTracking dialog(folder_, prompter_, this);
  RunModal(dialog);
}

void frmQuran::OpenKeyboardSearch() {
  frmKeyBoardSearch dialog(folder_, prompter_, *this, views_, this);
  RunModal(dialog);
}

void frmQuran::OpenTranslationSearch() {
  FrmSearchTranslation dialog(folder_, prompter_, *this, views_, this);
  // Both hooks are set before RunModal, because the dialog calls them while it runs.
  dialog.RunLookup = [this](const std::string& text) { lookup->RunLookup(text); };
  // Search entries are added straight to the Quran tab's history list.
  dialog.AddHistory = [this](const std::string& entry) { quran->List2->addItem(ToQString(entry)); };
  RunModal(dialog);
}

void frmQuran::OpenSavedResults() {
  frmOpenSearch dialog(folder_, prompter_, *this, views_, this);
  dialog.RunLookup = [this](const std::string& text) { lookup->RunLookup(text); };
  // Filled by the ReadOnFrom callback when the reader asks to read on.
  std::string readOn;
  dialog.ShowHadith = ReadOnFrom(dialog, readOn);
  RunModal(dialog);
  // The hadith is read on in the reader only after the dialog has closed.
  if (!readOn.empty()) ReadHadith(readOn);
}

void frmQuran::OpenHadithSearch(bool merged) {
  frmHadithSearch dialog(folder_, prompter_, this);
  dialog.RunLookup = [this](const std::string& text) { lookup->RunLookup(text); };
  dialog.AddHistory = [this](const std::string& entry) { quran->List2->addItem(ToQString(entry)); };
  std::string readOn;
  dialog.ShowHadith = ReadOnFrom(dialog, readOn);
  // Merge mode is entered before the modal loop starts.
  if (merged) dialog.EnterMergeMode();
  RunModal(dialog);
  if (!readOn.empty()) ReadHadith(readOn);
}

std::function<void(const std::string&, const HadithMatch&)> frmQuran::ReadOnFrom(
    QDialog& window, std::string& readOn) {
  // The callback captures window and readOn by reference. Callers keep both alive on their own
  // stack until RunModal returns.
  return [this, &window, &readOn](const std::string& key, const HadithMatch& match) {
    // When the viewer returns false, the reader did not ask to read on, so the search window stays
    // open.
    if (!ShowHadithDetail(key, match)) return;
    // Reading on leaves the window of hits for the hadith reader.
    readOn = key;
    window.close();
  };
}

void frmQuran::OpenHelp() {
  frmHelp dialog(folder_, views_, this);
  RunModal(dialog);
}

// The home page constant is read as Latin-1 text.
void frmQuran::OpenWebsite() { OpenWebAddress(prompter_, QString::fromLatin1(kMakerHomePage)); }
}  // namespace qalamora
