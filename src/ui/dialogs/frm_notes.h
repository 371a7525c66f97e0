#pragma once
// The notes of one verse or hadith: read them, add one, remove one.
#include <QDialog>
#include <string>

#include "storage/program_folder.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qalamora {

class Prompter;

class frmNotes : public QDialog {
  Q_OBJECT

 public:
  // `item` is a verse key, or "*" and a hadith key; `label` names it in the caption.
  frmNotes(const ProgramFolder& folder, Prompter& prompter, std::string item, const QString& label,
           QWidget* parent = nullptr);

  QListWidget* List1;     // the notes held
  QPlainTextEdit* Text1;  // a new note
  QPushButton* Command1;  // Add
  QPushButton* Command2;  // Delete
  QPushButton* Command3;  // Close

  void LoadNotes();
  void AddNote();
  void DeleteNote();

 private:
  ProgramFolder folder_;
  Prompter& prompter_;
  std::string item_;
};

}  // namespace qalamora
