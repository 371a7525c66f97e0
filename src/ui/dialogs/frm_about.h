#pragma once
// The About window: product, version, and the sources and licences of the texts.
#include <QDialog>
#include <QStringList>

#include "storage/program_folder.h"

class QLabel;
class QPushButton;
class QTextBrowser;

namespace qalamora {

class Prompter;

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  frmAbout(const ProgramFolder& folder, Prompter& prompter, QWidget* parent = nullptr);

  QLabel* lblTitle;
  QLabel* lblVersion;
  QTextBrowser* txtSources;
  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;

  // Programs that show the system's information, in order of preference.
  static QStringList SystemInfoPrograms();
  void StartSysInfo();

 private:
  Prompter& prompter_;
};

// The sections of "\data\trn.ini" as a page: each text with all its entries.
QString DataSourcesPage(const ProgramFolder& folder);

}  // namespace qalamora
