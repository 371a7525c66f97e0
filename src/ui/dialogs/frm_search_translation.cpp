/*
 * Builds the translation search dialog and drives one search at a time through a SearchRun.
 * SearchClicked checks the query and the checked texts and surahs. DoSearch then records the query
 * and the letter-variant setting, and hands SearchRun a function that fills ListView1 and builds
 * lookupText_ from each hit. query_ and variants_ stay as the last search ran them, so saving,
 * showing a hit and its highlighting use them rather than the box's current text.
 * ControlOverSEarch locks the inputs during a run, and reject leaves the decision to close to
 * SearchRun.
 */
#include "ui/dialogs/frm_search_translation.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "quran/verse_popup_pages.h"
#include "search/search_notices.h"
#include "search/verse_search.h"
#include "storage/program_folder.h"
#include "text/before_after.h"
#include "text/string_edit.h"
#include "ui/dialogs/frm_in_action.h"
#include "ui/dialogs/save_search_result.h"
#include "ui/dialogs/search_run.h"
#include "ui/dialogs/search_scope_lists.h"
#include "ui/widgets/keyboard_choice.h"
#include "ui/widgets/mnemonic_check.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/named.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/prompter.h"

namespace qalamora {
namespace {

// The notice given to the scope check for the case where no text in TreeView1 is checked.
const Notice kNoTranslationChecked{"You need to select at least one translation",
                                   "Select Translation", NoticeIcon::Information};

}  // namespace

FrmSearchTranslation::FrmSearchTranslation(const ProgramFolder& folder, Prompter& prompter,
                                           VerseHost& host, HtmlViewFactory views, QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter), host_(host), views_(std::move(views)) {
  setObjectName(QStringLiteral("FrmSearchTranslation"));
  setWindowTitle(QStringLiteral("Search Translations of Al-Quran"));
  fraSearch = Named(new QGroupBox(QStringLiteral("Search Properties"), this), "fraSearch");
  auto* label = new QLabel(QStringLiteral("Search:"), fraSearch);
  txtSearch = Named(new QLineEdit(fraSearch), "txtSearch");
  cmdSearch = Named(new QPushButton(kSearchCaption, fraSearch), "cmdSearch");
  fraText = Named(new QGroupBox(QStringLiteral("Translations/Text Options"), this), "fraText");
  TreeView1 = Named(new QTreeWidget(fraText), "TreeView1");
  chkVariants = Named(new QCheckBox(QStringLiteral("Letter variants"), fraText), "chkVariants");
  fraScope = Named(new QGroupBox(QStringLiteral("Surah Scope"), this), "fraScope");
  TreeView2 = Named(new QTreeWidget(fraScope), "TreeView2");
  chkAllSurah = Named(new QCheckBox(QStringLiteral("Search &All Surah"), fraScope), "chkAllSurah");
  ActOnMnemonic(chkAllSurah);
  fraResult = Named(new QGroupBox(QStringLiteral("Search Result"), this), "fraResult");
  ListView1 = Named(new QTreeWidget(fraResult), "ListView1");
  chkSelectAll =
      Named(new QCheckBox(QStringLiteral("S&elect All Result"), fraResult), "chkSelectAll");
  ActOnMnemonic(chkSelectAll);
  cmdSave = Named(new QPushButton(QStringLiteral("Sa&ve Result"), fraResult), "cmdSave");
  cmdConvert =
      Named(new QPushButton(QStringLiteral("&Convert as Lookup"), fraResult), "cmdConvert");
  auto* status = Named(new QStatusBar(this), "StatusBar1");
  Panel1 = Named(new QLabel(QStringLiteral("Ready"), status), "Panel1");
  Panel2 = Named(new QLabel(status), "Panel2");
  status->addWidget(Panel1, 1);
  status->addWidget(Panel2, 1);
  status->setSizeGripEnabled(false);

  // The text, scope and result lists are prepared together here. LoadTrn and SearchSurahScope fill
  // the first two at the end of the constructor.
  SetUpVerseSearchLists(*TreeView1, *TreeView2, *ListView1);
  chkVariants->setToolTip(kLetterVariantsTip);

  auto* searchLayout = new QHBoxLayout(fraSearch);
  searchLayout->addWidget(label);
  searchLayout->addWidget(txtSearch, 1);
  searchLayout->addWidget(cmdSearch);
  auto* textLayout = new QVBoxLayout(fraText);
  textLayout->addWidget(TreeView1, 1);
  textLayout->addWidget(chkVariants);
  auto* scopeLayout = new QVBoxLayout(fraScope);
  scopeLayout->addWidget(TreeView2, 1);
  scopeLayout->addWidget(chkAllSurah);
  auto* choices = new QHBoxLayout;
  choices->addWidget(fraText, 1);
  choices->addWidget(fraScope, 1);
  auto* commands = new QHBoxLayout;
  commands->addWidget(chkSelectAll);
  commands->addStretch(1);
  commands->addWidget(cmdSave);
  commands->addWidget(cmdConvert);
  auto* resultLayout = new QVBoxLayout(fraResult);
  resultLayout->addWidget(ListView1, 1);
  resultLayout->addLayout(commands);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraSearch);
  layout->addLayout(choices, 2);
  layout->addWidget(fraResult, 3);
  layout->addWidget(status);
  resize(820, 620);

  // SearchRun gets the search button, the result list, both status panels and the three result
  // controls. It also gets a callback that locks or unlocks the inputs as a run starts and ends.
  run_ = std::make_unique<SearchRun>(
      prompter_, SearchRunParts{cmdSearch,
                                ListView1,
                                Panel1,
                                Panel2,
                                {chkSelectAll, cmdConvert, cmdSave},
                                [this](bool searching) { ControlOverSEarch(searching); }});

  connect(cmdSearch, &QPushButton::clicked, this, &FrmSearchTranslation::SearchClicked);
  connect(txtSearch, &QLineEdit::returnPressed, this, &FrmSearchTranslation::SearchClicked);
  connect(chkAllSurah, &QCheckBox::clicked, this,
          [this](bool checked) { SetAllChecked(*TreeView2, checked); });
  connect(chkSelectAll, &QCheckBox::clicked, this,
          [this](bool checked) { SetAllChecked(*ListView1, checked); });
  connect(cmdSave, &QPushButton::clicked, this, &FrmSearchTranslation::SaveChecked);
  connect(cmdConvert, &QPushButton::clicked, this, &FrmSearchTranslation::ConvertAsLookup);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &FrmSearchTranslation::ShowHit);
  // Activating a row from the keyboard opens the same hit window as a double click.
  ActOnKeys(*ListView1, {},
            [this](const QModelIndex& row) { ShowHit(ListView1->itemFromIndex(row)); });

  // The text and scope lists are filled last, once every widget and the search run exist.
  LoadTrn();
  SearchSurahScope();
}

FrmSearchTranslation::~FrmSearchTranslation() = default;

// True while the SearchRun has a search in progress.
bool FrmSearchTranslation::searching() const { return run_->running(); }

void FrmSearchTranslation::SearchSurahScope() { FillSurahScope(*TreeView2); }

void FrmSearchTranslation::LoadTrn() {
  FillTextOptions(*TreeView1, TranslationSearchTexts(folder_));
}

// The inputs follow the flag both ways. The result controls are only switched off and unchecked
// here, when a search starts; this method never turns them back on.
void FrmSearchTranslation::ControlOverSEarch(bool searching) {
  txtSearch->setEnabled(!searching);
  fraText->setEnabled(!searching);
  fraScope->setEnabled(!searching);
  if (!searching) return;
  chkSelectAll->setEnabled(false);
  chkSelectAll->setChecked(false);
  cmdConvert->setEnabled(false);
  cmdSave->setEnabled(false);
}

void FrmSearchTranslation::SearchClicked() {
  // The inputs are locked before any check. Each refusal must unlock them again, which the refuse
  // helper does.
  ControlOverSEarch(true);
  const auto refuse = [this](const Notice& notice, bool focus) {
    ShowNotice(prompter_, notice);
    ControlOverSEarch(false);
    if (focus) txtSearch->setFocus();
  };
  // Unicode: each text gets the query in its own charset, and finds nothing
  // when that charset cannot hold it.
  const std::string query = Trim(txtSearch->text().toUtf8().toStdString());
  if (const std::optional<Notice> problem = TranslationQueryProblem(query)) {
    refuse(*problem, true);
    return;
  }
  // Unlike a query problem, a scope problem leaves the focus where it is, because the box text
  // passed its check.
  if (const auto problem = UncheckedScopeProblem(*TreeView1, *TreeView2, kNoTranslationChecked)) {
    refuse(*problem, false);
    return;
  }
  DoSearch(query);
}

void FrmSearchTranslation::DoSearch(const std::string& query) {
  // A true answer means a search is still running. Nothing of the new search is stored, and query_
  // and variants_ keep the running search's values.
  if (run_->AskToStopIfRunning()) return;
  query_ = query;
  // The hits of this search are highlighted as it matched them.
  variants_ = chkVariants->isChecked();
  // lookupText_ starts empty for each search, and each hit appends its element as the list fills.
  lookupText_.clear();
  // The search reads query_ and variants_, not the box and check box, so it always matches what
  // was recorded above.
  const auto search = [this](const bool& stop, RunningSearchPanels& panels) {
    return SearchCheckedIntoList(
        folder_, query_, *TreeView1, *TreeView2, variants_, stop, *run_, panels,
        [this](const VerseHit& hit) { lookupText_ += VerseLookupElement(hit); });
  };
  run_->Run(QString::fromStdString(query_), search, [this](int64_t count) {
    // A search with no hits shows only a notice. No history entry is added, and lookupText_ stays
    // until the next search clears it.
    if (count == 0) {
      ShowNotice(prompter_, kTranslationNoResult);
      return;
    }
    // The history entry uses the box text in program-text form. For example, the query mercy gives
    // "Search-(mercy) = #" followed by the collected lookup elements.
    const std::string boxText = ToProgramTextMarked(txtSearch->text());
    if (AddHistory) AddHistory("Search-(" + boxText + ") = #" + lookupText_);
    // Cleared once used, so the next search starts its lookup text afresh.
    lookupText_.clear();
    ShowSearchEnd(prompter_, count, QString::fromStdString(query_));
  });
}

void FrmSearchTranslation::SaveChecked() {
  // Saves the result rows of ListView1, tagged with 'q' and the query of the last search.
  SaveCheckedResults(folder_, prompter_, *ListView1, 'q', QString::fromStdString(query_));
}

void FrmSearchTranslation::ConvertAsLookup() {
  // Any answer but Yes leaves the dialog open and the list untouched.
  if (ShowNotice(prompter_, kConvertAsLookupQuestion) != PromptAnswer::Yes) return;
  std::string text;
  // Every result row is converted, whether or not it is checked.
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const std::string key =
        ListView1->topLevelItem(i)->data(0, Qt::UserRole).toByteArray().toStdString();
    // Each row key holds the verse after its '#', and underscores become colons. For example, a
    // key ending "#2_255" adds "2:255;".
    std::string element = GetAfter(key, "#");
    for (char& c : element)
      if (c == '_') c = ':';
    text += element + ";";
  }
  // The dialog closes even when no RunLookup is set.
  if (RunLookup) RunLookup(text);
  accept();
}

void FrmSearchTranslation::ShowHit(QTreeWidgetItem* row) {
  if (!row) return;
  // Each hit opens a modal frmInAction. It gets the last query and variant setting, so the hit is
  // highlighted as it was matched.
  frmInAction dialog(folder_, host_, views_, this);
  dialog.ShowHit(row->data(0, Qt::UserRole).toByteArray().toStdString(), query_, variants_);
  RunModal(dialog);
}

void FrmSearchTranslation::reject() {
  // SearchRun decides whether the dialog may close. When it refuses, the dialog stays open.
  if (run_->MayClose()) QDialog::reject();
}

}  // namespace qalamora
