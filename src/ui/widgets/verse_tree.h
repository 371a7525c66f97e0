#pragma once
// A verse navigator (surah tree, juz tree) as a tree widget, keyed like the
// core's node list so the window can select a verse by its key.
#include <QHash>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "quran/verse_nodes.h"

namespace qalamora {

class VerseTree : public QTreeWidget {
  Q_OBJECT

 public:
  explicit VerseTree(QWidget* parent = nullptr);

  // Replaces the whole tree with the nodes (parents before their children).
  void Fill(std::vector<TreeNodeData> nodes);
  const std::vector<TreeNodeData>& Nodes() const { return nodes_; }

  QTreeWidgetItem* Find(const std::string& key) const;
  // Selects and shows the node; false when the tree has no such key.
  bool Select(const std::string& key);
  static std::string KeyOf(const QTreeWidgetItem* item);

 signals:
  // The reader moved to a node with the arrow keys or pressed Enter on it: it
  // acts as a click.
  void chosenByKeyboard(QTreeWidgetItem* item);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::vector<TreeNodeData> nodes_;
  QHash<QString, QTreeWidgetItem*> items_;
};

}  // namespace qalamora
