/*
 * A dialog for verse groups: a combo box lists the groups stored in the program folder by name,
 * and each item's data holds the group's section. A list shows the chosen group's verses, and each
 * row keeps its verse key in Qt::UserRole. Every command on a group first checks that one is
 * chosen, then calls the matching group-records function and shows the notice it returns; on
 * success it refills the combo or the list. Changing the chosen group clears the list, so the list
 * only shows the group now chosen. Double-clicking a row passes its verse to the main window's
 * quick recall.
 */
#include "ui/dialogs/frm_group.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "quran/surah_table.h"
#include "records/groups.h"
#include "text/before_after.h"
#include "ui/main_window/verse_host.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"

namespace qalamora {
namespace {

// The window's own messages; the group records hand out the rest.
constexpr const char* kTitle = "Verse Group";
// Shown when ToProgramText cannot convert the trimmed name the reader typed, before any group
// record is touched.
const Notice kNameNotKept{"The name holds a character the program cannot keep.", kTitle,
                          NoticeIcon::Exclamation};
const Notice kChooseGroup{"Please choose a group first, or make one with New Group.", kTitle,
                          NoticeIcon::Information};
const Notice kChooseVerse{"Please choose a verse of the list first.", kTitle,
                          NoticeIcon::Information};
// Builds the confirmation text from the group's display name, not its section.
QString DeleteGroupQuestion(const QString& group) {
  return QStringLiteral("Are you sure to delete the group ") + group +
         QStringLiteral(" and its list of verses?");
}

}  // namespace

// Widgets are made and wired before FillGroups runs. FillGroups' own index changes then reach the
// list-clearing connection, which only clears a list that is still empty.
frmGroup::frmGroup(const ProgramFolder& folder, Prompter& prompter, VerseHost& host,
                   QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter), host_(host) {
  setObjectName(QStringLiteral("frmGroup"));
  setWindowTitle(QStringLiteral("Verse Group"));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  Command1 = new QPushButton(QStringLiteral("&New Group..."), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("&Add Current Verse"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command3 = new QPushButton(QStringLiteral("&Load"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command4 = new QPushButton(QStringLiteral("&Close"), this);
  Command4->setObjectName(QStringLiteral("Command4"));
  cmdRename = new QPushButton(QStringLiteral("Re&name..."), this);
  cmdRename->setObjectName(QStringLiteral("cmdRename"));
  cmdDeleteGroup = new QPushButton(QStringLiteral("&Delete Group"), this);
  cmdDeleteGroup->setObjectName(QStringLiteral("cmdDeleteGroup"));
  cmdRemoveVerse = new QPushButton(QStringLiteral("&Remove Verse"), this);
  cmdRemoveVerse->setObjectName(QStringLiteral("cmdRemoveVerse"));
  auto* top = new QHBoxLayout;
  top->addWidget(Combo1, 1);
  top->addWidget(Command3);
  top->addWidget(Command1);
  top->addWidget(cmdRename);
  top->addWidget(cmdDeleteGroup);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2);
  buttons->addWidget(cmdRemoveVerse);
  buttons->addStretch(1);
  buttons->addWidget(Command4);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(List1, 1);
  layout->addLayout(buttons);
  resize(600, 380);
  connect(Command1, &QPushButton::clicked, this, &frmGroup::NewGroup);
  connect(Command2, &QPushButton::clicked, this, &frmGroup::AddCurrentVerse);
  connect(Command3, &QPushButton::clicked, this, &frmGroup::LoadGroup);
  connect(Command4, &QPushButton::clicked, this, &QDialog::accept);
  connect(List1, &QListWidget::itemDoubleClicked, this, &frmGroup::OpenVerse);
  // The list always belongs to the chosen group, so a verse is taken out of the right one.
  connect(Combo1, &QComboBox::currentIndexChanged, List1, &QListWidget::clear);
  connect(cmdRename, &QPushButton::clicked, this, &frmGroup::RenameGroup);
  connect(cmdDeleteGroup, &QPushButton::clicked, this, &frmGroup::DeleteGroup);
  connect(cmdRemoveVerse, &QPushButton::clicked, this, &frmGroup::RemoveVerse);
  // Only a verse can join a group.
  Command2->setEnabled(GetSandV(host_.GetKey(), true) > 0);
  FillGroups();
}

// Reads the section from the current item's data. With no item chosen, currentData is an invalid
// QVariant, so the conversion gets an empty QString.
std::string frmGroup::chosenSection() const {
  return ToProgramTextMarked(Combo1->currentData().toString());
}

// Rebuilds the combo from the stored groups and makes current the group whose section equals
// select. With no match, the first group stays current, because QComboBox makes the first added
// item current. Example: sections g1 and g2 with select g2 end on index 1.
void frmGroup::FillGroups(const std::string& select) {
  Combo1->clear();
  for (const GroupInfo& group : ListGroups(folder_)) {
    Combo1->addItem(ToQString(group.name), ToQString(group.section));
    // Each setCurrentIndex emits currentIndexChanged, which also clears List1.
    if (group.section == select) Combo1->setCurrentIndex(Combo1->count() - 1);
  }
}

// A cancelled prompt gives no value and ends here. CreateGroup's notice is shown whether or not it
// succeeded. On success the new group is chosen by the section CreateGroup returns.
void frmGroup::NewGroup() {
  const std::optional<QString> typed =
      prompter_.Input(QStringLiteral("Name of the new group:"), QStringLiteral("Verse Group"), {});
  if (!typed) return;
  const std::optional<std::string> name = ToProgramText(typed->trimmed());
  if (!name) {
    ShowNotice(prompter_, kNameNotKept);
    return;
  }
  const GroupResult result = CreateGroup(folder_, *name);
  ShowNotice(prompter_, result.notice);
  if (result.done) FillGroups(result.section);
}

// currentIndex is -1 only when the combo holds no groups.
bool frmGroup::GroupChosen() {
  if (Combo1->currentIndex() >= 0) return true;
  ShowNotice(prompter_, kChooseGroup);
  return false;
}

// The verse added is the main window's current key. On success the list is reloaded even if the
// group was not loaded before.
void frmGroup::AddCurrentVerse() {
  if (!GroupChosen()) return;
  const GroupResult result = AddVerseToGroup(folder_, chosenSection(), host_.GetKey());
  // The group's list shows the verse at once.
  if (result.done) ShowVerses();
  ShowNotice(prompter_, result.notice);
}

// The call is qualified because the member LoadGroup hides the group-records function of the same
// name.
void frmGroup::ShowVerses() {
  List1->clear();
  for (const GroupRow& row : qalamora::LoadGroup(folder_, chosenSection()).rows) {
    auto* item = new QListWidgetItem(ToQString(row.label), List1);
    item->setData(Qt::UserRole, ToQString(row.verseKey));
  }
}

// The list is filled through ShowVerses; the notice comes from a separate call of the records
// function.
void frmGroup::LoadGroup() {
  if (!GroupChosen()) return;
  ShowVerses();
  ShowNotice(prompter_, qalamora::LoadGroup(folder_, chosenSection()).notice);
}

// The prompt starts with the group's current name. The section is read before the rename so
// FillGroups can choose the renamed group again by that section.
void frmGroup::RenameGroup() {
  if (!GroupChosen()) return;
  const std::optional<QString> typed =
      prompter_.Input(QStringLiteral("New name of the group:"), QStringLiteral("Verse Group"),
                      Combo1->currentText());
  if (!typed) return;
  const std::optional<std::string> name = ToProgramText(typed->trimmed());
  if (!name) {
    ShowNotice(prompter_, kNameNotKept);
    return;
  }
  const std::string section = chosenSection();
  const GroupResult result = qalamora::RenameGroup(folder_, section, *name);
  ShowNotice(prompter_, result.notice);
  if (result.done) FillGroups(section);
}

// After a successful delete the combo is refilled with nothing to select, so the first remaining
// group becomes current.
void frmGroup::DeleteGroup() {
  if (!GroupChosen()) return;
  if (!prompter_.Ask(DeleteGroupQuestion(Combo1->currentText()), QString::fromLatin1(kTitle)))
    return;
  const GroupResult result = qalamora::DeleteGroup(folder_, chosenSection());
  ShowNotice(prompter_, result.notice);
  if (!result.done) return;
  List1->clear();
  FillGroups();
}

// The row's verse key is read back from Qt::UserRole. Because the list is cleared on every group
// change, the row belongs to the chosen group.
void frmGroup::RemoveVerse() {
  QListWidgetItem* row = List1->currentItem();
  if (!GroupChosen()) return;
  if (!row) {
    ShowNotice(prompter_, kChooseVerse);
    return;
  }
  const std::string key = ToProgramTextMarked(row->data(Qt::UserRole).toString());
  const GroupResult result = RemoveVerseFromGroup(folder_, chosenSection(), key);
  if (result.done) ShowVerses();
  ShowNotice(prompter_, result.notice);
}

// The recall text puts the part of the key after its underscore first and the part before it
// second, joined by a colon. If GetAfter and GetBefore split at the underscore, a key 7_2 becomes
// 2:7.
void frmGroup::OpenVerse() {
  QListWidgetItem* row = List1->currentItem();
  if (!row) return;
  const std::string key = ToProgramTextMarked(row->data(Qt::UserRole).toString());
  host_.QuickRecall(GetAfter(key, "_") + ":" + GetBefore(key, "_"));
}

}  // namespace qalamora
