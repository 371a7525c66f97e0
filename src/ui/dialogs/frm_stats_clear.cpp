/*
 * Builds the clear-statistics dialog, with one check box for verse records and one for hadith
 * records. Clear refuses with a notice when neither box is checked. Otherwise it asks a separate
 * yes/no question for each checked kind, erases those records through the folder and reports
 * success or a save error. The dialog is accepted afterwards even if a question was answered No.
 */
#include "ui/dialogs/frm_stats_clear.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "hadith/hadith_store.h"
#include "reading/reading_records.h"
#include "ui/widgets/button_row.h"
#include "ui/widgets/notice_prompt.h"

namespace qalamora {

frmStatsClear::frmStatsClear(const ProgramFolder& folder, Prompter& prompter, QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter) {
  setObjectName(QStringLiteral("frmStatsClear"));
  setWindowTitle(QStringLiteral("Clear Statistics"));
  Frame1 = new QGroupBox(QStringLiteral("Select Statistic to be Cleared"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Check1 = new QCheckBox(QStringLiteral("Al-Quran Statistics"), Frame1);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check2 = new QCheckBox(QStringLiteral("Al-Hadith Statistics"), Frame1);
  Check2->setObjectName(QStringLiteral("Check2"));
  auto* boxes = new QVBoxLayout(Frame1);
  boxes->addWidget(Check1);
  boxes->addWidget(Check2);
  Command1 = new QPushButton(QStringLiteral("&Clear"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("C&ancel"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  auto* buttons = ButtonRow({Command1, Command2});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);
  setMinimumWidth(300);

  connect(Command1, &QPushButton::clicked, this, &frmStatsClear::Clear);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void frmStatsClear::Clear() {
  // With nothing checked, only the notice appears and the dialog stays open.
  if (!Check1->isChecked() && !Check2->isChecked()) {
    ShowNotice(prompter_, kSelectStatistic);
    return;
  }
  // Verses are handled before hadith, each with its own question, so one kind can be cleared while
  // the other is declined.
  if (Check1->isChecked()) ClearStatQ();
  if (Check2->isChecked()) ClearHadith();
  // Accepted whatever the answers or write results. frmTracking reloads its figures when this
  // dialog is accepted.
  accept();
}

void frmStatsClear::ClearStatQ() {
  if (ShowNotice(prompter_, kClearQuranQuestion) != PromptAnswer::Yes) return;
  // The store call's result picks the notice: true gives the cleared message, false the saving
  // error.
  ShowNotice(prompter_, qalamora::ClearStatQ(folder_) ? kQuranCleared : kErrorSaving);
}

void frmStatsClear::ClearHadith() {
  if (ShowNotice(prompter_, kClearHadithQuestion) != PromptAnswer::Yes) return;
  ShowNotice(prompter_, qalamora::ClearHadith(folder_) ? kHadithCleared : kErrorSaving);
}

}  // namespace qalamora
