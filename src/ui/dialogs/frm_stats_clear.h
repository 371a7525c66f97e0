#pragma once
// The dialog that erases the reading records of verses, of hadith, or both.
#include <QDialog>

#include "storage/program_folder.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace qalamora {

class Prompter;

class frmStatsClear : public QDialog {
  Q_OBJECT

 public:
  frmStatsClear(const ProgramFolder& folder, Prompter& prompter, QWidget* parent = nullptr);

  QGroupBox* Frame1;      // "Select Statistic to be Cleared"
  QCheckBox* Check1;      // Al-Quran
  QCheckBox* Check2;      // Al-Hadith
  QPushButton* Command1;  // Clear
  QPushButton* Command2;  // Cancel

  // Accepts the dialog once a box was checked and its questions asked.
  void Clear();

 private:
  void ClearStatQ();
  void ClearHadith();

  ProgramFolder folder_;
  Prompter& prompter_;
};

}  // namespace qalamora
