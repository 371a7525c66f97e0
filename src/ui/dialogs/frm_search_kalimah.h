#pragma once
// "Search Kalimah in Al-Quran": the reader types an Arabic word and sees the
// words of the index that hold it, the vowelled forms under their bare
// spelling; a chosen word's verse list opens as the word index opens it.
#include <QDialog>
#include <string>

#include "storage/program_folder.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qalamora {

class Prompter;

class frmSearchKalimah : public QDialog {
  Q_OBJECT

 public:
  frmSearchKalimah(const ProgramFolder& folder, Prompter& prompter, QWidget* parent = nullptr);

  // The word argument of the chosen word; empty when none was chosen.
  const std::string& Chosen() const { return chosen_; }

  QLineEdit* txtKalimah;
  QPushButton* cmdSearch;
  QLabel* lblFound;       // how many words and spellings matched
  QTreeWidget* lstWords;  // spellings, and under each its vowelled forms
  QPushButton* cmdOpen;   // the chosen word's verse list
  QPushButton* cmdClose;

  void Search();
  // Opens the current word; on a spelling of one form, that form.
  void OpenCurrent();

 private:
  ProgramFolder folder_;
  Prompter& prompter_;
  std::string chosen_;
};

}  // namespace qalamora
