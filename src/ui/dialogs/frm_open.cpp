/*
 * Runs the user folder window: a VerseTree of the folder's records, a two-column list of the
 * chosen node's rows, a search box, and buttons to open, delete, export and import. Choosing a
 * node calls ShowTags, which fills the list and remembers the node in shownNode_, while SearchTags
 * fills the list from a search and clears shownNode_. After a successful delete, DeleteTag
 * rebuilds the tree and shows the same node or search again; ImportRecords also rebuilds the tree.
 * Each row keeps its record key in kRowKeyRole, and OpenRow and DeleteTag read it back.
 */
#include "ui/dialogs/frm_open.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "quran/verse_links.h"
#include "records/folder_records.h"
#include "records/folder_tree.h"
#include "records/records_export.h"
#include "records/records_import.h"
#include "records/tags.h"
#include "text/before_after.h"
#include "ui/main_window/verse_host.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/verse_tree.h"

namespace qalamora {
namespace {

// Makes a button owned by `owner`, with a Latin-1 caption and object name.
QPushButton* Button(QWidget* owner, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), owner);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The role, in column 0, that holds each row's record key.
constexpr int kRowKeyRole = Qt::UserRole;

}  // namespace

frmOpen::frmOpen(const ProgramFolder& folder, Prompter& prompter, VerseHost& host,
                 std::function<void(const std::string&)> openHadith, QWidget* parent)
    : QDialog(parent),
      folder_(folder),
      prompter_(prompter),
      host_(host),
      openHadith_(std::move(openHadith)) {
  setObjectName(QStringLiteral("frmOpen"));
  setWindowTitle(QStringLiteral("User Favourite List"));
  TreeView1 = new VerseTree(this);
  TreeView1->setObjectName(QStringLiteral("TreeView1"));
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setColumnCount(2);
  ListView1->setHeaderLabels({QStringLiteral("Caption"), QStringLiteral("Date")});
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Command1 = Button(this, "Command1", "&Search");
  Command2 = Button(this, "Command2", "&Delete");
  Command3 = Button(this, "Command3", "&Open");
  Command4 = Button(this, "Command4", "&Close");
  cmdExport = Button(this, "cmdExport", "E&xport...");
  cmdImport = Button(this, "cmdImport", "&Import...");
  // Delete and Open start disabled until a node or a search fills the list.
  Command2->setEnabled(false);
  Command3->setEnabled(false);
  // Enter searches in the search box; in the tree it shows the node's rows,
  // and no button takes it besides.
  for (QPushButton* button : {Command1, Command2, Command3, Command4, cmdExport, cmdImport})
    button->setAutoDefault(false);

  auto* search = new QHBoxLayout;
  search->addWidget(Text1, 1);
  search->addWidget(Command1);
  auto* lists = new QHBoxLayout;
  lists->addWidget(TreeView1, 2);
  lists->addWidget(ListView1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdExport);
  buttons->addWidget(cmdImport);
  buttons->addStretch(1);
  buttons->addWidget(Command3);
  buttons->addWidget(Command2);
  buttons->addWidget(Command4);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(search);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);
  resize(720, 460);

  // A mouse click and a keyboard choice on a tree node both show that node's rows.
  connect(TreeView1, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { ShowTags(VerseTree::KeyOf(item)); });
  connect(TreeView1, &VerseTree::chosenByKeyboard, this,
          [this](QTreeWidgetItem* item) { ShowTags(VerseTree::KeyOf(item)); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &frmOpen::OpenRow);
  connect(Text1, &QLineEdit::returnPressed, this, &frmOpen::SearchTags);
  connect(Command1, &QPushButton::clicked, this, &frmOpen::SearchTags);
  connect(Command2, &QPushButton::clicked, this, &frmOpen::DeleteTag);
  // The Delete key in the list is the Delete button.
  ListView1->installEventFilter(this);
  connect(Command3, &QPushButton::clicked, this, &frmOpen::OpenRow);
  connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdExport, &QPushButton::clicked, this, &frmOpen::ExportRecords);
  connect(cmdImport, &QPushButton::clicked, this, &frmOpen::ImportRecords);
  // The tree is filled last, once every widget and connection exists.
  BuildTree();
}

bool frmOpen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Delete)) {
    // The key is swallowed even while Delete is disabled, so the list never handles it itself.
    if (Command2->isEnabled()) DeleteTag();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// The tree is refilled from the folder each time, not patched.
void frmOpen::BuildTree() { TreeView1->Fill(FolderTree(folder_)); }

void frmOpen::SetSecondColumn(const char* header, int twips) {
  ListView1->headerItem()->setText(1, QString::fromLatin1(header));
  // There are 1440 twips to an inch: 2800 twips at 96 dpi gives 268800 / 1440, which integer
  // division makes 186 pixels.
  ListView1->setColumnWidth(1, twips * logicalDpiX() / 1440);
}

void frmOpen::FillRows(const std::vector<TagRow>& rows) {
  // The new rows replace the old ones, with the caption in column 0 and the second value in column
  // 1.
  ListView1->clear();
  for (const TagRow& row : rows) {
    auto* item = new QTreeWidgetItem(ListView1, {ToQString(row.caption), ToQString(row.second)});
    item->setData(0, kRowKeyRole, ToQString(row.rowKey));
  }
}

void frmOpen::ShowTags(const std::string& nodeKey) {
  // Verse nodes are "q" + section, hadith nodes "h" + section, linked verses
  // "l" + verse key; the others group them.
  const bool verse = nodeKey.find('_') != std::string::npos;
  // For example, "l12_3" is a linked verse and "q12_3" a verse; a "q" key without "_" is a group
  // node and shows no rows through these tests.
  const bool linked = nodeKey.starts_with('l') && verse;
  const bool item = (nodeKey.starts_with('q') && verse) || nodeKey.starts_with("h*") || linked;
  // Keys that OtherRecordRows answers are handled before the item tests. Their list is filled even
  // when it is empty, and Delete is enabled only when the first row gets a delete question.
  if (const auto others = OtherRecordRows(folder_, nodeKey)) {
    // Floats and notes open and delete here; a group's verses open here and
    // leave their group in the group window.
    shownNode_ = nodeKey;
    FillRows(*others);
    SetSecondColumn(nodeKey.starts_with('g') ? "Group" : "Verse", 2800);
    Command2->setEnabled(!others->empty() && DeleteRecordQuestion(others->front().rowKey));
    Command3->setEnabled(!others->empty());
    return;
  }
  // Any other node leaves the list and shownNode_ as they were.
  if (!item) return;
  shownNode_ = nodeKey;
  if (linked) {
    // substr(1) drops the one-letter prefix, so "l12_3" asks LinkRows for "12_3" and "h*5" asks
    // TagsOf for "*5".
    FillRows(LinkRows(folder_, nodeKey.substr(1)));
    SetSecondColumn("Verse", 2800);
  } else {
    FillRows(TagsOf(folder_, nodeKey.substr(1)));
    SetSecondColumn("Date", 2200);
  }
  // Both buttons are enabled whatever the row count; with no current row, DeleteTag and OpenRow
  // return at once.
  Command2->setEnabled(true);
  Command3->setEnabled(true);
}

void frmOpen::ShowTag(const std::string& item, const std::string& tagKey) {
  // Items starting with "*" are hadith and get "h", the rest get "q": "*5" becomes "h*5" and
  // "12_3" becomes "q12_3".
  const std::string node = (item.starts_with('*') ? "h" : "q") + item;
  if (!TreeView1->Select(node)) return;
  ShowTags(node);
  // A tag row's key is the item, "#" and the tag key; the last row that matches becomes current.
  const QString rowKey = ToQString(item + "#" + tagKey);
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->data(0, kRowKeyRole).toString() == rowKey)
      ListView1->setCurrentItem(ListView1->topLevelItem(i));
  ListView1->setFocus();
}

void frmOpen::DeleteTag() {
  QTreeWidgetItem* row = ListView1->currentItem();
  if (!row) return;
  const std::string rowKey = ToProgramTextMarked(row->data(0, kRowKeyRole).toString());
  // The position is kept so the selection can return to the same place after the list is refilled.
  const int rowIndex = ListView1->indexOfTopLevelItem(row);
  // Rows that the records give a delete question go through DeleteOtherRecord, rows starting with
  // kLinkRowPrefix remove a link, and every other row is a tag.
  if (const std::optional<Notice> question = DeleteRecordQuestion(rowKey)) {
    if (ShowNotice(prompter_, *question) != PromptAnswer::Yes) return;
    if (!DeleteOtherRecord(folder_, rowKey)) {
      ShowNotice(prompter_, {"Sorry, the record could not be removed. It may have been changed "
                             "since the list was shown.",
                             "Delete", NoticeIcon::Exclamation});
      // After a failed delete the tree and the shown node are rebuilt so the list matches the
      // folder again.
      BuildTree();
      if (TreeView1->Select(shownNode_)) ShowTags(shownNode_);
      return;
    }
  } else if (rowKey.starts_with(kLinkRowPrefix)) {
    if (!prompter_.Ask(QStringLiteral("Are you sure to remove the selected verse link?"),
                       QStringLiteral("Delete")))
      return;
    // The part after the prefix and before the first "#" names the link to remove.
    const std::string section = GetBefore(rowKey.substr(kLinkRowPrefix.size()), "#");
    if (!DeleteLink(folder_, section)) {
      prompter_.Warn(QStringLiteral("Sorry, the link could not be removed."),
                     QStringLiteral("Delete"));
      return;
    }
  } else {
    if (ShowNotice(prompter_, kDeleteTagQuestion) != PromptAnswer::Yes) return;
    if (!qalamora::DeleteTag(folder_, rowKey)) {
      ShowNotice(prompter_,
                 {"Sorry, the tag could not be removed.", "Delete", NoticeIcon::Exclamation});
      return;
    }
  }
  // After any successful delete the tree is rebuilt so it matches the folder.
  BuildTree();
  if (shownNode_.empty()) {
    // After a search shownNode_ is empty, so the search runs again from the box and shows its
    // count notice again.
    SearchTags();
  } else if (TreeView1->Select(shownNode_)) {
    ShowTags(shownNode_);
    // The row after the removed one is current, so the keyboard goes on from there.
    const int left = ListView1->topLevelItemCount();
    // Deleting the row at index 3 of 5 leaves 4 rows, and min(3, 3) selects the row that had been
    // fifth; deleting the last row, at index 4, selects the new last row.
    if (left > 0) ListView1->setCurrentItem(ListView1->topLevelItem(std::min(rowIndex, left - 1)));
  } else {
    // The node has left the tree, so the list is emptied and both buttons are disabled.
    ListView1->clear();
    Command2->setEnabled(false);
    Command3->setEnabled(false);
  }
}

void frmOpen::SearchTags() {
  const std::optional<std::string> text = ToProgramText(Text1->text());
  // An empty box, or text that ToProgramText cannot convert, shows kEmptyTagSearch and leaves the
  // list as it was.
  if (Text1->text().isEmpty() || !text) {
    ShowNotice(prompter_, kEmptyTagSearch);
    return;
  }
  const std::vector<TagRow> rows = qalamora::SearchTags(folder_, *text);
  // shownNode_ is cleared so that a later delete runs the search again instead of showing a node.
  shownNode_.clear();
  FillRows(rows);
  SetSecondColumn("Verse", 2800);
  // Found rows open and delete as a node's rows do.
  Command2->setEnabled(!rows.empty());
  Command3->setEnabled(!rows.empty());
  // The count notice shows even when nothing was found.
  ShowNotice(prompter_, TagSearchEnd(rows.size()));
}

void frmOpen::OpenRow() {
  QTreeWidgetItem* row = ListView1->currentItem();
  if (!row) return;
  const std::string rowKey = ToProgramTextMarked(row->data(0, kRowKeyRole).toString());
  // A link row ends with the verse at the link's other end, the rows of the
  // other records with their item.
  std::string section = OtherRecordItem(rowKey);
  if (section.empty())
    section = rowKey.starts_with(kLinkRowPrefix) ? rowKey.substr(rowKey.rfind('#') + 1)
                                                 : rowKey.substr(0, rowKey.rfind('#'));
  // A section starting with "*" is a hadith and goes on without the star; any other section such
  // as "12_3" is recalled as "3:12".
  if (section.starts_with('*')) {
    openHadith_(section.substr(1));
  } else {
    host_.QuickRecall(GetAfter(section, "_") + ":" + GetBefore(section, "_"));
  }
  accept();
}

void frmOpen::ExportRecords() {
  const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Export Records"),
                                                    QString(), QStringLiteral("JSON (*.json)"));
  // An empty name means the file dialog was cancelled.
  if (file.isEmpty()) return;
  // toStdString passes the path on as UTF-8.
  const ExportResult result = qalamora::ExportRecords(folder_, file.toStdString());
  // The message shows as Information on success and as Exclamation otherwise, with an OK button
  // only.
  prompter_.Message(QString::fromStdString(result.message), QStringLiteral("Export Records"),
                    result.ok ? PromptIcon::Information : PromptIcon::Exclamation,
                    PromptButtons::Ok);
}

void frmOpen::ImportRecords() {
  const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Import Records"),
                                                    QString(), QStringLiteral("JSON (*.json)"));
  if (file.isEmpty()) return;
  const ImportReport report = qalamora::ImportRecords(folder_, file.toStdString());
  prompter_.Message(ToQString(report.text()), QStringLiteral("Import Records"),
                    report.ok ? PromptIcon::Information : PromptIcon::Exclamation,
                    PromptButtons::Ok);
  // The tree is rebuilt so the imported records appear; the list on the right is left as it was.
  BuildTree();
}

}  // namespace qalamora
