#pragma once
// A hadith navigator (book tree, bab tree) as a tree widget, keyed like the
// core's node list, each node with its image and its image when selected.
#include <QHash>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "hadith/hadith_trees.h"

namespace qalamora {

class HadithNodeTree : public QTreeWidget {
  Q_OBJECT

 public:
  explicit HadithNodeTree(QWidget* parent = nullptr);

  // Replaces the whole tree with the nodes (parents before their children).
  void Fill(const std::vector<HadithTreeNode>& nodes);
  void Clear();

  QTreeWidgetItem* Find(const std::string& key) const;
  static std::string KeyOf(const QTreeWidgetItem* item);
  // The node's path from its top-level node, texts joined by "\".
  static QString FullPath(const QTreeWidgetItem* item);

 signals:
  // The reader moved to a node with the arrow keys or pressed Enter on it: it
  // acts as a click.
  void chosenByKeyboard(QTreeWidgetItem* item);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QHash<QString, QTreeWidgetItem*> items_;
};

}  // namespace qalamora
