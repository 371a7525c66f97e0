/*
 * Lists the saved search results, shows the hits of the one the reader opens, and lets the reader
 * open a hit, delete the result or rerun it as a lookup. The constructor builds the widgets and
 * reads the saved records into records_ through GetSearchDataText. Each list item carries its
 * record's key, which OpenRecord stores in openedKey_. Later calls find that record again through
 * Opened, which looks the key up in records_ instead of keeping a pointer, so refilling records_
 * cannot leave one dangling. OpenRecord enables the Delete and Convert buttons, and DeleteResult
 * disables them again.
 */
#include "ui/dialogs/frm_open_search.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "quran/surah_table.h"
#include "search/search_notices.h"
#include "storage/program_folder.h"
#include "text/before_after.h"
#include "ui/dialogs/frm_in_action.h"
#include "ui/widgets/button_row.h"
#include "ui/widgets/keyboard_choice.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/named.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/plain_text.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/prompter.h"
#include "yield_hook.h"

namespace qalamora {
namespace {

// Asked by DeleteResult before anything is removed; only a Yes answer goes on to the deletion.
const Notice kDeleteQuestion{"Are you sure to permanently remove this result?", "Delete Result",
                             NoticeIcon::Question};

}  // namespace

frmOpenSearch::frmOpenSearch(const ProgramFolder& folder, Prompter& prompter, VerseHost& host,
                             HtmlViewFactory views, QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter), host_(host), views_(std::move(views)) {
  setObjectName(QStringLiteral("frmOpenSearch"));
  setWindowTitle(QStringLiteral("User Data: Saved Search Result"));
  fraTerms = Named(new QGroupBox(QStringLiteral("Search Terms"), this), "fraTerms");
  List1 = Named(new QListWidget(fraTerms), "List1");
  fraResult = Named(new QGroupBox(QStringLiteral("Search Result"), this), "fraResult");
  ListView1 = Named(new QTreeWidget(fraResult), "ListView1");
  cmdDelete = Named(new QPushButton(QStringLiteral("&Delete Result"), fraResult), "cmdDelete");
  cmdConvert =
      Named(new QPushButton(QStringLiteral("&Convert as Lookup"), fraResult), "cmdConvert");
  auto* status = Named(new QStatusBar(this), "StatusBar1");
  Panel1 = Named(Plain(new QLabel(status)), "Panel1");
  Panel2 = Named(Plain(new QLabel(status)), "Panel2");
  // Panel1 gets twice the stretch of Panel2, leaving more room for the long "Search committed on
  // ..." line than for the count.
  status->addWidget(Panel1, 2);
  status->addWidget(Panel2, 1);
  status->setSizeGripEnabled(false);

  ListView1->setHeaderLabels({QStringLiteral("Verse\\Hadith"), QStringLiteral("Surah\\Hadith"),
                              QStringLiteral("Translation\\Kitab")});
  ListView1->setRootIsDecorated(false);
  ListView1->header()->setStretchLastSection(true);
  // Nothing is open yet; OpenRecord enables both buttons once a record's hits are shown.
  cmdDelete->setEnabled(false);
  cmdConvert->setEnabled(false);

  auto* termsLayout = new QVBoxLayout(fraTerms);
  termsLayout->addWidget(List1);
  auto* buttons = ButtonRow({cmdDelete, cmdConvert});
  auto* resultLayout = new QVBoxLayout(fraResult);
  resultLayout->addWidget(ListView1, 1);
  resultLayout->addLayout(buttons);
  auto* panes = new QHBoxLayout;
  panes->addWidget(fraTerms, 1);
  panes->addWidget(fraResult, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(panes, 1);
  layout->addWidget(status);
  resize(760, 460);

  // A record opens on a single click; List1 gets the same action for both keyboard slots of
  // ActOnKeys, while ListView1 gets an empty first slot and OpenHit only as the second.
  connect(List1, &QListWidget::itemClicked, this, &frmOpenSearch::OpenRecord);
  const ItemAction openRecord = [this](const QModelIndex& item) {
    OpenRecord(List1->itemFromIndex(item));
  };
  ActOnKeys(*List1, openRecord, openRecord);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &frmOpenSearch::OpenHit);
  ActOnKeys(*ListView1, {},
            [this](const QModelIndex& row) { OpenHit(ListView1->itemFromIndex(row)); });
  connect(cmdDelete, &QPushButton::clicked, this, &frmOpenSearch::DeleteResult);
  connect(cmdConvert, &QPushButton::clicked, this, &frmOpenSearch::ConvertAsLookup);

  // The list is filled before the dialog is shown, so it opens with the saved results already
  // listed.
  GetSearchDataText();
  Panel1->setText(QStringLiteral("Ready."));
}

// Replaces records_ with a fresh read and adds one item per record in read order, keeping the
// record's key under Qt::UserRole for OpenRecord. openedKey_ is left as it is, so Opened still
// finds the open record after a refill unless that record is gone.
void frmOpenSearch::GetSearchDataText() {
  List1->clear();
  records_ = ReadSavedResults(folder_);
  for (const SavedResult& record : records_) {
    auto* item = new QListWidgetItem(ToQString(SavedResultLabel(record)), List1);
    item->setData(Qt::UserRole, QByteArray::fromStdString(record.key));
  }
}

// Linear search of records_ for openedKey_; nullptr when nothing is open or the key is no longer
// among the records. If two records share a key, the first one wins.
const SavedResult* frmOpenSearch::Opened() const {
  for (const SavedResult& record : records_)
    if (record.key == openedKey_) return &record;
  return nullptr;
}

void frmOpenSearch::OpenRecord(QListWidgetItem* item) {
  if (!item) return;
  // The key is stored before the checks below, so a record that does not open still becomes the
  // one DeleteResult and ConvertAsLookup act on, while the hit list keeps its earlier rows.
  openedKey_ = item->data(Qt::UserRole).toByteArray().toStdString();
  YieldToUi();
  const SavedResult* record = Opened();
  if (!record || !record->opens) return;
  fraResult->setTitle(QStringLiteral("Result save under '") + ToQString(record->name) +
                      QStringLiteral("'"));
  ListView1->clear();
  if (record->type == "h")
    Panel1->setText(QStringLiteral("Please wait, loading results for the selected search..."));
  for (const SavedResultRow& row : SavedResultRows(folder_, *record)) {
    auto* item = new QTreeWidgetItem(
        ListView1, {ToQString(row.text), ToQString(row.surahOrBook), ToQString(row.textOrKitab)});
    // Each hit's key goes in column 0 under Qt::UserRole, where OpenHit reads it back.
    item->setData(0, Qt::UserRole, QByteArray::fromStdString(row.key));
  }
  Panel1->setText(QStringLiteral("Search committed on ") + ToQString(record->savedAt) +
                  QStringLiteral(" for term: '") + QString::fromStdString(record->utf8Query) +
                  QStringLiteral("'"));
  Panel2->setText(QStringLiteral("Total Found: ") + ToQString(record->count) +
                  QStringLiteral(" item(s)."));
  cmdDelete->setEnabled(true);
  cmdConvert->setEnabled(true);
}

// Hadith records hand the row key to ShowHadith with every '*' removed, so "a*b" becomes "ab".
// Nothing happens for them when ShowHadith is unset. Any other record type opens frmInAction on
// the hit, with the saved query to highlight.
void frmOpenSearch::OpenHit(QTreeWidgetItem* row) {
  const SavedResult* record = Opened();
  if (!row || !record) return;
  const std::string key = row->data(0, Qt::UserRole).toByteArray().toStdString();
  if (record->type == "h") {
    std::string hadithKey;
    for (char c : key)
      if (c != '*') hadithKey += c;
    // The record does not keep the part searched: the query is highlighted
    // wherever it stands.
    if (ShowHadith) ShowHadith(hadithKey, {record->utf8Query, HadithPart::Entire});
    return;
  }
  // The dialog lives on the stack, and RunModal returns only after it is closed.
  frmInAction dialog(folder_, host_, views_, this);
  dialog.ShowHit(key, record->utf8Query);
  RunModal(dialog);
}

// openedKey_ is cleared before the refill, so Opened returns nullptr and the hit list, buttons and
// status bar all go back to their starting state.
void frmOpenSearch::DeleteResult() {
  if (openedKey_.empty()) return;
  if (ShowNotice(prompter_, kDeleteQuestion) != PromptAnswer::Yes) return;
  DeleteSavedResult(folder_, openedKey_);
  openedKey_.clear();
  GetSearchDataText();
  ListView1->clear();
  cmdDelete->setEnabled(false);
  cmdConvert->setEnabled(false);
  Panel1->setText(QStringLiteral("Ready."));
  Panel2->clear();
}

// The dialog closes with accept after a Yes even when RunLookup is unset, in which case the lookup
// text is never used.
void frmOpenSearch::ConvertAsLookup() {
  const SavedResult* record = Opened();
  if (!record) return;
  if (ShowNotice(prompter_, kConvertAsLookupQuestion) != PromptAnswer::Yes) return;
  if (RunLookup) RunLookup(SavedResultLookup(folder_, *record));
  accept();
}

}  // namespace qalamora
