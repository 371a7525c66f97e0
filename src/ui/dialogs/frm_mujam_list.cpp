/*
 * Lists the words saved under "quran" in the program folder, right to left, and lets the reader
 * pick one with Open or a double-click. OpenSelected stores the picked row's argument, which
 * Chosen returns after exec ends with accept. Close rejects and leaves Chosen empty.
 */
#include "ui/dialogs/frm_mujam_list.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/widgets/program_text.h"
#include "wordindex/saved_word_list.h"

namespace qalamora {

frmMujamList::frmMujamList(const ProgramFolder& folder, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMujamList"));
  setWindowTitle(QStringLiteral("My Mu'jam List"));
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setLayoutDirection(Qt::RightToLeft);
  for (const SavedWord& saved : ReadSavedWords(folder, "quran")) {
    // A word the index no longer lists still shows, by its argument.
    auto* item = new QListWidgetItem(ToQString(saved.word.empty() ? saved.argument : saved.word));
    // The argument is kept in Qt::UserRole apart from the shown text, so what Chosen returns can
    // differ from what the row shows.
    item->setData(Qt::UserRole, ToQString(saved.argument));
    List1->addItem(item);
  }
  // The first row is made current so Open works at once; with no saved words Open stays disabled.
  if (List1->count() > 0) List1->setCurrentRow(0);
  cmdOpen = new QPushButton(QStringLiteral("&Open"), this);
  cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
  cmdOpen->setEnabled(List1->count() > 0);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOpen);
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(List1);
  layout->addLayout(buttons);
  resize(320, 400);

  connect(cmdOpen, &QPushButton::clicked, this, &frmMujamList::OpenSelected);
  connect(List1, &QListWidget::itemDoubleClicked, this, &frmMujamList::OpenSelected);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmMujamList::OpenSelected() {
  const QListWidgetItem* item = List1->currentItem();
  if (!item) return;
  // An argument that ToProgramText cannot convert leaves Chosen empty, which looks the same as no
  // choice.
  chosen_ = ToProgramText(item->data(Qt::UserRole).toString()).value_or("");
  accept();
}

}  // namespace qalamora
