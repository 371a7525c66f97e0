#pragma once
// The saved lookups: listed by name, run again or deleted.
#include <QDialog>
#include <functional>
#include <string>

#include "storage/program_folder.h"

class QGroupBox;
class QPushButton;
class QTreeWidget;

namespace qalamora {

class Prompter;

class frmOpenLookups : public QDialog {
  Q_OBJECT

 public:
  frmOpenLookups(const ProgramFolder& folder, Prompter& prompter, QWidget* parent = nullptr);

  // Runs a lookup text in the main window's lookup box.
  std::function<void(const std::string& text)> RunLookup;

  // Fills the list afresh from the saved lookups.
  void FillList();
  void ReLookup();
  void DeleteLookup();

  QGroupBox* Frame1;
  QTreeWidget* ListView1;  // "Caption" and "Queries"
  QPushButton* Command1;   // "&Re-Lookup"
  QPushButton* Command2;   // "&Delete"

 private:
  void SetButtons(bool enabled);

  ProgramFolder folder_;
  Prompter& prompter_;
};

}  // namespace qalamora
