#pragma once
// The "Properties" window of a verse or hadith: what is known of it and the
// reader's records on it, as plain text, read with the keyboard.
#include <QDialog>

#include "records/item_properties.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace qalamora {

class frmProperties : public QDialog {
  Q_OBJECT

 public:
  explicit frmProperties(const ItemProperties& properties, QWidget* parent = nullptr);

  QTreeWidget* ListView1;  // Property, Value; a row's items below it
  QLabel* Label1;          // how the figures were made
  QPushButton* Command1;   // Close
};

}  // namespace qalamora
