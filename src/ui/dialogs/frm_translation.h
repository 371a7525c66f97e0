#pragma once
// The translation choice dialog: which texts the verse page shows.
#include <QDialog>
#include <vector>

#include "quran/text_choice.h"
#include "storage/program_folder.h"

class QPushButton;
class QTreeWidget;

namespace qalamora {

class Prompter;
class VerseHost;

class frmTranslation : public QDialog {
  Q_OBJECT

 public:
  frmTranslation(const ProgramFolder& folder, Prompter& prompter, VerseHost& host,
                 QWidget* parent = nullptr);

  QTreeWidget* TreeView1;
  QPushButton* Command1;  // Save
  QPushButton* Command2;  // Cancel

  void LoadTrn();
  void Save();

 private:
  const ProgramFolder& folder_;
  Prompter& prompter_;
  VerseHost& host_;
  std::vector<TextChoice> nodes_;
};

}  // namespace qalamora
