#pragma once
// The lookup report: the log of the last lookup run, opened when an element
// was refused.
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace qalamora {

class FrmLookupReport : public QDialog {
  Q_OBJECT

 public:
  explicit FrmLookupReport(const std::vector<std::string>& log, QWidget* parent = nullptr);

  QLabel* Label1;
  QListWidget* List1;
  QPushButton* Command1;  // "&Close"
};

}  // namespace qalamora
