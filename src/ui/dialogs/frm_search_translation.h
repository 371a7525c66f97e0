#pragma once
// "Search Translations of Al-Quran": the translations (and the Arabic texts)
// searched for a typed query; the hits can become a lookup.
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "ui/widgets/view_factory.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qalamora {

class ProgramFolder;
class Prompter;
class SearchRun;
class VerseHost;

class FrmSearchTranslation : public QDialog {
  Q_OBJECT

 public:
  FrmSearchTranslation(const ProgramFolder& folder, Prompter& prompter, VerseHost& host,
                       HtmlViewFactory views, QWidget* parent = nullptr);
  ~FrmSearchTranslation() override;

  // The main window's lookup: run a lookup text, and add a history entry.
  std::function<void(const std::string& text)> RunLookup;
  std::function<void(const std::string& entry)> AddHistory;

  // The search button: the query checks, then DoSearch.
  void SearchClicked();
  void DoSearch(const std::string& query);
  void SearchSurahScope();
  void LoadTrn();
  void ControlOverSEarch(bool searching);
  void SaveChecked();
  void ConvertAsLookup();
  void ShowHit(QTreeWidgetItem* row);
  bool searching() const;
  // Closing is refused while a search runs.
  void reject() override;

  QGroupBox* fraSearch;  // "Search Properties"
  QLineEdit* txtSearch;
  QPushButton* cmdSearch;
  QGroupBox* fraText;
  QTreeWidget* TreeView1;  // "Translations/Text Options"
  QCheckBox* chkVariants;  // "Letter variants"
  QGroupBox* fraScope;
  QTreeWidget* TreeView2;  // "Surah Scope"
  QCheckBox* chkAllSurah;
  QGroupBox* fraResult;    // "Search Result"
  QTreeWidget* ListView1;  // the hits
  QCheckBox* chkSelectAll;
  QPushButton* cmdSave;
  QPushButton* cmdConvert;
  QLabel* Panel1;
  QLabel* Panel2;

 private:
  const ProgramFolder& folder_;
  Prompter& prompter_;
  VerseHost& host_;
  HtmlViewFactory views_;
  std::string query_;
  bool variants_ = false;  // "Letter variants" as the last search ran
  std::string lookupText_;
  std::unique_ptr<SearchRun> run_;
};

}  // namespace qalamora
