/*
 * Lays out a dialog's foot buttons in one horizontal row, flush right.
 */
#include "ui/widgets/button_row.h"

#include <QHBoxLayout>

namespace qalamora {

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons) {
  auto* row = new QHBoxLayout;
  // The stretch goes first, so it takes the spare width left of the buttons.
  row->addStretch(1);
  for (QWidget* button : buttons) row->addWidget(button);
  return row;
}

}  // namespace qalamora
