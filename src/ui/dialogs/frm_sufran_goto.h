#pragma once
// The reference dialog: a book and a printed hadith number, handed to the
// main window's hadith recall.
#include <QDialog>
#include <vector>

#include "quran/verse_nodes.h"
#include "storage/program_folder.h"

class QComboBox;
class QPushButton;

namespace qalamora {

class HadithHost;
class Prompter;
class VerseBox;

class frmSufranGoto : public QDialog {
  Q_OBJECT

 public:
  frmSufranGoto(const ProgramFolder& folder, Prompter& prompter, HadithHost& host,
                QWidget* parent = nullptr);

  QComboBox* Combo1;      // every book of the list
  VerseBox* Text1;        // the printed number: digits only
  QPushButton* Command1;  // View
  QPushButton* Command2;  // Cancel

  void View();

 private:
  ProgramFolder folder_;
  Prompter& prompter_;
  HadithHost& host_;
  std::vector<ComboItem> books_;
};

}  // namespace qalamora
