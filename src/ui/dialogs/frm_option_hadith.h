#pragma once
// The hadith text settings dialog: the colours and size of the hadith page.
#include <QDialog>

#include "hadith/hadith_text_settings.h"
#include "storage/program_folder.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qalamora {

class Prompter;

class frmOptionHadith : public QDialog {
  Q_OBJECT

 public:
  frmOptionHadith(const ProgramFolder& folder, Prompter& prompter, QWidget* parent = nullptr);

  QGroupBox* Frame1;  // "Sufran Text Setting"
  QLineEdit* SanadTextColor;
  QLineEdit* MatanTextColor;
  QLineEdit* bgcolor;
  QLineEdit* TahqiqTextColor;
  QLineEdit* GEneralTExt;
  QComboBox* Combo3;      // font size
  QPushButton* Command2;  // sanad colour
  QPushButton* Command3;  // matan colour
  QPushButton* Command5;  // background colour
  QPushButton* Command4;  // tahqiq colour
  QPushButton* Command7;  // general text colour
  QPushButton* Command1;  // Save
  QPushButton* Command6;  // Set Default

  void Save();
  void SetDefault();
  void PickColour(QLineEdit* box);

 private:
  void ShowValues(const HadithTextSettings& settings);
  QWidget* FieldControl(HadithSettingField field) const;

  ProgramFolder folder_;
  Prompter& prompter_;
  QColor lastColour_{0, 0, 0};
};

}  // namespace qalamora
