#pragma once
// "User Data: Saved Search Result": the saved results listed, reopened,
// deleted and turned into lookups.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "search/hadith_match.h"
#include "search/saved_results.h"
#include "ui/widgets/view_factory.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qalamora {

class ProgramFolder;
class Prompter;
class VerseHost;

class frmOpenSearch : public QDialog {
  Q_OBJECT

 public:
  frmOpenSearch(const ProgramFolder& folder, Prompter& prompter, VerseHost& host,
                HtmlViewFactory views, QWidget* parent = nullptr);

  // The main window's lookup run, and its hadith search viewer.
  std::function<void(const std::string& text)> RunLookup;
  std::function<void(const std::string& hadithKey, const HadithMatch& match)> ShowHadith;

  void GetSearchDataText();
  void OpenRecord(QListWidgetItem* item);
  void OpenHit(QTreeWidgetItem* row);
  void DeleteResult();
  void ConvertAsLookup();

  QGroupBox* fraTerms;  // "Search Terms"
  QListWidget* List1;
  QGroupBox* fraResult;  // "Search Result"
  QTreeWidget* ListView1;
  QPushButton* cmdDelete;
  QPushButton* cmdConvert;
  QLabel* Panel1;
  QLabel* Panel2;

 private:
  const SavedResult* Opened() const;

  const ProgramFolder& folder_;
  Prompter& prompter_;
  VerseHost& host_;
  HtmlViewFactory views_;
  std::vector<SavedResult> records_;
  std::string openedKey_;
};

}  // namespace qalamora
