/*
 * Builds the Go to Verse dialog: a surah list from CreateSurahCombo, a verse box, and Go and
 * Cancel buttons. Go checks the typed verse and the chosen surah with CheckGotoDialog and shows
 * its notice on refusal. Otherwise it asks the VerseHost for a quick recall and closes only when
 * that succeeds.
 */
#include "ui/dialogs/frm_goto.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "quran/verse_nodes.h"
#include "quran/verse_recall.h"
#include "ui/main_window/verse_host.h"
#include "ui/widgets/button_row.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/verse_box.h"

namespace qalamora {

frmGoto::frmGoto(Prompter& prompter, VerseHost& host, QWidget* parent)
    : QDialog(parent), prompter_(prompter), host_(host) {
  setObjectName(QStringLiteral("frmGoto"));
  setWindowTitle(QStringLiteral("Go to Verse"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  // Each surah entry keeps item.data as its data, which Go reads back as an int.
  for (const ComboItem& item : CreateSurahCombo()) Combo1->addItem(ToQString(item.text), item.data);
  Text1 = new VerseBox(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Command1 = new QPushButton(QStringLiteral("&Go"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
  Command2->setObjectName(QStringLiteral("Command2"));

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Surah:"), Combo1);
  form->addRow(QStringLiteral("Verse:"), Text1);
  auto* buttons = ButtonRow({Command1, Command2});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  setMinimumWidth(320);

  connect(Command1, &QPushButton::clicked, this, &frmGoto::Go);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void frmGoto::Go() {
  // Text that ToProgramText cannot convert becomes "?" and goes through the same check as any
  // typed value.
  const auto verse = ToProgramText(Text1->text()).value_or(std::string("?"));
  const VerseTarget target = CheckGotoDialog(verse, Combo1->currentData().toInt());
  if (!target.accepted()) {
    ShowNotice(prompter_, *target.notice);
    return;
  }
  // The quick recall checks again and answers for itself; the dialog closes
  // once the verse is shown.
  if (host_.QuickRecall(verse + ":" + std::to_string(Combo1->currentData().toInt()))) accept();
}

}  // namespace qalamora
