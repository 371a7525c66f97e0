#pragma once
// "Al-Quran and Tafsirs Search with Arabic Keyboard": the Arabic texts searched
// for a query composed on the keyboard page.
#include <QDialog>
#include <memory>
#include <string>

#include "ui/widgets/view_factory.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qalamora {

class HtmlView;
class ProgramFolder;
class Prompter;
class SearchRun;
class VerseHost;

class frmKeyBoardSearch : public QDialog {
  Q_OBJECT

 public:
  frmKeyBoardSearch(const ProgramFolder& folder, Prompter& prompter, VerseHost& host,
                    HtmlViewFactory views, QWidget* parent = nullptr);
  ~frmKeyBoardSearch() override;

  // Runs a search, or asks to stop the running one (the keyboard page's Search key).
  void DoSearch(const std::string& query);
  void SearchSurahScope();
  void LoadTrn();
  void ControlOverSEarch(bool searching);
  void SaveChecked();
  void ShowHit(QTreeWidgetItem* row);
  bool searching() const;

  QGroupBox* fraKeyboard;
  QWidget* WOW2Ctl1;  // the keyboard page
  QGroupBox* fraText;
  QTreeWidget* TreeView1;  // "Text Options"
  QGroupBox* fraScope;
  QTreeWidget* TreeView2;  // "Search Scope"
  QCheckBox* chkAllSurah;
  QCheckBox* chkVariants;  // "Letter variants"
  QTreeWidget* ListView1;  // the hits
  QPushButton* cmdSave;
  QCheckBox* chkSelectAll;
  QPushButton* cmdLookup;
  QPushButton* cmdSearch;
  QLabel* Panel1;
  QLabel* Panel2;

  // Closing is refused while a search runs.
  void reject() override;

 private:
  const ProgramFolder& folder_;
  Prompter& prompter_;
  VerseHost& host_;
  HtmlViewFactory views_;
  HtmlView* keyboard_;
  std::string query_;
  bool variants_ = false;  // "Letter variants" as the last search ran
  std::unique_ptr<SearchRun> run_;
};

}  // namespace qalamora
