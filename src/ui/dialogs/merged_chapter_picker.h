#pragma once
// "Merged Search (multi-book)": chapters of several books picked one by one
// from "Available Sufran" and "Chapter List" into "Selected Chapters", and
// removed from there by its pop-up menu.
#include <QGroupBox>
#include <vector>

#include "search/hadith_search.h"

class QAction;
class QCheckBox;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace qalamora {

class ProgramFolder;
class Prompter;

class MergedChapterPicker : public QGroupBox {
  Q_OBJECT

 public:
  MergedChapterPicker(const ProgramFolder& folder, Prompter& prompter, QWidget* parent);

  void LoadKitab();
  // CreateChapterList4Merge: the chapters of the book selected in "Available Sufran".
  void CreateChapterList4Merge();
  void AddChapter(QTreeWidgetItem* chapter);
  void RemoveChapter();
  // The three lists and their frames on or off.
  void SetListsEnabled(bool on);
  // Every node of "Selected Chapters" in order, each in its own book.
  std::vector<HadithChapter> SelectedChapters() const;

  QGroupBox* fraMergeBooks;  // "Available Sufran"
  QTreeWidget* TreeView3;
  QGroupBox* fraMergeChapters;  // "Chapter List"
  QTreeWidget* TreeView4;
  QGroupBox* fraSelected;  // "Selected Chapters"
  QTreeWidget* TreeView5;
  QCheckBox* chkMerge;  // "Enable &Merge Search"
  QMenu* mnPopup;
  QAction* mnRemove;

 private:
  const ProgramFolder& folder_;
  Prompter& prompter_;
};

}  // namespace qalamora
