#pragma once
// "Manage my Mujam List": the words the reader saved from the word index; one
// of them is chosen to show its verses again.
#include <QDialog>
#include <string>

#include "storage/program_folder.h"

class QListWidget;
class QPushButton;

namespace qalamora {

class frmMujamList : public QDialog {
  Q_OBJECT

 public:
  explicit frmMujamList(const ProgramFolder& folder, QWidget* parent = nullptr);

  // The word argument of the chosen word; empty when none was chosen.
  const std::string& Chosen() const { return chosen_; }

  QListWidget* List1;     // one row per saved word
  QPushButton* cmdOpen;   // "&Open": what a double-click does
  QPushButton* cmdClose;  // "&Close"

 private:
  void OpenSelected();

  std::string chosen_;
};

}  // namespace qalamora
