#pragma once
// The tag dialog: one caption for the verse or hadith it was given.
#include <QDialog>
#include <string>

#include "storage/program_folder.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qalamora {

class Prompter;

class frmBookmarking : public QDialog {
  Q_OBJECT

 public:
  // `item` is the section of the tag: a verse key, or "*" and a hadith key.
  frmBookmarking(const ProgramFolder& folder, Prompter& prompter, std::string item,
                 QWidget* parent = nullptr);

  QLabel* Label1;
  QLineEdit* Text1;       // the caption
  QPushButton* Command1;  // Save
  QPushButton* Command2;  // Cancel

  // Saves the tag under today's date and closes; a refused caption keeps the dialog open.
  void Save();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ProgramFolder folder_;
  Prompter& prompter_;
  std::string item_;
};

}  // namespace qalamora
