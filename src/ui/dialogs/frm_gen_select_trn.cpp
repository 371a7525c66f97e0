/*
 * Lists the translations available for an extract, each showing its name and carrying its
 * catalogue section as item data. Continue, from the button or a double-click, stores the current
 * item's section and accepts, and Translation() reads it afterwards.
 */
#include "ui/dialogs/frm_gen_select_trn.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "lookup/extract_page.h"
#include "ui/widgets/button_row.h"
#include "ui/widgets/program_text.h"

namespace qalamora {

frmGenSelectTrn::frmGenSelectTrn(const ProgramFolder& folder, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmGenSelectTrn"));
  setWindowTitle(QStringLiteral("Select Translation for Extract"));
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  for (const ExtractTranslation& choice : ExtractTranslations(folder)) {
    auto* item = new QListWidgetItem(ToQString(choice.name), List1);
    item->setData(Qt::UserRole, QByteArray::fromStdString(choice.section));
  }
  // The first translation is preselected so Continue works at once; with an empty list there is no
  // current item.
  if (List1->count() > 0) List1->setCurrentRow(0);
  Command1 = new QPushButton(QStringLiteral("&Continue"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  // Alt+C is Continue's; Escape cancels.
  Command2 = new QPushButton(QStringLiteral("Cancel"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  auto* buttons = ButtonRow({Command1, Command2});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(List1, 1);
  layout->addLayout(buttons);
  resize(340, 300);
  connect(Command1, &QPushButton::clicked, this, &frmGenSelectTrn::Continue);
  connect(List1, &QListWidget::itemDoubleClicked, this, &frmGenSelectTrn::Continue);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void frmGenSelectTrn::Continue() {
  const QListWidgetItem* item = List1->currentItem();
  // Without a current item nothing is stored and the dialog stays open.
  if (!item) return;
  // The section is turned back from the item's byte data into a std::string, just as it was
  // stored.
  translation_ = item->data(Qt::UserRole).toByteArray().toStdString();
  accept();
}

}  // namespace qalamora
