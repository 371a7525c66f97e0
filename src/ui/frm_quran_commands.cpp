// The main window's navigation commands and its quit path.
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "quran/captions.h"
#include "quran/history.h"
#include "quran/show_verse.h"
#include "quran/surah_map.h"
#include "quran/verse_key.h"
#include "quran/verse_nodes.h"
#include "quran/verse_recall.h"
#include "quran/verse_stepping.h"
#include "text/before_after.h"
#include "ui/frm_exit.h"
#include "ui/frm_quran.h"
#include "ui/modal_runner.h"
#include "ui/notice_prompt.h"
#include "ui/program_text.h"
#include "ui/tab_frame.h"
#include "ui/verse_box.h"
#include "ui/verse_tree.h"

namespace qalamora {

// Every verse move ends here. After ShowVerse writes the verse into the view, the frame title,
// window caption, history list, tree selections and verse buttons follow. ControlVerseButton comes
// after SelectInTrees because it reads the active tree's current item.
void frmQuran::ShowVerseStep(const std::string& key) {
  const ShownVerse shown = ShowVerse(folder_, session_, key, *verseView_);
  Frame2->setTitle(ToQString(shown.frameCaption));
  // Every move names the verse in the window caption, not only tree clicks.
  setWindowTitle(ToQString(MainWindowCaption(shown.frameCaption)));
  List2->addItem(ToQString(shown.historyEntry));
  SelectInTrees(key);
  ControlVerseButton();
}

bool frmQuran::SelectInTrees(const std::string& key) {
  // Both trees are asked, even the hidden one, with no short-circuit. Switching navigators later
  // therefore finds the verse already selected. The result is true if either tree holds the key.
  const bool inSurahTree = TreeView1->Select(key);
  const bool inJuzTree = TreeView5->Select(key);
  return inSurahTree || inJuzTree;
}

VerseTree* frmQuran::ActiveTree() const { return session_.juzMode ? TreeView5 : TreeView1; }

void frmQuran::ControlVerseButton() {
  const VerseTree* tree = ActiveTree();
  // The verse buttons are enabled from the position of the active tree's current node among its
  // siblings.
  const VerseButtons buttons = qalamora::ControlVerseButton(
      FindSiblingPosition(tree->Nodes(), VerseTree::KeyOf(tree->currentItem())));
  Command3->setEnabled(buttons.previous);
  Command4->setEnabled(buttons.next);
}

bool frmQuran::QuickRecall(const std::string& reference) {
  const VerseTarget target = qalamora::QuickRecall(reference);
  // A refused reference shows its notice, and nothing moves.
  if (!target.accepted()) {
    ShowNotice(prompter_, *target.notice);
    return false;
  }
  ShowVerseStep(target.key);
  // An accepted key is shown even when neither tree has a node for it; the kRecallNodeMissing
  // notice then comes with the verse already on screen, and the result is false.
  if (TreeView1->Find(target.key) || TreeView5->Find(target.key)) return true;
  ShowNotice(prompter_, kRecallNodeMissing);
  return false;
}

void frmQuran::Go() {
  // An empty surah list (index -1) passes surah 0 to CheckGo. A refused input shows its notice and
  // puts the focus on the box or list that needs correcting.
  const VerseTarget target =
      CheckGo(ToProgramTextMarked(Text1->text()),
              Combo1->currentIndex() < 0 ? 0 : Combo1->currentData().toInt());
  if (!target.accepted()) {
    ShowNotice(prompter_, *target.notice);
    if (target.focus == GoFocus::VerseBox) Text1->setFocus();
    if (target.focus == GoFocus::SurahList) Combo1->setFocus();
    return;
  }
  ShowVerseStep(target.key);
  // The label is always worked out from the juz tree's nodes, whichever navigator is showing.
  Label1->setText(ToQString(NavigationLabel(TreeView5->Nodes(), target.key)));
}

void frmQuran::AskQuickRecall() {
  const auto typed = prompter_.Input(ToQString(kQuickRecallPrompt), ToQString(kQuickRecallTitle),
                                     ToQString(kQuickRecallDefault));
  // Cancel, or an input of only spaces, does nothing.
  if (!typed || typed->trimmed().isEmpty()) return;
  QuickRecall(ToProgramTextMarked(*typed));
}

void frmQuran::PreviousVerse() {
  // When no key comes back, nothing is shown.
  if (const auto key = PreviousVerseKey(session_.currentKey)) ShowVerseStep(*key);
}

void frmQuran::NextVerse() {
  if (const auto key = NextVerseKey(session_.currentKey)) ShowVerseStep(*key);
}

// The surah steps always move, with no empty case.
void frmQuran::PreviousSurah() { ShowVerseStep(PreviousSurahKey(session_.currentSurah)); }

void frmQuran::NextSurah() { ShowVerseStep(NextSurahKey(session_.currentSurah)); }

void frmQuran::TreeNodeClicked(VerseTree* tree, QTreeWidgetItem* item) {
  const std::string key = VerseTree::KeyOf(item);
  // The juz tree names the path of every node clicked, verse or not.
  if (tree == TreeView5) Label1->setText(ToQString(NavigationLabel(tree->Nodes(), key)));
  // A key containing "root" is never shown as a verse. By this point only a juz tree click has
  // updated the label.
  if (key.find("root") != std::string::npos) return;
  ShowVerseStep(key);
  // The label is set again after the verse is shown, now for the surah tree too.
  Label1->setText(ToQString(NavigationLabel(tree->Nodes(), key)));
}

void frmQuran::HistoryDoubleClicked(QListWidgetItem* item) {
  if (!item) return;
  // The entry is read against the current key, which lets an entry for the verse already on screen
  // come back as AlreadyViewed.
  const HistoryAction action =
      ParseHistoryEntry(ToProgramTextMarked(item->text()), session_.currentKey);
  switch (action.kind) {
    case HistoryKind::Verse:
      // A verse entry goes through QuickRecall, notices included.
      QuickRecall(action.argument);
      break;
    case HistoryKind::AlreadyViewed:
      ShowNotice(prompter_, *action.notice);
      break;
    case HistoryKind::Hadith:
    case HistoryKind::Lookup:
    case HistoryKind::Search:
      // Only the hadith reader, the lookup and the searches add such entries.
      break;
  }
}

void frmQuran::ClearHistory() {
  if (ShowNotice(prompter_, kClearHistoryQuestion) == PromptAnswer::Yes) List2->clear();
}

void frmQuran::createQuranDir2() {
  if (!prompter_.Ask(QStringLiteral("Are sure to load Surah Nodes into your panel?"),
                     QStringLiteral("Surah Nodes")))
    return;
  TreeView1->Fill(createQuranDir());
  // The current verse stays selected, so the verse buttons keep their sense.
  TreeView1->Select(session_.currentKey);
  ControlVerseButton();
}

void frmQuran::JuzDirectory() {
  // The two directory items are not an exclusive group, so both checks are set by hand. juzMode is
  // set before ControlVerseButton, which picks the active tree from it.
  mnJuzDir->setChecked(true);
  mnSurahDir->setChecked(false);
  SSTab1->setControlShown(TreeView5, true);
  SSTab1->setControlShown(TreeView1, false);
  session_.juzMode = true;
  ControlVerseButton();
}

void frmQuran::SurahDirectory() {
  mnSurahDir->setChecked(true);
  mnJuzDir->setChecked(false);
  SSTab1->setControlShown(TreeView1, true);
  SSTab1->setControlShown(TreeView5, false);
  session_.juzMode = false;
  ControlVerseButton();
}

void frmQuran::ShowMap() {
  const std::string page = CreateSurahMap(session_.currentSurah, session_.currentKey);
  // An empty page leaves the view as it was.
  if (!page.empty()) verseView_->ShowString(page);
}

void frmQuran::VerseLinkClicked(const std::string& url) {
  // The key is what follows the "?" in the link. Only text that passes IsVerseKey opens the
  // single-verse window, in the "qur_a" text.
  const std::string key = GetAfter(url, "?");
  if (IsVerseKey(key)) OpenSingleVerse(key, "qur_a");
}

void frmQuran::ShowQuranTab() { SSTab1->setCurrentIndex(0); }

void frmQuran::TabChanged(int tab) {
  // Only the Quran tab restores the view and the captions; the other tabs leave them alone.
  if (tab != 0) return;
  WebBrowser1->setVisible(true);
  const SoftwareCaption caption = QuranSoftwareCaption(session_.currentKey);
  setWindowTitle(ToQString(caption.window));
  Frame2->setTitle(ToQString(caption.frame));
}

void frmQuran::closeEvent(QCloseEvent* event) {
  // When no exit dialog is needed, the window closes at once. Otherwise the reader's choice is
  // applied to the folder and the session, and any notice is shown. The close is ignored, and the
  // window stays open, unless the outcome ends the program.
  if (!QuitNeedsExitDialog(folder_, session_.currentKey)) return event->accept();
  frmExit dialog(session_.currentKey, this);
  RunModal(dialog);
  const ExitOutcome outcome = ApplyExitChoice(folder_, dialog.Choice(), session_);
  if (outcome.notice) ShowNotice(prompter_, *outcome.notice);
  if (outcome.endProgram)
    event->accept();
  else
    event->ignore();
}

}  // namespace qalamora
