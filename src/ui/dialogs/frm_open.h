#pragma once
// The user folder window: the tagged verses and hadith as a tree, their tags
// as a list; search, open and delete tags; export and import all records.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "storage/program_folder.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qalamora {

class Prompter;
struct TagRow;
class VerseHost;
class VerseTree;

class frmOpen : public QDialog {
  Q_OBJECT

 public:
  // `openHadith` shows a hadith key in the hadith display window.
  frmOpen(const ProgramFolder& folder, Prompter& prompter, VerseHost& host,
          std::function<void(const std::string&)> openHadith, QWidget* parent = nullptr);

  VerseTree* TreeView1;
  QTreeWidget* ListView1;
  QLineEdit* Text1;       // search text
  QPushButton* Command1;  // Search
  QPushButton* Command2;  // Delete
  QPushButton* Command3;  // Open
  QPushButton* Command4;  // Close
  QPushButton* cmdExport;
  QPushButton* cmdImport;

  void BuildTree();
  // The tags of a verse or hadith node.
  void ShowTags(const std::string& nodeKey);
  void DeleteTag();
  void SearchTags();
  // Opens the item of the selected row and closes the window.
  void OpenRow();
  void ExportRecords();
  void ImportRecords();

 private:
  void FillRows(const std::vector<TagRow>& rows);
  void SetSecondColumn(const char* header, int twips);

  ProgramFolder folder_;
  Prompter& prompter_;
  VerseHost& host_;
  std::function<void(const std::string&)> openHadith_;
  std::string shownNode_;  // the node whose tags the list shows; empty after a search
};

}  // namespace qalamora
