#pragma once
// The extraction's selection: the items of the extract list to tick, then the
// translation and the extract window.
#include <QDialog>
#include <string>

#include "storage/program_folder.h"
#include "ui/widgets/view_factory.h"

class QCheckBox;
class QPushButton;
class QTreeWidget;

namespace qalamora {

class Prompter;

class frmGenSelection : public QDialog {
  Q_OBJECT

 public:
  // `list`: the extract list, items joined by ";".
  frmGenSelection(const ProgramFolder& folder, Prompter& prompter, const HtmlViewFactory& views,
                  const std::string& list, QWidget* parent = nullptr);

  // The ticked items in tree order, each followed by ";".
  std::string TickedItems() const;
  void SelectAll(bool ticked);
  void Generate();

  QTreeWidget* TreeView1;
  QCheckBox* Check1;      // "&Select All"
  QPushButton* Command1;  // "&Generate"
  QPushButton* Command2;  // "&Cancel"

 private:
  ProgramFolder folder_;
  Prompter& prompter_;
  HtmlViewFactory views_;
};

}  // namespace qalamora
