// The windows the main window opens, and its copy and print commands.
#include <QComboBox>

#include "quran/verse_popup_pages.h"
#include "storage/program_folder.h"
#include "ui/frm_about.h"
#include "ui/frm_goto.h"
#include "ui/frm_in_action.h"
#include "ui/frm_option.h"
#include "ui/frm_quran.h"
#include "ui/frm_quran_single.h"
#include "ui/frm_translation.h"
#include "ui/modal_runner.h"
#include "ui/program_text.h"
#include "ui/prompter.h"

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
  dialog.ShowVerseX(session_, reference);
  RunModal(dialog);
}

void frmQuran::viewVerseY(const std::string& key, const std::string& text,
                          const std::string& word) {
  frmInAction dialog(folder_, *this, views_, this);
  dialog.ShowVerseY(key, text, word);
  RunModal(dialog);
}

void frmQuran::CopyVerse() {
  verseView_->Copy();
  prompter_.Inform(QStringLiteral("The text has been copied to clipboard."),
                   QStringLiteral("Copy Text"));
}

void frmQuran::PrintVerse() { verseView_->PrintWithTemplate(folder_.Path("\\data\\template.htm")); }

void frmQuran::ViewMushaf() {
  // The picture window of the printed pages is not part of this program; only
  // the missing CD is reported.
  if (folder_.CdDataAvailable()) return;
  prompter_.Warn(
      QStringLiteral(
          "Input from CD is not available. Please insert the installation cd into your ") +
          ToQString(folder_.GetCdPath()) + QStringLiteral(" drive."),
      QStringLiteral("Mushaf Not Ready"));
}

}  // namespace qalamora
