#pragma once
// The extract window: the extraction page, to read and to print (or write as
// PDF through the print dialog).
#include <QDialog>

#include "storage/program_folder.h"
#include "ui/widgets/view_factory.h"

class QAction;
class QMenu;
class QPushButton;

namespace qalamora {

class frmGenExtract : public QDialog {
  Q_OBJECT

 public:
  frmGenExtract(const ProgramFolder& folder, const HtmlViewFactory& views,
                QWidget* parent = nullptr);

  // Prints the page framed by the print template.
  void PrintExtract();

  QWidget* WebBrowser1;
  HtmlView* view = nullptr;
  QMenu* mnPopup;          // the view's pop-up menu
  QAction* mnMenuExtract;  // "&Print..."
  QPushButton* Command1;   // "&Print..."
  QPushButton* Command2;   // "&Close"

 private:
  ProgramFolder folder_;
};

}  // namespace qalamora
