#pragma once
// The text settings dialog: fonts, sizes and colours of the verse pages.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "storage/program_folder.h"
#include "storage/settings_table.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qalamora {

class Prompter;
class VerseHost;

class frmOption : public QDialog {
  Q_OBJECT

 public:
  frmOption(const ProgramFolder& folder, Prompter& prompter, VerseHost& host,
            QWidget* parent = nullptr);

  QComboBox* AjamFontType;
  QComboBox* Combo3;  // Arabic size
  QComboBox* Combo4;  // translation size
  QLineEdit* AjamFontColor;
  QLineEdit* ArabFontColor;
  QLineEdit* BgArabColor;
  QPushButton* Command1;  // OK
  QPushButton* Command2;  // Arabic colour
  QPushButton* Command5;  // translation colour
  QPushButton* Command3;  // background colour
  QPushButton* Command6;  // Restore Default
  QPushButton* cmdCancel;

  void SaveChanges();
  void RestoreDefault();
  void PickColour(QLineEdit* field);

 private:
  bool SaveText(Setting setting, const QString& value);
  void ShowValues(const std::function<QString(Setting setting)>& value);

  const ProgramFolder& folder_;
  Prompter& prompter_;
  VerseHost& host_;
  std::array<unsigned char, 3> lastColour_{};  // red, green, blue
  bool picking_ = false;
};

}  // namespace qalamora
