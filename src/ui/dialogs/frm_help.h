#pragma once
// The help window: the contents tree from "/help/root.ini" on the left and
// the chosen page on the right.
#include <QDialog>

#include "storage/program_folder.h"
#include "ui/widgets/view_factory.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace qalamora {

class frmHelp : public QDialog {
  Q_OBJECT

 public:
  // Builds the contents and shows the start page (CreateDirectory).
  frmHelp(const ProgramFolder& folder, const HtmlViewFactory& views, QWidget* parent = nullptr);

  QTreeWidget* TreeView1;  // contents
  QWidget* WebBrowser1;    // page
  HtmlView* view() const { return view_; }

  // A chapter node opens nothing; a page node shows its page.
  void NodeChosen(QTreeWidgetItem* item);

 private:
  void CreateDirectory();

  ProgramFolder folder_;
  HtmlView* view_;
};

}  // namespace qalamora
