#include "ui/dialogs/frm_lookup_report.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/program_text.h"

namespace qalamora {

FrmLookupReport::FrmLookupReport(const std::vector<std::string>& log, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("FrmLookupReport"));
  setWindowTitle(QStringLiteral("Lookup Report"));
  Label1 = new QLabel(
      QStringLiteral("Lookup has been perform and recorded the following result. Please redefine "
                     "your Lookup Query and operators if it's contain errors."),
      this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  for (const std::string& line : log) List1->addItem(ToQString(line));
  Command1 = new QPushButton(QStringLiteral("&Close"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(List1, 1);
  layout->addWidget(Command1, 0, Qt::AlignRight);
  resize(480, 320);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace qalamora
