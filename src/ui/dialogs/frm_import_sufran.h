#pragma once
// "Import New Sufran...": a hadith book from a CSV file into the library. The
// reader sees what the file holds before anything is written; the import runs
// with a progress bar and can be stopped, which leaves the library unchanged.
#include <QDialog>
#include <optional>

#include "hadith/hadith_import.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace qalamora {

class ProgramFolder;
class Prompter;

class frmImportSufran : public QDialog {
  Q_OBJECT

 public:
  frmImportSufran(const ProgramFolder& folder, Prompter& prompter, QWidget* parent = nullptr);

  // Reads and checks the file, then shows its books and first rows.
  void LoadFile(const QString& path);
  // True once a book has been added to the library.
  bool Imported() const { return imported_; }

  QLineEdit* txtFile;
  QPushButton* cmdBrowse;
  QLabel* lblSummary;
  QTreeWidget* lstPreview;  // the first hadith of the file
  QProgressBar* ProgressBar1;
  QPushButton* cmdImport;
  QPushButton* cmdStop;
  QPushButton* cmdClose;

 protected:
  void reject() override;

 private:
  void Browse();
  void Import();
  void ShowPlan();

  const ProgramFolder& folder_;
  Prompter& prompter_;
  std::optional<ImportPlan> plan_;
  bool running_ = false, stopRequested_ = false, imported_ = false;
};

}  // namespace qalamora
