// The main window's study-record commands: tags, the user folder, the system
// mark, floats, notes and groups.
#include <QDate>

#include "hadith/hadith_corrections.h"
#include "hadith/hadith_page.h"
#include "quran/captions.h"
#include "quran/surah_table.h"
#include "quran/verse_links.h"
#include "records/floats.h"
#include "records/item_properties.h"
#include "records/system_mark.h"
#include "records/tags.h"
#include "storage/ini_document.h"
#include "ui/dialogs/frm_bookmarking.h"
#include "ui/dialogs/frm_edit_content.h"
#include "ui/dialogs/frm_float.h"
#include "ui/dialogs/frm_group.h"
#include "ui/dialogs/frm_notes.h"
#include "ui/dialogs/frm_open.h"
#include "ui/dialogs/frm_properties.h"
#include "ui/main_window/frm_quran.h"
#include "ui/main_window/frm_quran_messages.h"
#include "ui/main_window/hadith_tab.h"
#include "ui/main_window/quran_tab.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/record_date.h"

namespace qalamora {
namespace {

// The verse panel's caption of a verse key, without its surrounding blanks.
std::string VerseCaption(const std::string& key) {
  // This caption serves as the title of dialogs, the text of prompts and the caption saved with
  // marks and floats.
  return std::string(TrimIniBlanks(VerseFrameCaption(key)));
}

// This text is also reused under other titles by the properties commands.
const Notice kNoVerse{"Please choose a verse first.", "Content Mark", NoticeIcon::Information};
const Notice kNoHadith{"Please open a hadith first.", "Content Mark", NoticeIcon::Information};

}  // namespace

void frmQuran::OpenBookmark(bool withVerseCaption) {
  const std::string key = GetKey();
  // A zero from GetSandV for the current key is taken to mean that no verse is chosen.
  if (GetSandV(key, true) == 0) {
    ShowNotice(prompter_, kNoVerse);
    return;
  }
  frmBookmarking dialog(folder_, prompter_, key, this);
  if (withVerseCaption)
    dialog.setWindowTitle(QStringLiteral("Content Mark - ") + ToQString(VerseCaption(key)));
  // The verse page lists the new tag at once.
  if (RunModal(dialog) == QDialog::Accepted) quran->RefreshVersePage();
}

void frmQuran::OpenHadithTag() {
  const std::string key = hadith->session().currentHadithKey;
  if (key.empty()) {
    ShowNotice(prompter_, kNoHadith);
    return;
  }
  // Hadith keys get a "*" in front so that the dialog which takes verse keys can hold hadith tags
  // too. OpenHadithNotes does the same.
  frmBookmarking dialog(folder_, prompter_, "*" + key, this);
  RunModal(dialog);
}

void frmQuran::MarkBySystem() {
  const std::string key = GetKey();
  if (GetSandV(key, true) == 0) {
    ShowNotice(prompter_, kNoVerse);
    return;
  }
  // SetSystemMark hands back its own notice, which is shown whether or not the mark was set.
  ShowNotice(prompter_, SetSystemMark(folder_, key, VerseCaption(key)));
}

void frmQuran::OpenFavorites() { RunFolderWindow("", ""); }

void frmQuran::OpenTag(const std::string& item, const std::string& tagKey) {
  RunFolderWindow(item, tagKey);
}

void frmQuran::RunFolderWindow(const std::string& item, const std::string& tagKey) {
  std::string readOn;
  std::function<void(const std::string&, const HadithMatch&)> showHadith;
  // Hadith opened from the folder window come with an empty match, so nothing is highlighted.
  frmOpen dialog(
      folder_, prompter_, *this, [&showHadith](const std::string& key) { showHadith(key, {}); },
      this);
  showHadith = ReadOnFrom(dialog, readOn);
  if (!item.empty()) dialog.ShowTag(item, tagKey);
  const auto verseRecords = [this] {
    return VerseTagsBlock(folder_, GetKey()) + VerseLinksBlock(folder_, GetKey());
  };
  // The verse's tag and link text is taken before the window runs and compared after it closes.
  // Only a difference triggers the refresh.
  const std::string before = verseRecords();
  RunModal(dialog);
  // Tags and links deleted or imported there are shown at once; a page that
  // did not change is left as it is (a surah map on show stays).
  if (verseRecords() != before) quran->RefreshVersePage();
  // The hadith is read on only after the modal window has closed.
  if (!readOn.empty()) ReadHadith(readOn);
}

bool frmQuran::ShowHadithDetail(const std::string& hadithKey, const HadithMatch& match) {
  // Returns the viewer's answer: true when the reader asked to read on in the reader.
  return hadith->ShowInViewer(hadithKey, ToQString(DetailedHadithCaption(folder_, hadithKey)),
                              match);
}

void frmQuran::FloatVerse() {
  const std::string key = GetKey();
  if (GetSandV(key, true) == 0) {
    ShowNotice(prompter_, kNoVerse);
    return;
  }
  const std::string caption = VerseCaption(key);
  // Any answer but Yes drops the float.
  if (ShowNotice(prompter_, FloatQuestion(caption)) != PromptAnswer::Yes) return;
  frmFloat dialog(
      [this](const QString& topic, const QString& desc) {
        const std::optional<std::string> t = ToProgramText(topic), d = ToProgramText(desc);
        // If either text cannot be converted, nothing is saved and false is returned to the float
        // dialog.
        if (!t || !d) {
          ShowNotice(prompter_, frm_quran_messages::kFloatTextNotKept);
          return false;
        }
        return FloatSave(*t, *d);
      },
      this);
  dialog.setWindowTitle(dialog.windowTitle() + QStringLiteral(" - ") + ToQString(caption));
  RunModal(dialog);
}

// The verse key is read again at save time, and the record is dated with today's date.
bool frmQuran::FloatSave(const std::string& topic, const std::string& desc) {
  const std::string key = GetKey();
  const std::string today = RecordDate(QDate::currentDate());
  // Qualified with the namespace so that the free function is called, not this member of the same
  // name.
  const FloatResult result =
      qalamora::FloatSave(folder_, key, VerseCaption(key), topic, desc, today);
  // The result's notice is shown on success and on failure alike. Only its saved flag decides the
  // return value.
  ShowNotice(prompter_, result.notice);
  return result.saved;
}

void frmQuran::OpenVerseNotes() {
  const std::string key = GetKey();
  if (GetSandV(key, true) == 0) {
    ShowNotice(prompter_, kNoVerse);
    return;
  }
  frmNotes dialog(folder_, prompter_, key, ToQString(VerseCaption(key)), this);
  RunModal(dialog);
}

void frmQuran::OpenHadithNotes() {
  const std::string key = hadith->session().currentHadithKey;
  if (key.empty()) {
    ShowNotice(prompter_, kNoHadith);
    return;
  }
  // The "*" prefix again marks a hadith key. The caption is the hadith's translated key.
  frmNotes dialog(folder_, prompter_, "*" + key, ToQString(TranslateKeyHadith(folder_, key)), this);
  RunModal(dialog);
}

void frmQuran::OpenGroups() {
  frmGroup dialog(folder_, prompter_, *this, this);
  RunModal(dialog);
}

void frmQuran::ShowVerseProperties() {
  const std::string key = GetKey();
  if (GetSandV(key, true) == 0) {
    // The no-verse text is shown under a Properties title.
    ShowNotice(prompter_, {std::string(kNoVerse.text), "Properties", NoticeIcon::Information});
    return;
  }
  frmProperties dialog(VerseProperties(folder_, key), this);
  RunModal(dialog);
}

void frmQuran::ShowHadithProperties() {
  // A kitab or bab heading is no hadith to describe.
  if (!hadith->HadithOnShow()) {
    ShowNotice(prompter_, {std::string(kNoHadith.text), "Properties", NoticeIcon::Information});
    return;
  }
  frmProperties dialog(HadithProperties(folder_, hadith->session().currentHadithKey), this);
  RunModal(dialog);
}

void frmQuran::EditHadithContent() {
  if (!hadith->HadithOnShow()) {
    ShowNotice(prompter_, {std::string(kNoHadith.text), std::string(kCorrectionTitle),
                           NoticeIcon::Information});
    return;
  }
  const std::string key = hadith->session().currentHadithKey;
  frmEditContent dialog(folder_, prompter_, key, ToQString(TranslateKeyHadith(folder_, key)), this);
  RunModal(dialog);
  // The page is built again only when the dialog reports a change.
  if (dialog.Changed()) hadith->ShowPageAgain();
}

}  // namespace qalamora
