/*
 * Lists the saved lookups in the program folder by name and text, and lets the reader run one
 * again or delete it. FillList reloads every row from the folder and then disables both buttons;
 * the currentItemChanged connection turns them back on once a row is current. ReLookup passes the
 * stored text to RunLookup, closes the dialog and then shows a notice. DeleteLookup asks first,
 * deletes by the stored name and reloads the list.
 */
#include "ui/dialogs/frm_open_lookups.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "lookup/saved_lookups.h"
#include "ui/widgets/button_row.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"

namespace qalamora {
namespace {

// The name and text are kept as raw bytes in these two roles of column 0, apart from the shown
// text, so they reach the records calls byte for byte.
constexpr int kNameRole = Qt::UserRole;
constexpr int kTextRole = Qt::UserRole + 1;

}  // namespace

frmOpenLookups::frmOpenLookups(const ProgramFolder& folder, Prompter& prompter, QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter) {
  setObjectName(QStringLiteral("frmOpenLookups"));
  setWindowTitle(QStringLiteral("User Data: Saved Lookup Queries"));
  Frame1 = new QGroupBox(QStringLiteral("List of all saved lookup queries"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  ListView1 = new QTreeWidget(Frame1);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("Caption"), QStringLiteral("Queries")});
  // The caption column is set to 160 pixels wide.
  ListView1->header()->resizeSection(0, 160);
  Command1 = new QPushButton(QStringLiteral("&Re-Lookup"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("&Delete"), this);
  Command2->setObjectName(QStringLiteral("Command2"));

  auto* frame = new QVBoxLayout(Frame1);
  frame->addWidget(ListView1);
  auto* buttons = ButtonRow({Command1, Command2});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1, 1);
  layout->addLayout(buttons);
  resize(480, 340);

  connect(Command1, &QPushButton::clicked, this, &frmOpenLookups::ReLookup);
  connect(Command2, &QPushButton::clicked, this, &frmOpenLookups::DeleteLookup);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &frmOpenLookups::ReLookup);
  // The buttons act on the selected row: none until one is chosen.
  connect(ListView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current) { SetButtons(current != nullptr); });
  FillList();
}

void frmOpenLookups::FillList() {
  ListView1->clear();
  int row = 1;
  for (const SavedLookup& saved : SavedLookups(folder_)) {
    auto* item = new QTreeWidgetItem(ListView1, {ToQString(saved.name), ToQString(saved.text)});
    item->setData(0, kNameRole, QByteArray::fromStdString(saved.name));
    item->setData(0, kTextRole, QByteArray::fromStdString(saved.text));
    // Column 1 carries "mm_1", "mm_2" and so on, counted from 1 in list order; nothing here reads
    // it.
    item->setData(1, Qt::UserRole, QStringLiteral("mm_%1").arg(row++));
  }
  // This runs after the rows are added, so the buttons stay off until currentItemChanged reports a
  // row; this holds after a delete as well.
  SetButtons(false);
}

void frmOpenLookups::ReLookup() {
  const QTreeWidgetItem* item = ListView1->currentItem();
  if (!item) return;
  const std::string text = item->data(0, kTextRole).toByteArray().toStdString();
  // Without a callback the dialog still closes and the notice still shows.
  if (RunLookup) RunLookup(text);
  accept();
  // The notice comes after accept has hidden the dialog.
  ShowNotice(prompter_, kSavedLookupLoaded);
}

void frmOpenLookups::DeleteLookup() {
  const QTreeWidgetItem* item = ListView1->currentItem();
  if (!item) return;
  if (ShowNotice(prompter_, kDeleteSavedLookupQuestion) != PromptAnswer::Yes) return;
  const std::string name = item->data(0, kNameRole).toByteArray().toStdString();
  // A failed delete shows kLookupSaveFailed, and the list is reloaded either way.
  if (!DeleteSavedLookup(folder_, name)) ShowNotice(prompter_, kLookupSaveFailed);
  FillList();
}

void frmOpenLookups::SetButtons(bool enabled) {
  Command1->setEnabled(enabled);
  Command2->setEnabled(enabled);
}

}  // namespace qalamora
