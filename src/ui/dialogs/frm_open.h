#pragma once
// The user folder window: the tagged verses and hadith as a tree, their tags
// as a list; search, open and delete tags; the links, floats, notes and groups
// beside them; export and import all records.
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
  // The rows of a node: a verse's or hadith's tags, a verse's links, the
  // floats, the notes, a group's verses.
  void ShowTags(const std::string& nodeKey);
  // The node of `item` (a tagged verse or hadith) with its tag `tagKey` current.
  void ShowTag(const std::string& item, const std::string& tagKey);
  // Deletes the selected row's tag, link, float or note, after asking.
  void DeleteTag();
  void SearchTags();
  // Opens the item of the selected row and closes the window.
  void OpenRow();
  void ExportRecords();
  void ImportRecords();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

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
