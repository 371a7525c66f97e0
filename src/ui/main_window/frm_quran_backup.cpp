// The main window's backup commands: "Backup Data" writes every record to a
// file the reader picks, "Restore Data..." merges one back, and the automatic
// backup is kept as the window closes.
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "records/records_backup.h"
#include "records/records_export.h"
#include "records/records_import.h"
#include "ui/main_window/frm_quran.h"
#include "ui/main_window/frm_quran_messages.h"
#include "ui/main_window/quran_tab.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/prompter.h"

namespace qalamora {
namespace {

const QString kFilter = QStringLiteral("Qalamora records (*.json);;All files (*)");

QString Today() { return QDate::currentDate().toString(Qt::ISODate); }

QString StartFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

// The file the reader chose in `dialog`; empty when cancelled.
QString ChosenFile(QFileDialog& dialog) {
  if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace

void frmQuran::BackupData() {
  const QString title = frm_quran_messages::BackupTitle();
  QFileDialog dialog(this, title, StartFolder(), kFilter);
  dialog.setObjectName(QStringLiteral("dlgBackupData"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("json"));
  // The overwrite question goes through the prompter like every other.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.selectFile(QString::fromStdString(BackupFileName(Today().toStdString())));
  const QString file = ChosenFile(dialog);
  if (file.isEmpty()) return;
  if (QFileInfo(file).isDir()) {
    prompter_.Warn(frm_quran_messages::BackupIsFolder(file), title);
    return;
  }
  if (QFileInfo::exists(file) &&
      !prompter_.Ask(frm_quran_messages::BackupReplaceQuestion(file), title))
    return;
  const ExportResult result = ExportRecords(folder_, file.toStdString());
  if (result.ok) {
    prompter_.Inform(frm_quran_messages::BackedUp(QString::fromStdString(result.message)), title);
  } else {
    prompter_.Warn(QString::fromStdString(result.message), title);
  }
}

void frmQuran::RestoreData() {
  const QString title = frm_quran_messages::RestoreTitle();
  // The automatic backups are where a reader who lost a record looks first.
  const std::vector<std::string> automatic = AutomaticBackups(folder_);
  const QString start = automatic.empty()
                            ? StartFolder()
                            : QFileInfo(QString::fromStdString(automatic.back())).absolutePath();
  QFileDialog dialog(this, title, start, kFilter);
  dialog.setObjectName(QStringLiteral("dlgRestoreData"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  const QString file = ChosenFile(dialog);
  if (file.isEmpty()) return;
  const ImportReport report = ImportRecords(folder_, file.toStdString());
  if (!report.ok) {
    prompter_.Warn(QString::fromStdString(report.text()), title);
    return;
  }
  quran->RefreshVersePage();
  prompter_.Inform(frm_quran_messages::RestoredFrom(file, QString::fromStdString(report.text())),
                   title);
}

void frmQuran::BackupAtExit() { AutoBackup(folder_, Today().toStdString()); }

}  // namespace qalamora
