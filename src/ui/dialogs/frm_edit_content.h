#pragma once
// "Edit Current Content": the reader corrects the text of one hadith in the
// reader's own records, part by part, or undoes the correction. The book's
// files stay as they are.
#include <QDialog>
#include <string>

#include "storage/program_folder.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qalamora {

class Prompter;

class frmEditContent : public QDialog {
  Q_OBJECT

 public:
  // `label` names the hadith in the caption.
  frmEditContent(const ProgramFolder& folder, Prompter& prompter, std::string hadithKey,
                 const QString& label, QWidget* parent = nullptr);

  QLabel* Label1;            // whose text the boxes hold
  QPlainTextEdit* txtSanad;  // the chain of narrators
  QPlainTextEdit* txtMatan;  // the body
  QPlainTextEdit* txtNotes;  // grading and notes
  QPushButton* Command1;     // Save
  QPushButton* Command2;     // Undo Correction
  QPushButton* Command3;     // Cancel

  // True once a correction was saved or undone: the page is built again.
  bool Changed() const { return changed_; }

  void SaveCorrection();
  void UndoCorrection();

 private:
  void ShowState();

  ProgramFolder folder_;
  Prompter& prompter_;
  std::string hadithKey_;
  bool changed_ = false;
};

}  // namespace qalamora
