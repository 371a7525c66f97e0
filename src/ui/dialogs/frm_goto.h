#pragma once
// The go-to dialog: a surah and a verse number, handed to the quick recall.
#include <QDialog>

class QComboBox;
class QPushButton;

namespace qalamora {

class Prompter;
class VerseBox;
class VerseHost;

class frmGoto : public QDialog {
  Q_OBJECT

 public:
  frmGoto(Prompter& prompter, VerseHost& host, QWidget* parent = nullptr);

  QComboBox* Combo1;
  VerseBox* Text1;
  QPushButton* Command1;  // Go
  QPushButton* Command2;  // Cancel

  void Go();

 private:
  Prompter& prompter_;
  VerseHost& host_;
};

}  // namespace qalamora
