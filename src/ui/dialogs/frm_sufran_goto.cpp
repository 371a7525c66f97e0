/*
 * Builds the reference dialog: a book list from SufranGotoBooks and a number box. View checks the
 * typed number against the chosen book. On a problem it shows the check's notice and keeps the
 * dialog open; otherwise it closes the dialog and asks the hadith host to recall the reference.
 */
#include "ui/dialogs/frm_sufran_goto.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "hadith/hadith_recall.h"
#include "ui/main_window/hadith_host.h"
#include "ui/widgets/button_row.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/verse_box.h"

namespace qalamora {

frmSufranGoto::frmSufranGoto(const ProgramFolder& folder, Prompter& prompter, HadithHost& host,
                             QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter), host_(host) {
  setObjectName(QStringLiteral("frmSufranGoto"));
  setWindowTitle(QStringLiteral("Sufran Pointer"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  // books_ keeps the combo's order, so the combo index in View picks the matching book entry.
  books_ = SufranGotoBooks(folder_);
  for (const ComboItem& book : books_) Combo1->addItem(ToQString(book.text), book.data);
  // On an empty list this leaves the index at -1, which View treats as nothing to view.
  Combo1->setCurrentIndex(0);
  Text1 = new VerseBox(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Command1 = new QPushButton(QStringLiteral("&View"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
  Command2->setObjectName(QStringLiteral("Command2"));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Book:"), Combo1);
  form->addRow(QStringLiteral("Reference No.:"), Text1);
  auto* buttons = ButtonRow({Command1, Command2});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  setMinimumWidth(360);

  connect(Command1, &QPushButton::clicked, this, &frmSufranGoto::View);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSufranGoto::View() {
  const int index = Combo1->currentIndex();
  if (index < 0) return;  // an empty book list offers nothing to view
  const ReferenceCheck check =
      CheckSufranGoto(folder_, ToProgramTextMarked(Text1->text()), books_[index]);
  if (check.notice) {
    ShowNotice(prompter_, *check.notice);
    // The focus moves to the number box only when the check marks the number as the problem.
    if (check.focusNumberBox) Text1->setFocus();
    return;
  }
  // The dialog is accepted before the recall, so it is already closed when the host shows the
  // hadith.
  accept();
  host_.RecallHadith(check.reference, true);
}

}  // namespace qalamora
