#pragma once
// "Search Sufran": the hadith books searched for a typed Arabic query, one
// book's checked chapters at a time, or chapters of several books merged.
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "search/hadith_match.h"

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

class MergedChapterPicker;
class ProgramFolder;
class Prompter;
class SearchRun;
class SingleBookPicker;

class frmHadithSearch : public QDialog {
  Q_OBJECT

 public:
  frmHadithSearch(const ProgramFolder& folder, Prompter& prompter, QWidget* parent = nullptr);
  ~frmHadithSearch() override;

  // The main window: run a lookup, add a history entry, show a hit.
  std::function<void(const std::string& text)> RunLookup;
  std::function<void(const std::string& entry)> AddHistory;
  std::function<void(const std::string& hadithKey, const HadithMatch& match)> ShowHadith;

  void LoadKitab();
  void ControlOverSEarch(bool searching);
  // "Merge Search" of the main window opens the window this way.
  void EnterMergeMode();
  void MergeClicked();
  void SearchClicked();
  void DoSearch(const std::string& query, bool merged);
  void SaveChecked();
  void ConvertAsLookup();
  bool searching() const;
  // Closing is refused while a search runs.
  void reject() override;

  QGroupBox* fraOptions;  // "Hadith Text Options"
  QRadioButton *optEntire, *optMatan, *optSanad;
  SingleBookPicker* fraSingle;  // "Single Book Search"
  // Its lists, named as the window names them.
  QTreeWidget* TreeView1;  // "Select Sufran"
  QCheckBox* chkMulti;
  QGroupBox* fraChapters;  // "Available Chapters"
  QTreeWidget* TreeView2;
  MergedChapterPicker* fraMerge;  // "Merged Search (multi-book)"
  QTreeWidget* TreeView3;         // "Available Sufran"
  QTreeWidget* TreeView4;         // "Chapter List"
  QTreeWidget* TreeView5;         // "Selected Chapters"
  QCheckBox* chkMerge;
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
  void FitKitabColumn();

  const ProgramFolder& folder_;
  Prompter& prompter_;
  std::string query_;
  // The part the last search searched, for its hits' highlight.
  HadithPart part_ = HadithPart::Entire;
  std::string lookupText_;
  std::unique_ptr<SearchRun> run_;
};

}  // namespace qalamora
