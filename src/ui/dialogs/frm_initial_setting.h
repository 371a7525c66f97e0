#pragma once
// One window for what a new reader sets first. The texts, the verse page and
// the hadith page are the very dialogs of their own menu items, placed in
// tabs, so each keeps its checks and saves as it does alone; the start-up verse
// and night reading have a tab of their own.
#include <QDialog>

#include "storage/program_folder.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qalamora {

class Prompter;
class VerseHost;
class frmOption;
class frmOptionHadith;
class frmTranslation;

class frmInitialSetting : public QDialog {
  Q_OBJECT

 public:
  frmInitialSetting(const ProgramFolder& folder, Prompter& prompter, VerseHost& host,
                    QWidget* parent = nullptr);

  QTabWidget* tabSettings;
  frmTranslation* Texts;
  frmOption* VersePage;
  frmOptionHadith* HadithPage;
  QRadioButton* optLastVerse;
  QRadioButton* optFixedVerse;
  QLineEdit* txtStartVerse;
  QCheckBox* chkNightReading;
  QPushButton* cmdSave;  // the start-up tab's Save
  QPushButton* cmdClose;

  void SaveStart();

 private:
  QWidget* StartPage();

  const ProgramFolder& folder_;
  Prompter& prompter_;
};

}  // namespace qalamora
