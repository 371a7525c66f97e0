/*
 * Builds the exit dialog: an intro, three radio options with a note under the first, and OK and
 * Cancel buttons. OK turns the checked option into an ExitChoice. Cancel, or closing the dialog
 * any other way, leaves choice_ as Cancel.
 */
#include "ui/dialogs/frm_exit.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/widgets/button_row.h"
#include "ui/widgets/mnemonic_check.h"
#include "ui/widgets/program_text.h"

namespace qalamora {
namespace {
// Short wrapper so every caption from the exit text constants goes through ToQString.
QString Text(std::string_view bytes) { return ToQString(bytes); }
}  // namespace

frmExit::frmExit(const std::string& currentKey, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmExit"));
  setWindowTitle(Text(kExitDialogTitle));
  Label1 = new QLabel(Text(kExitDialogIntro), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  // The option is created with the fixed caption and then given the caption built for the current
  // verse key.
  Option1 = new QRadioButton(Text(kExitSaveDesignCaption), this);
  Option1->setObjectName(QStringLiteral("Option1"));
  // An "&" in a surah name must show as itself, not as a shortcut.
  Option1->setText(
      Text(ExitSaveCaption(currentKey)).replace(QLatin1Char('&'), QStringLiteral("&&")));
  Option2 = new QRadioButton(Text(kExitWithoutSavingCaption), this);
  Option2->setObjectName(QStringLiteral("Option2"));
  Option3 = new QRadioButton(Text(kExitCancelCaption), this);
  Option3->setObjectName(QStringLiteral("Option3"));
  // Save and exit is checked by default, so pressing OK alone saves.
  Option1->setChecked(true);
  // Alt+N and at once Enter must not save the verse.
  for (QRadioButton* option : {Option1, Option2, Option3}) ActOnMnemonic(option);
  Label2 = new QLabel(Text(kExitDialogNote), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
  Command2->setObjectName(QStringLiteral("Command2"));

  auto* buttons = ButtonRow({Command1, Command2});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addSpacing(6);
  layout->addWidget(Option1);
  layout->addWidget(Label2);
  layout->addWidget(Option2);
  layout->addWidget(Option3);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  setMinimumWidth(440);

  connect(Command1, &QPushButton::clicked, this, [this] {
    // Option1 gives SaveAndExit and Option2 gives ExitWithoutSaving; Option3, like any other
    // state, falls to Cancel.
    choice_ = Option1->isChecked()   ? ExitChoice::SaveAndExit
              : Option2->isChecked() ? ExitChoice::ExitWithoutSaving
                                     : ExitChoice::Cancel;
    accept();
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    // Cancel rejects with the Cancel choice, whatever option is checked.
    choice_ = ExitChoice::Cancel;
    reject();
  });
}

}  // namespace qalamora
