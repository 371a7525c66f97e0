// The Quran part's commands: every move to a verse, the navigators and the history.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "html_view.h"
#include "quran/captions.h"
#include "quran/history.h"
#include "quran/surah_map.h"
#include "quran/surah_table.h"
#include "quran/verse_key.h"
#include "quran/verse_links.h"
#include "quran/verse_nodes.h"
#include "quran/verse_recall.h"
#include "quran/verse_stepping.h"
#include "records/tags.h"
#include "show_temp_page.h"
#include "storage/shipped_pages.h"
#include "text/before_after.h"
#include "ui/main_window/frm_quran_messages.h"
#include "ui/main_window/quran_tab.h"
#include "ui/widgets/fitted_label.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/prompter.h"
#include "ui/widgets/tab_frame.h"
#include "ui/widgets/verse_box.h"
#include "ui/widgets/verse_tree.h"
#include "verse_view/show_verse.h"
#include "verse_view/verse_page.h"

namespace qalamora {

// Carries out the Quran tab's navigation commands. Every move to a verse goes through
// ShowVerseStep, which renders the verse, retitles the frame and the window, appends a history
// line, selects the key in both trees and refreshes the path label and the previous/next buttons.
// The surah tree (TreeView1) and the juz tree (TreeView5) share session_.juzMode through
// ActiveTree, which picks the tree whose nodes feed the path label and the button state. Typed
// input and history entries are checked by helpers that return either a target or a notice before
// any move is made. Optional callbacks are tested before each use.
void QuranTab::ShowVerseStep(const std::string& key) {
  const ShownVerse shown = ShowVerse(folder_, session_, key, *verseView_);
  Frame2->setTitle(ToQString(shown.frameCaption));
  // Every move names the verse in the window caption, not only tree clicks.
  SetWindowCaption(MainWindowCaption(shown.frameCaption));
  List2->addItem(ToQString(shown.historyEntry));
  SelectInTrees(key);
  // Every move names the verse's path; tree clicks and Go name their own after.
  ShowNavigationPath();
  ControlVerseButton();
  // The callback is optional and runs last, after the caption, history, trees, label and buttons
  // all show the new verse.
  if (VerseShown) VerseShown();
}

void QuranTab::RefreshVersePage() {
  // When GetSandV yields 0 for the current key, nothing is rebuilt. Otherwise the page is rebuilt
  // with the verse's frame caption and shown through the temporary page file.
  if (GetSandV(session_.currentKey, true) == 0) return;
  ShowTempPage(folder_, BuildVersePage(folder_, session_, VerseFrameCaption(session_.currentKey)),
               kVersePageFile, *verseView_);
}

bool QuranTab::SelectInTrees(const std::string& key) {
  // Both trees are searched before the results are combined, so the hidden tree follows too.
  // Writing `||` inline would short-circuit and leave the juz tree unselected whenever the surah
  // tree found the key.
  const bool inSurahTree = TreeView1->Select(key);
  const bool inJuzTree = TreeView5->Select(key);
  return inSurahTree || inJuzTree;
}

void QuranTab::ShowNavigationPath() {
  Label1->setText(ToQString(NavigationLabel(ActiveTree()->Nodes(), session_.currentKey)));
}

VerseTree* QuranTab::ActiveTree() const { return session_.juzMode ? TreeView5 : TreeView1; }

void QuranTab::ControlVerseButton() {
  const VerseTree* tree = ActiveTree();
  // The buttons depend on where the active tree's current item sits among its siblings, so a
  // different tree or selection can change them.
  const VerseButtons buttons = qalamora::ControlVerseButton(
      FindSiblingPosition(tree->Nodes(), VerseTree::KeyOf(tree->currentItem())));
  Command3->setEnabled(buttons.previous);
  Command4->setEnabled(buttons.next);
}

bool QuranTab::QuickRecall(const std::string& reference) {
  const VerseTarget target = qalamora::QuickRecall(reference);
  if (!target.accepted()) {
    ShowNotice(prompter_, *target.notice);
    return false;
  }
  ShowVerseStep(target.key);
  // The verse is shown even when neither tree holds its key. The return value and the notice
  // report that case separately.
  if (TreeView1->Find(target.key) || TreeView5->Find(target.key)) return true;
  ShowNotice(prompter_, kRecallNodeMissing);
  return false;
}

void QuranTab::Go() {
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
  // The label is rebuilt from the juz tree's nodes whatever juzMode is. This replaces the label
  // that ShowVerseStep built from the active tree.
  Label1->setText(ToQString(NavigationLabel(TreeView5->Nodes(), target.key)));
}

void QuranTab::AskQuickRecall() {
  const auto typed = prompter_.Input(ToQString(kQuickRecallPrompt), ToQString(kQuickRecallTitle),
                                     ToQString(kQuickRecallDefault));
  // A cancelled prompt (empty optional) or blank input returns without a notice.
  if (!typed || typed->trimmed().isEmpty()) return;
  QuickRecall(ToProgramTextMarked(*typed));
}

void QuranTab::PreviousVerse() {
  // An empty optional, with no previous verse, leaves everything as it is.
  if (const auto key = PreviousVerseKey(session_.currentKey)) ShowVerseStep(*key);
}

void QuranTab::NextVerse() {
  if (const auto key = NextVerseKey(session_.currentKey)) ShowVerseStep(*key);
}

// Unlike the verse steps, the surah steps have no optional guard: whatever key the surah helpers
// return is shown.
void QuranTab::PreviousSurah() { ShowVerseStep(PreviousSurahKey(session_.currentSurah)); }

void QuranTab::NextSurah() { ShowVerseStep(NextSurahKey(session_.currentSurah)); }

void QuranTab::TreeNodeClicked(VerseTree* tree, QTreeWidgetItem* item) {
  const std::string key = VerseTree::KeyOf(item);
  // The juz tree names the path of every node clicked, verse or not.
  if (tree == TreeView5) Label1->setText(ToQString(NavigationLabel(tree->Nodes(), key)));
  // A key containing "root" marks a grouping node. It stops here, so for such a node only the juz
  // tree's label changes.
  if (key.find("root") != std::string::npos) return;
  ShowVerseStep(key);
  // The label is rebuilt from the clicked tree, which can differ from ActiveTree, and replaces the
  // one ShowVerseStep just set.
  Label1->setText(ToQString(NavigationLabel(tree->Nodes(), key)));
}

void QuranTab::HistoryDoubleClicked(QListWidgetItem* item) {
  if (!item) return;
  const HistoryAction action =
      ParseHistoryEntry(ToProgramTextMarked(item->text()), session_.currentKey);
  switch (action.kind) {
    case HistoryKind::Verse:
      QuickRecall(action.argument);
      break;
    case HistoryKind::AlreadyViewed:
      ShowNotice(prompter_, *action.notice);
      break;
    case HistoryKind::Hadith:
      if (RecallHadith) RecallHadith(action.argument);
      break;
    case HistoryKind::Lookup:
    case HistoryKind::Search:
      // A lookup or search runs only after a Yes answer and only when RunLookup is set. The
      // confirmation notice follows the run.
      if (ShowNotice(prompter_, *action.notice) != PromptAnswer::Yes || !RunLookup) break;
      RunLookup(action.argument);
      ShowNotice(prompter_, *action.confirmation);
      break;
  }
}

void QuranTab::ClearHistory() {
  if (ShowNotice(prompter_, kClearHistoryQuestion) == PromptAnswer::Yes) List2->clear();
}

void QuranTab::createQuranDir2() {
  // The surah tree is refilled only after a Yes answer to the load question.
  if (ShowNotice(prompter_, frm_quran_messages::kLoadSurahNodes) != PromptAnswer::Yes) return;
  TreeView1->Fill(createQuranDir());
  // The current verse stays selected, so the verse buttons keep their sense.
  TreeView1->Select(session_.currentKey);
  ControlVerseButton();
}

void QuranTab::ShowMap() {
  const std::string page = CreateSurahMap(session_.currentSurah, session_.currentKey);
  // An empty page leaves the view's current content in place.
  if (!page.empty()) verseView_->ShowString(page);
}

void QuranTab::VerseLinkClicked(const std::string& url) {
  const std::string key = GetAfter(url, "?");
  // The three checks are independent rather than else-if, so each one tests the same key in turn.
  if (IsVerseKey(key) && OpenSingleVerse) OpenSingleVerse(key, "qur_a");
  // A verse link at the page's end goes to the verse at its other end.
  if (key.starts_with(kLinkCommand) && IsVerseKey(key.substr(kLinkCommand.size())))
    QuickRecall(KeyToReference(key.substr(kLinkCommand.size())));
  // A tag command runs only when ParseTagCommand accepts the key and OpenTag is set.
  if (const std::optional<TagCommand> tag = ParseTagCommand(key); tag && OpenTag)
    OpenTag(tag->verseKey, tag->tagKey);
}

void QuranTab::ShowJuzTree(bool juz) {
  // Visibility and juzMode change before the label and buttons are redrawn, because both read
  // ActiveTree.
  tabs_->setControlShown(TreeView5, juz);
  tabs_->setControlShown(TreeView1, !juz);
  session_.juzMode = juz;
  ShowNavigationPath();
  ControlVerseButton();
}

void QuranTab::CopyVerse() {
  verseView_->Copy();
  ShowNotice(prompter_, frm_quran_messages::kTextCopied);
}

void QuranTab::PrintVerse() { verseView_->PrintWithTemplate(PrintTemplatePath(folder_)); }

void QuranTab::ShowCaption() {
  // The captions come from QuranSoftwareCaption for the current key, not from ShowVerse, and the
  // browser is made visible first.
  WebBrowser1->setVisible(true);
  const SoftwareCaption caption = QuranSoftwareCaption(session_.currentKey);
  SetWindowCaption(caption.window);
  Frame2->setTitle(ToQString(caption.frame));
}

}  // namespace qalamora
