#pragma once
// The book choice dialog: which books the hadith tree lists.
#include <QDialog>
#include <vector>

#include "hadith/book_choice.h"
#include "storage/program_folder.h"

class QGroupBox;
class QPushButton;
class QTreeWidget;

namespace qalamora {

class HadithHost;
class Prompter;

class frmSufranOptions : public QDialog {
  Q_OBJECT

 public:
  frmSufranOptions(const ProgramFolder& folder, Prompter& prompter, HadithHost& host,
                   QWidget* parent = nullptr);

  QGroupBox* Frame1;  // "List of Available Sufran"
  QTreeWidget* TreeView1;
  QPushButton* Command1;  // Save
  QPushButton* Command2;  // Save and Reload

  void Save();
  void SaveAndReload();

 private:
  void LoadKitabs();
  // Writes every check mark; false (after saying so) when a write fails.
  bool WriteChoice();

  ProgramFolder folder_;
  Prompter& prompter_;
  HadithHost& host_;
  std::vector<BookChoice> books_;
};

}  // namespace qalamora
