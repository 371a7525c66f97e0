/*
 * Shows a hadith navigator built from the core's node list. Fill indexes each item by key in
 * items_, so children find their parent, and Find and KeyOf map between keys and items. Each key
 * is also stored on its item as Qt text and turned back into program bytes when read. Moves with
 * the arrow keys and Enter are reported through chosenByKeyboard.
 */
#include "ui/widgets/hadith_node_tree.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "ui/widgets/cut_text_tip.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/tree_images.h"

namespace qalamora {

HadithNodeTree::HadithNodeTree(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setUniformRowHeights(true);  // thousands of hadith in a large kitab
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Kitab titles are long: scroll sideways rather than cut them.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  // A name running past the tree's edge reads whole on hover.
  ShowCutTextOnHover(this);
}

void HadithNodeTree::Fill(const std::vector<HadithTreeNode>& nodes) {
  setUpdatesEnabled(false);
  Clear();
  items_.reserve(static_cast<qsizetype>(nodes.size()));
  QList<QTreeWidgetItem*> topLevel;
  for (const HadithTreeNode& node : nodes) {
    const QString key = ToQString(node.key);
    // A parent key not yet seen, such as a child listed before its parent, leaves the node at top
    // level.
    QTreeWidgetItem* parent = node.parent.empty() ? nullptr : items_.value(ToQString(node.parent));
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
    if (!parent) topLevel << item;
    item->setText(0, ToQString(node.text));
    item->setData(0, Qt::UserRole, key);
    item->setIcon(0, TreeNodeIcon(node.icon, node.selectedIcon));
    // A repeated key replaces the earlier entry, so Find and later children reach the newer item.
    items_.insert(key, item);
  }
  addTopLevelItems(topLevel);
  setUpdatesEnabled(true);
}

void HadithNodeTree::Clear() {
  clear();
  items_.clear();
}

QTreeWidgetItem* HadithNodeTree::Find(const std::string& key) const {
  return items_.value(ToQString(key));
}

// Empty for a null item, or for a key that Windows-1256 cannot write back.
std::string HadithNodeTree::KeyOf(const QTreeWidgetItem* item) {
  return item ? ToProgramText(item->data(0, Qt::UserRole).toString()).value_or(std::string())
              : std::string();
}

QString HadithNodeTree::FullPath(const QTreeWidgetItem* item) {
  QStringList texts;
  for (; item; item = item->parent()) texts.prepend(item->text(0));
  return texts.join(QLatin1Char('\\'));
}

void HadithNodeTree::keyPressEvent(QKeyEvent* event) {
  const QTreeWidgetItem* before = currentItem();
  QTreeWidget::keyPressEvent(event);
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter reports even when the current item is unchanged; other keys report only when they moved
  // it.
  if (currentItem() && (enter || currentItem() != before)) emit chosenByKeyboard(currentItem());
}

}  // namespace qalamora
