/*
 * Builds the selection dialog for an extract: one checkable row per item of the given list, a
 * Select All box, and Generate and Cancel buttons. Generate joins the ticked keys and asks for a
 * translation through frmGenSelectTrn when the list needs one. It then closes this dialog and
 * opens frmGenExtract, filling its view with CreateExtractPage and showing each notice that
 * returns.
 */
#include "ui/dialogs/frm_gen_selection.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "lookup/extract_page.h"
#include "ui/dialogs/frm_gen_extract.h"
#include "ui/dialogs/frm_gen_select_trn.h"
#include "ui/widgets/mnemonic_check.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"

namespace qalamora {

frmGenSelection::frmGenSelection(const ProgramFolder& folder, Prompter& prompter,
                                 const HtmlViewFactory& views, const std::string& list,
                                 QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter), views_(views) {
  setObjectName(QStringLiteral("frmGenSelection"));
  setWindowTitle(QStringLiteral("Extract Content Selection"));
  TreeView1 = new QTreeWidget(this);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->setHeaderHidden(true);
  TreeView1->setRootIsDecorated(false);
  // Rows are flat and start unticked; each stores its key as item data for TickedItems.
  for (const TreeNodeData& node : ExtractSelectionNodes(folder, list)) {
    auto* item = new QTreeWidgetItem(TreeView1, {ToQString(node.text)});
    item->setData(0, Qt::UserRole, QByteArray::fromStdString(node.key));
    item->setCheckState(0, Qt::Unchecked);
  }
  Check1 = new QCheckBox(QStringLiteral("&Select All"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  ActOnMnemonic(Check1);
  Command1 = new QPushButton(QStringLiteral("&Generate"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
  Command2->setObjectName(QStringLiteral("Command2"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Check1);
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TreeView1, 1);
  layout->addLayout(buttons);
  resize(420, 460);

  connect(Check1, &QCheckBox::toggled, this, &frmGenSelection::SelectAll);
  connect(Command1, &QPushButton::clicked, this, &frmGenSelection::Generate);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

// Keys are read back from item data in row order; for example, rows a, b, c with a and c ticked
// give "a;c;".
std::string frmGenSelection::TickedItems() const {
  std::string list;
  for (int row = 0; row < TreeView1->topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = TreeView1->topLevelItem(row);
    if (item->checkState(0) == Qt::Checked)
      list += item->data(0, Qt::UserRole).toByteArray().toStdString() + ";";
  }
  return list;
}

// Sets every row to the box's state; ticking rows by hand does not change the box.
void frmGenSelection::SelectAll(bool ticked) {
  for (int row = 0; row < TreeView1->topLevelItemCount(); ++row)
    TreeView1->topLevelItem(row)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

void frmGenSelection::Generate() {
  std::string list = TickedItems();
  if (list.empty()) {
    ShowNotice(prompter_, kNoExtractSelection);
    return;
  }
  // Drops the trailing ";" so "a;c;" becomes "a;c"; the list is known not to be empty at this
  // point.
  list.pop_back();
  std::vector<std::string> translations;
  if (ExtractNeedsTranslation(list)) {
    frmGenSelectTrn picker(folder_, this);
    // Without a translation there is no verse block to build: the choice stays open.
    if (RunModal(picker) != QDialog::Accepted || picker.Translation().empty()) return;
    translations.push_back(picker.Translation());
  }
  // This dialog is accepted before the extract is built, and the extract window takes this
  // dialog's parent instead of this dialog.
  accept();
  frmGenExtract extract(folder_, views_, parentWidget());
  // Notices from building the page are shown one by one before the extract window opens.
  for (const Notice& notice : CreateExtractPage(folder_, list, translations, *extract.view))
    ShowNotice(prompter_, notice);
  RunModal(extract);
}

}  // namespace qalamora
