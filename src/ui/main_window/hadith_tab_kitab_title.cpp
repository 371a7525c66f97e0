// Kitab titles edited in place in the book tree.
#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>

#include "hadith/hadith_store.h"
#include "ui/main_window/hadith_tab.h"
#include "ui/widgets/hadith_node_tree.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"

namespace qalamora {

void HadithTab::AllowKitabTitleEdits() {
  const QSignalBlocker quiet(TreeView3);
  TreeView3->setEditTriggers(QAbstractItemView::EditKeyPressed);
  // Book nodes ("sunan_" + book) stand for the book list's titles, not a kitab's.
  for (QTreeWidgetItemIterator it(TreeView3); *it; ++it)
    if (!HadithNodeTree::KeyOf(*it).starts_with("sunan"))
      (*it)->setFlags((*it)->flags() | Qt::ItemIsEditable);
}

void HadithTab::KitabTitleEdited(QTreeWidgetItem* item) {
  const std::string key = HadithNodeTree::KeyOf(item);
  if (key.empty() || key.starts_with("sunan")) return;
  const std::string stored = GetHadithKitabName(folder_, key);
  const std::optional<std::string> title = ToProgramText(item->text(0));
  if (title == stored) return;  // a change of icon or selection, not of the text
  if (title && SaveKitabName(folder_, key, *title)) return;
  ShowNotice(prompter_, kErrorSaving);
  const QSignalBlocker quiet(TreeView3);
  item->setText(0, ToQString(stored));
}

}  // namespace qalamora
