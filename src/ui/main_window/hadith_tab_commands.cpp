// The Hadith part's commands: the trees, the page, its menu and the recall.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTreeWidgetItemIterator>

#include "hadith/book_choice.h"
#include "hadith/hadith_page.h"
#include "hadith/hadith_recall.h"
#include "hadith/hadith_store.h"
#include "hadith/hadith_trees.h"
#include "html_view.h"
#include "storage/shipped_pages.h"
#include "ui/dialogs/frm_hadith_search_show.h"
#include "ui/main_window/hadith_tab.h"
#include "ui/widgets/hadith_node_tree.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"

namespace qalamora {

// Shows the notices one by one in their order; an empty list shows nothing.
void HadithTab::ShowNotices(const std::vector<Notice>& notices) {
  for (const Notice& notice : notices) ShowNotice(prompter_, notice);
}

// Both trees are cleared first so no bab nodes from an earlier kitab remain under a rebuilt book
// tree.
void HadithTab::CrHadithTw(const HadithProgress& progress) {
  TreeView3->Clear();
  TreeView4->Clear();
  const HadithTree tree = qalamora::CrHadithTw(folder_, progress);
  TreeView3->Fill(tree.nodes);
  // AllowKitabTitleEdits marks the items that exist now, so it must run after Fill.
  AllowKitabTitleEdits();
  ShowNotices(tree.notices);
}

// Book nodes (keys starting "sunan") are not kitabs and open nothing; a null item is ignored.
void HadithTab::BookNodeClicked(QTreeWidgetItem* item) {
  if (!item) return;
  const std::string key = HadithNodeTree::KeyOf(item);
  if (key.starts_with("sunan")) return;
  // What the build needs is taken now: the item may be gone by the time it runs.
  treeClicks_.Run([this, key, path = HadithNodeTree::FullPath(item),
                   title = ToProgramTextMarked(item->text(0))] { OpenKitab(key, path, title); });
}

// The view shows the kitab's opening page, so hadithOnShow_ is false until a bab node shows a
// hadith.
void HadithTab::OpenKitab(const std::string& key, const QString& path, const std::string& title) {
  if (KitabOpening) KitabOpening();
  shared_.pathFrame->setTitle(path);
  kitabOpened_ = true;
  hadithOnShow_ = false;
  ShowPageControls(true);
  hadithView_->ShowString(KitabOpeningHtml(title));
  // Only the window caption: the path frame keeps the kitab's path until a
  // hadith of it is shown, rather than the path of a bab of the last kitab.
  SetWindowCaption();
  GetBabinKitab(key);
}

// The progress bar and label are visible only while the bab tree loads, and the callback sets the
// maximum before the value.
void HadithTab::GetBabinKitab(const std::string& kitabKey) {
  TreeView4->Clear();
  shared_.progressBar->setVisible(true);
  shared_.progressLabel->setVisible(true);
  const BabTree tree = qalamora::GetBabinKitab(
      folder_, kitabKey, [this](int value, int maximum, const std::string& label) {
        shared_.progressBar->setMaximum(maximum);
        shared_.progressBar->setValue(value);
        shared_.progressLabel->setText(ToQString(label));
      });
  // The session keeps the kitab entry of the tree just loaded.
  session_.currentKitabEntry = tree.kitabEntry;
  TreeView4->Fill(tree.nodes);
  shared_.progressBar->setVisible(false);
  shared_.progressLabel->setVisible(false);
  ShowNotices(tree.notices);
}

// Both keys are taken now, while the item and its parent still exist.
void HadithTab::BabNodeClicked(QTreeWidgetItem* item) {
  if (!item) return;
  treeClicks_.Run(
      [this, node = HadithNodeTree::KeyOf(item), parent = HadithNodeTree::KeyOf(item->parent())] {
        CreateHadithPage(BabTreeClick(session_, node, parent));
      });
}

// Runs at once, not through treeClicks_. Selecting the item first matters because PathCaption
// reads the tree's current item. The item must be non-null.
void HadithTab::ShowBabNode(QTreeWidgetItem* item) {
  TreeView4->setCurrentItem(item);
  CreateHadithPage(
      BabTreeClick(session_, HadithNodeTree::KeyOf(item), HadithNodeTree::KeyOf(item->parent())));
}

// Book nodes are keyed book + "_" + kitab entry. A bab heading is found as "x" + book + "_" + bab
// entry, and a hadith by its own key. If the last step fails, the kitab is already open but false
// is returned.
bool HadithTab::OpenInReader(const std::string& hadithKey) {
  const std::optional<HadithTreePlace> place = FindInHadithTrees(folder_, hadithKey);
  if (!place) return false;
  const std::string book = SplitHadithKey(hadithKey).book;
  QTreeWidgetItem* kitab = TreeView3->Find(book + "_" + place->kitabEntry);
  if (!kitab) return false;
  TreeView3->setCurrentItem(kitab);
  OpenKitab(HadithNodeTree::KeyOf(kitab), HadithNodeTree::FullPath(kitab),
            ToProgramTextMarked(kitab->text(0)));
  QTreeWidgetItem* node =
      TreeView4->Find(place->babHeading ? "x" + book + "_" + place->babEntry : hadithKey);
  if (!node) return false;
  ShowBabNode(node);
  return true;
}

void HadithTab::StepHadith(int step) {
  // Hadith nodes only: a bab heading is passed over, as the reader reads on.
  std::vector<QTreeWidgetItem*> hadith;
  int at = -1;
  // at is the number of hadith seen before the current item. That is its own index if it is a
  // hadith, or the first hadith after it if it is a heading.
  for (QTreeWidgetItemIterator it(TreeView4); *it; ++it) {
    if (*it == TreeView4->currentItem()) at = static_cast<int>(hadith.size());
    if (!HadithNodeTree::KeyOf(*it).starts_with('x')) hadith.push_back(*it);
  }
  if (hadith.empty()) return;
  const bool onHadith =
      at >= 0 && at < static_cast<int>(hadith.size()) && hadith[at] == TreeView4->currentItem();
  // From a bab heading (or nothing), the next hadith is the first after it.
  const int target = at < 0 ? (step > 0 ? 0 : -1) : (onHadith || step < 0 ? at + step : at);
  // Stepping past either end does nothing.
  if (target < 0 || target >= static_cast<int>(hadith.size())) return;
  treeClicks_.Run([this, item = hadith[target]] { ShowBabNode(item); });
}

void HadithTab::CreateHadithPage(const std::string& hadithKey) {
  const ShownHadith shown = qalamora::CreateHadithPage(folder_, session_, hadithKey, *hadithView_);
  // A bab heading shown instead of a hadith leaves hadithOnShow_ false.
  hadithOnShow_ = !session_.babHeadingShown;
  shared_.pathFrame->window()->setWindowTitle(ToQString(shown.windowCaption));
  if (!shown.historyEntry.empty()) shared_.history->addItem(ToQString(shown.historyEntry));
  shared_.pathFrame->setTitle(PathCaption());
  ShowNotices(shown.notices);
}

void HadithTab::ShowPageAgain() {
  // With no hadith yet there is no page to build again.
  if (session_.currentHadithKey.empty()) return;
  ShowNotices(ShowHadithPageAgain(folder_, session_, *hadithView_));
}

QString HadithTab::PathCaption() const {
  QString path = HadithNodeTree::FullPath(TreeView3->currentItem()) + QLatin1Char('\\') +
                 HadithNodeTree::FullPath(TreeView4->currentItem());
  // Example: "Book\Kitab" and "Bab\Hadith" give "Book > Kitab > Bab > Hadith". Any backslash
  // inside either path becomes " > " as well.
  return path.replace(QLatin1Char('\\'), QStringLiteral(" > "));
}

void HadithTab::SetWindowCaption() {
  shared_.pathFrame->window()->setWindowTitle(
      ToQString(HadithSoftwareCaption(folder_, session_.currentHadithKey)));
}

void HadithTab::SetSoftwareCaption() {
  SetWindowCaption();
  // With no hadith shown, the frame shows "E-Book" instead of a tree path.
  shared_.pathFrame->setTitle(session_.currentHadithKey.empty() ? QStringLiteral("E-Book")
                                                                : PathCaption());
}

bool HadithTab::RecallHadith(const std::string& reference, bool colonForm) {
  const HadithRecall recall = qalamora::RecallHadith(folder_, reference, colonForm);
  // A rejected reference shows its notice and never opens the viewer.
  if (!recall.accepted()) {
    ShowNotice(prompter_, *recall.notice);
    return false;
  }
  session_.viewerHadithKey = recall.key;
  return ShowInViewer(recall.key, ToQString(recall.viewerCaption));
}

// The reading is recorded and its history entry added before the modal viewer runs. The result
// tells the caller whether the reader asked to read on.
bool HadithTab::ShowInViewer(const std::string& hadithKey, const QString& caption,
                             const HadithMatch& match) {
  frmHadithSearchShow viewer(folder_, prompter_, views_, shared_.pathFrame->window());
  viewer.setWindowTitle(caption);
  ShowNotices(viewer.ShowHadith(hadithKey, match));
  const std::string entry = RecordHadithReading(folder_, hadithKey);
  if (!entry.empty()) shared_.history->addItem(ToQString(entry));
  RunModal(viewer);
  return viewer.ReadOnAsked();
}

void HadithTab::PrintHadith() { hadithView_->PrintWithTemplate(PrintTemplatePath(folder_)); }

void HadithTab::CopyHadith() {
  hadithView_->Copy();
  ShowNotice(prompter_, kHadithCopied);
}

}  // namespace qalamora
