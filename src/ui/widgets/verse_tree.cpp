/*
 * Shows the core's flat node list as a one-column tree and keeps a hash from each node's key to
 * its item. Fill rebuilds both; Find and Select look items up by key, and KeyOf reads the key back
 * from the item's user-role data. Key presses that move the current item, or Enter, are reported
 * as choices.
 */
#include "ui/widgets/verse_tree.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "ui/widgets/cut_text_tip.h"
#include "ui/widgets/program_text.h"

namespace qalamora {

VerseTree::VerseTree(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setUniformRowHeights(true);  // thousands of rows
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Stretch names such as "al-Baqarah (142-252)" are read whole: scroll sideways, never cut them.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  // A name running past the tree's edge reads whole on hover.
  ShowCutTextOnHover(this);
}

void VerseTree::Fill(std::vector<TreeNodeData> nodes) {
  // Updates stay off while thousands of items are built and expanded, so the view repaints once at
  // the end.
  setUpdatesEnabled(false);
  clear();
  items_.clear();
  nodes_ = std::move(nodes);
  items_.reserve(static_cast<qsizetype>(nodes_.size()));
  QList<QTreeWidgetItem*> topLevel;
  std::vector<QTreeWidgetItem*> expand;
  for (const TreeNodeData& node : nodes_) {
    const QString key = ToQString(node.key);
    // The parent is looked up among items made so far, so it must come before its children; an
    // unknown parent key makes the node top-level.
    QTreeWidgetItem* parent = node.parent.empty() ? nullptr : items_.value(ToQString(node.parent));
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
    if (!parent) topLevel << item;
    item->setText(0, ToQString(node.text));
    item->setData(0, Qt::UserRole, key);
    if (node.bold) {
      QFont bold = font();
      bold.setBold(true);
      item->setFont(0, bold);
    }
    if (node.colour) item->setForeground(0, QColor::fromRgb(*node.colour));
    if (node.expanded) expand.push_back(item);
    // A repeated key replaces the earlier entry, so Find returns the last node with that key.
    items_.insert(key, item);
  }
  addTopLevelItems(topLevel);
  for (QTreeWidgetItem* item : expand) item->setExpanded(true);
  setUpdatesEnabled(true);
}

QTreeWidgetItem* VerseTree::Find(const std::string& key) const {
  return items_.value(ToQString(key));
}

bool VerseTree::Select(const std::string& key) {
  QTreeWidgetItem* item = Find(key);
  if (!item) return false;
  setCurrentItem(item);
  scrollToItem(item);
  return true;
}

std::string VerseTree::KeyOf(const QTreeWidgetItem* item) {
  return item ? ToProgramText(item->data(0, Qt::UserRole).toString()).value_or(std::string())
              : std::string();
}

void VerseTree::keyPressEvent(QKeyEvent* event) {
  const QTreeWidgetItem* before = currentItem();
  QTreeWidget::keyPressEvent(event);
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (currentItem() && (enter || currentItem() != before)) emit chosenByKeyboard(currentItem());
}

}  // namespace qalamora
