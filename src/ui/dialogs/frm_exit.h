#pragma once
// The exit dialog: save the verse and exit, exit without saving, or stay.
#include <QDialog>
#include <string>

#include "quran/exit_dialog.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace qalamora {

class frmExit : public QDialog {
  Q_OBJECT

 public:
  // `currentKey` names the verse the first option offers to save.
  explicit frmExit(const std::string& currentKey, QWidget* parent = nullptr);

  QLabel* Label1;
  QLabel* Label2;
  QRadioButton* Option1;  // save and exit
  QRadioButton* Option2;  // exit without saving
  QRadioButton* Option3;  // cancel quitting
  QPushButton* Command1;  // OK
  QPushButton* Command2;  // Cancel

  // The option chosen when OK was pressed; Cancel otherwise.
  ExitChoice Choice() const { return choice_; }

 private:
  ExitChoice choice_ = ExitChoice::Cancel;
};

}  // namespace qalamora
