// The main window's library commands: "Import New Sufran..." adds a hadith
// book, "Recompile Data" rebuilds what the program derives from its texts and books.
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include "hadith/hadith_session.h"
#include "recompile_data.h"
#include "ui/dialogs/frm_import_sufran.h"
#include "ui/main_window/frm_quran.h"
#include "ui/main_window/hadith_tab.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/prompter.h"

namespace qalamora {

void frmQuran::ImportSufran() {
  frmImportSufran dialog(folder_, prompter_, this);
  RunModal(dialog);
  // An open book tree lists the new book at once; the search windows and the
  // go-to dialog read the book list each time they open.
  if (dialog.Imported() && hadith->session().moduleOpen) ReloadHadithTrees();
}

void frmQuran::RecompileData() {
  const QString title = QStringLiteral("Recompile Data");
  if (!prompter_.Ask(QStringLiteral("Rebuild the word index of Al-Quran and the paging file of "
                                    "every hadith book from the program's own texts and books? "
                                    "Your records are not touched."),
                     title))
    return;
  ShowProgress(true);
  const RecompileReport report = qalamora::RecompileData(folder_, [this](int done, int total,
                                                                         const std::string& label) {
    ProgressBar1->setMaximum(total);
    ProgressBar1->setValue(done);
    Label8->setText(label.empty() ? QString()
                                  : QStringLiteral("Rebuilding ") + QString::fromStdString(label) +
                                        QStringLiteral(", please wait..."));
    QCoreApplication::processEvents();
  });
  ShowProgress(false);
  const QString text =
      report.rebuilt.empty() && report.ok()
          ? QStringLiteral("Everything was up to date; nothing had to be rebuilt.\n") +
                QString::fromStdString(report.text())
          : QString::fromStdString(report.text());
  if (report.ok())
    prompter_.Inform(text, title);
  else
    prompter_.Warn(text, title);
}

}  // namespace qalamora
