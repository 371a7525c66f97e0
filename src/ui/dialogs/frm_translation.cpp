/*
 * Lets the reader tick which texts accompany each verse. The constructor builds a checkable flat
 * list and fills it through LoadTrn, which keeps the loaded choices in nodes_ in the same order as
 * the list's top-level items. Save copies each item's check state back into nodes_ by index and
 * hands them to SaveTrn with the host's current key. It then shows the returned notice, and only
 * on success closes the dialog and asks the host to recall the saved reference.
 */
#include "ui/dialogs/frm_translation.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/main_window/verse_host.h"
#include "ui/widgets/button_row.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"

namespace qalamora {

frmTranslation::frmTranslation(const ProgramFolder& folder, Prompter& prompter, VerseHost& host,
                               QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter), host_(host) {
  setObjectName(QStringLiteral("frmTranslation"));
  setWindowTitle(QStringLiteral("Select Translations"));
  auto* label = new QLabel(QStringLiteral("Choose the texts to show with every verse:"), this);
  TreeView1 = new QTreeWidget(this);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->setHeaderHidden(true);
  TreeView1->setRootIsDecorated(false);
  Command1 = new QPushButton(QStringLiteral("&Save"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);
  Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  auto* buttons = ButtonRow({Command1, Command2});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(TreeView1, 1);
  layout->addLayout(buttons);
  resize(420, 380);

  connect(Command1, &QPushButton::clicked, this, &frmTranslation::Save);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
  LoadTrn();
}

void frmTranslation::LoadTrn() {
  TreeView1->clear();
  // The free function is called qualified because inside this member the unqualified name LoadTrn
  // would mean the member itself.
  nodes_ = qalamora::LoadTrn(folder_);
  for (const TextChoice& node : nodes_) {
    auto* item = new QTreeWidgetItem(TreeView1);
    item->setText(0, ToQString(node.text));
    item->setData(0, Qt::UserRole, ToQString(node.key));
    item->setCheckState(0, node.checked ? Qt::Checked : Qt::Unchecked);
  }
}

void frmTranslation::Save() {
  // This relies on list item i being node i, as LoadTrn built them one item per node in order.
  for (size_t i = 0; i < nodes_.size(); ++i)
    nodes_[i].checked = TreeView1->topLevelItem(static_cast<int>(i))->checkState(0) == Qt::Checked;
  const TextChoiceSaved saved = SaveTrn(folder_, nodes_, host_.GetKey());
  ShowNotice(prompter_, saved.notice);
  // On a failed save the notice has been shown and the dialog stays open with the reader's ticks
  // kept.
  if (!saved.saved) return;
  accept();
  // The recall runs after accept(), so the verse page is redrawn with the new choice once the
  // dialog has been hidden.
  host_.QuickRecall(saved.recallReference);
}

}  // namespace qalamora
