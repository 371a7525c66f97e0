/*
 * Shows an ItemProperties as a two-column tree built once in the constructor. Each row is a label
 * and a value, with the row's items as expanded child rows under an empty label. Word wrap and no
 * elision let long values show whole. The note below the tree appears only when it has text, and
 * Close accepts the dialog.
 */
#include "ui/dialogs/frm_properties.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/widgets/plain_text.h"
#include "ui/widgets/program_text.h"

namespace qalamora {

frmProperties::frmProperties(const ItemProperties& properties, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmProperties"));
  setWindowTitle(QStringLiteral("Properties - ") + ToQString(properties.caption));
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setColumnCount(2);
  ListView1->setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
  ListView1->setRootIsDecorated(false);
  ListView1->setWordWrap(true);
  ListView1->setTextElideMode(Qt::ElideNone);
  for (const PropertyRow& row : properties.rows) {
    auto* item = new QTreeWidgetItem(ListView1, {ToQString(row.label), ToQString(row.value)});
    for (const std::string& text : row.items) {
      auto* child = new QTreeWidgetItem(item, {QString(), ToQString(text)});
      // Each child also carries its value as a tooltip made by PlainToolTip.
      child->setToolTip(1, PlainToolTip(child->text(1)));
    }
    item->setExpanded(true);
  }
  // The label column fits its longest label, and the value column takes the remaining width.
  ListView1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  ListView1->header()->setStretchLastSection(true);
  // The first row is made current so the keyboard starts there; with no rows nothing is selected.
  if (QTreeWidgetItem* first = ListView1->topLevelItem(0)) ListView1->setCurrentItem(first);
  Label1 = Plain(new QLabel(ToQString(properties.note), this));
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  // An empty note is hidden, so it takes no space in the layout.
  Label1->setVisible(!properties.note.empty());
  Command1 = new QPushButton(QStringLiteral("&Close"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ListView1, 1);
  layout->addWidget(Label1);
  layout->addLayout(buttons);
  resize(560, 520);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  ListView1->setFocus();
}

}  // namespace qalamora
