/*
 * Builds the float dialog: Topic and Description fields with Float and Cancel buttons. Float hands
 * both texts unchanged to the FloatSaver given by the caller, which does the recording and decides
 * whether the dialog closes.
 */
#include "ui/dialogs/frm_float.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/button_row.h"

namespace qalamora {

frmFloat::frmFloat(FloatSaver floatSave, QWidget* parent)
    : QDialog(parent), floatSave_(std::move(floatSave)) {
  setObjectName(QStringLiteral("frmFloat"));
  setWindowTitle(QStringLiteral("Float Linkage"));
  Label1 = new QLabel(QStringLiteral("&Topic:"), this);
  Label2 = new QLabel(QStringLiteral("&Description:"), this);
  txtTopic = new QLineEdit(this);
  txtTopic->setObjectName(QStringLiteral("txtTopic"));
  txtDesc = new QLineEdit(this);
  txtDesc->setObjectName(QStringLiteral("txtDesc"));
  // The buddies make Alt+T and Alt+D move focus to the two fields.
  Label1->setBuddy(txtTopic);
  Label2->setBuddy(txtDesc);
  Command1 = new QPushButton(QStringLiteral("&Float"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  auto* fields = new QFormLayout;
  fields->addRow(Label1, txtTopic);
  fields->addRow(Label2, txtDesc);
  auto* buttons = ButtonRow({Command1, Command2});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  setMinimumWidth(420);
  connect(Command1, &QPushButton::clicked, this, &frmFloat::Save);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void frmFloat::Save() {
  // Only a true answer closes the dialog; on false it stays open with both texts kept for another
  // try.
  if (floatSave_(txtTopic->text(), txtDesc->text())) accept();
}

}  // namespace qalamora
