#pragma once
// "Single Book Search": a book clicked in "Select Sufran" lists its chapters
// in "Available Chapters" with check boxes; "&Enable Multi-Search" puts check
// boxes on the books instead.
#include <QGroupBox>
#include <optional>
#include <string>
#include <vector>

#include "notice.h"
#include "search/hadith_search.h"

class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace qalamora {

class ProgramFolder;

class SingleBookPicker : public QGroupBox {
  Q_OBJECT

 public:
  SingleBookPicker(const ProgramFolder& folder, QWidget* parent);

  void LoadKitab();
  // CreateChapterList: the chapters of the book selected in "Select Sufran".
  void CreateChapterList();
  void MultiSearchClicked(bool checked);
  // The book and chapter lists on or off around a search.
  void SetChoosing(bool on);
  void SetPickingEnabled(bool on);
  // What is missing before a search: a checked book in multi-search, a
  // clicked book, a checked chapter.
  std::optional<Notice> Problem() const;
  // The checked chapters in list order; none in multi-search, which offers
  // its choice but walks no chapter.
  std::vector<HadithChapter> CheckedChapters() const;

  QGroupBox* fraBooks;  // "Select Sufran"
  QTreeWidget* TreeView1;
  QCheckBox* chkMulti;
  QGroupBox* fraChapters;  // "Available Chapters"
  QTreeWidget* TreeView2;
  QCheckBox* chkAll;

 private:
  void ChooseBook(QTreeWidgetItem* book);

  const ProgramFolder& folder_;
  std::string currentBook_;
};

}  // namespace qalamora
