#pragma once
// The statistics window: how much of the Quran and of each hadith book the
// reader has opened.
#include <QDialog>

#include "storage/program_folder.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace qalamora {

class Prompter;

class frmTracking : public QDialog {
  Q_OBJECT

 public:
  frmTracking(const ProgramFolder& folder, Prompter& prompter, QWidget* parent = nullptr);

  QLabel* Label1;          // Quran percentage
  QLabel* Label2;          // Quran count
  QTreeWidget* ListView1;  // surahs
  QLabel* Label3;          // hadith percentage
  QLabel* Label4;          // hadith count
  QTreeWidget* ListView2;  // books
  QPushButton* Command1;   // Close
  QPushButton* Command2;   // Clear

  // Fills every figure and both lists afresh from the records.
  void LoadStats();
  // Opens the clear dialog; the figures are loaded again after a clear.
  void OpenClear();

 private:
  ProgramFolder folder_;
  Prompter& prompter_;
};

}  // namespace qalamora
