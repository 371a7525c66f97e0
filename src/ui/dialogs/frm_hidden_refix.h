#pragma once
// The expert repair window: one INI file of the program folder as text, to
// be corrected and written back.
#include <QDialog>
#include <string>

#include "lookup/expert_repair.h"
#include "storage/program_folder.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qalamora {

class Prompter;

class frmHiddenRefix : public QDialog {
  Q_OBJECT

 public:
  // `boxText`: the lookup box's text that named the file.
  frmHiddenRefix(const ProgramFolder& folder, Prompter& prompter, const std::string& boxText,
                 const RepairFile& file, QWidget* parent = nullptr);

  // "Re-Fix Command": writes the edited text back to the file.
  void ReFix();

  QLabel* Label1;
  QPlainTextEdit* Text1;
  QPushButton* Command1;  // "Re-Fix Command"

 private:
  ProgramFolder folder_;
  Prompter& prompter_;
  std::string boxText_;
  bool crlf_ = false;  // the file's lines end in CR LF: written back the same way
};

}  // namespace qalamora
