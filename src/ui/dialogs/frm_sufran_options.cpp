/*
 * Builds the book choice dialog. LoadKitabs fills TreeView1 with one checkable row per book from
 * the store, in the same order as books_. Both buttons go through WriteChoice, which copies each
 * row's check mark back into books_ by index and saves the whole list. Save then reports success,
 * while Save and Reload asks the hadith host to rebuild its trees. A failed write shows an error
 * and keeps the dialog open.
 */
#include "ui/dialogs/frm_sufran_options.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "hadith/hadith_store.h"
#include "ui/main_window/hadith_host.h"
#include "ui/widgets/button_row.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"

namespace qalamora {

frmSufranOptions::frmSufranOptions(const ProgramFolder& folder, Prompter& prompter,
                                   HadithHost& host, QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter), host_(host) {
  setObjectName(QStringLiteral("frmSufranOptions"));
  setWindowTitle(QStringLiteral("Sufran Options"));
  Frame1 = new QGroupBox(QStringLiteral("List of Available Sufran"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  TreeView1 = new QTreeWidget(Frame1);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  TreeView1->setHeaderHidden(true);
  // A flat list: books have no children, so no expand markers are drawn.
  TreeView1->setRootIsDecorated(false);
  auto* frameLayout = new QVBoxLayout(Frame1);
  frameLayout->addWidget(TreeView1);
  Command1 = new QPushButton(QStringLiteral("&Save"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("Save and &Reload"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  auto* buttons = ButtonRow({Command1, Command2});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);
  resize(380, 320);

  connect(Command1, &QPushButton::clicked, this, &frmSufranOptions::Save);
  connect(Command2, &QPushButton::clicked, this, &frmSufranOptions::SaveAndReload);
  LoadKitabs();
}

void frmSufranOptions::LoadKitabs() {
  books_ = qalamora::LoadKitabs(folder_);
  for (const BookChoice& book : books_) {
    auto* item = new QTreeWidgetItem(TreeView1, {ToQString(book.text)});
    // The book key is stored on the row, but WriteChoice matches rows to books_ by position, not
    // by this key.
    item->setData(0, Qt::UserRole, ToQString(book.key));
    item->setCheckState(0, book.checked ? Qt::Checked : Qt::Unchecked);
  }
}

bool frmSufranOptions::WriteChoice() {
  // Row i matches books_[i] because LoadKitabs creates the rows one per book, in order.
  for (int i = 0; i < TreeView1->topLevelItemCount(); ++i)
    books_[i].checked = TreeView1->topLevelItem(i)->checkState(0) == Qt::Checked;
  // The whole list is saved at once, unchanged books included.
  if (SaveBookChoice(folder_, books_)) return true;
  ShowNotice(prompter_, kErrorSaving);
  return false;
}

void frmSufranOptions::Save() {
  if (!WriteChoice()) return;
  ShowNotice(prompter_, kBookChoiceSaved);
  accept();
}

void frmSufranOptions::SaveAndReload() {
  // The button says it saves: the trees are rebuilt with the marks just written.
  if (!WriteChoice()) return;
  // The reload runs only after a successful write, and this path shows no saved notice.
  host_.ReloadHadithTrees();
  accept();
}

}  // namespace qalamora
