#pragma once
// "Search Sufran": the hadith books searched for a typed Arabic query, one
// book's checked chapters at a time, or chapters of several books merged.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qalamora {

class ProgramFolder;
class Prompter;

class frmHadithSearch : public QDialog {
  Q_OBJECT

 public:
  frmHadithSearch(const ProgramFolder& folder, Prompter& prompter, QWidget* parent = nullptr);

  // The main window: run a lookup, add a history entry, show a hit.
  std::function<void(const std::string& text)> RunLookup;
  std::function<void(const std::string& entry)> AddHistory;
  std::function<void(const std::string& hadithKey)> ShowHadith;

  void LoadKitab();
  void CreateChapterList();
  void CreateChapterList4Merge();
  void ControlOverSEarch(bool searching);
  // "Merge Search" of the main window opens the window this way.
  void EnterMergeMode();
  void MultiSearchClicked(bool checked);
  void MergeClicked();
  void AddChapter(QTreeWidgetItem* chapter);
  void RemoveChapter();
  void SearchClicked();
  void DoSearch(const std::string& query, bool merged);
  void SaveChecked();
  void ConvertAsLookup();
  bool searching() const;
  // Closing is refused while a search runs.
  void reject() override;

  QGroupBox* fraOptions;  // "Hadith Text Options"
  QRadioButton *optEntire, *optMatan, *optSanad;
  QGroupBox* fraSingle;  // "Single Book Search"
  QGroupBox* fraBooks;   // "Select Sufran"
  QTreeWidget* TreeView1;
  QCheckBox* chkMulti;
  QGroupBox* fraChapters;  // "Available Chapters"
  QTreeWidget* TreeView2;
  QCheckBox* chkAll;
  QGroupBox* fraMerge;       // "Merged Search (multi-book)"
  QGroupBox* fraMergeBooks;  // "Available Sufran"
  QTreeWidget* TreeView3;
  QGroupBox* fraMergeChapters;  // "Chapter List"
  QTreeWidget* TreeView4;
  QGroupBox* fraSelected;  // "Selected Chapters"
  QTreeWidget* TreeView5;
  QCheckBox* chkMerge;
  QMenu* mnPopup;
  QAction* mnRemove;
  QLineEdit* txtSearch;
  QPushButton* cmdSearch;
  QGroupBox* fraResult;  // "Results"
  QTreeWidget* ListView1;
  QCheckBox* chkSelectAll;
  QPushButton* cmdSave;
  QPushButton* cmdConvert;
  QPushButton* cmdCross;
  QLabel* Panel1;
  QLabel* Panel2;

 private:
  bool merged() const;

  const ProgramFolder& folder_;
  Prompter& prompter_;
  std::string currentBook_, currentBookKey_;
  std::string query_;
  std::string lookupText_;
  bool stop_ = false;
  int64_t count_ = 0;
};

}  // namespace qalamora
