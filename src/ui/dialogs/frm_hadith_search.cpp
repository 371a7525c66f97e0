/*
 * A dialog that searches the hadith books for a typed query, either in one book's checked chapters
 * (SingleBookPicker) or in chapters gathered from several books (MergedChapterPicker), as chkMerge
 * decides. SearchClicked locks the controls, checks the query and the single-book scope, and hands
 * on to DoSearch. DoSearch builds a HadithSearchScope and runs SearchHadith through a SearchRun,
 * which turns each hit into a result row and adds it to a lookup text. When the run ends, the
 * Kitab column is fitted, the count is reported and, if there were hits, a history entry goes to
 * AddHistory. RunLookup, AddHistory and ShowHadith are set by the owner and checked before each
 * use.
 */
#include "ui/dialogs/frm_hadith_search.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "search/hadith_search.h"
#include "search/search_notices.h"
#include "text/windows1256.h"
#include "ui/dialogs/hadith_book_lists.h"
#include "ui/dialogs/hadith_search_messages.h"
#include "ui/dialogs/merged_chapter_picker.h"
#include "ui/dialogs/save_search_result.h"
#include "ui/dialogs/search_run.h"
#include "ui/dialogs/search_scope_lists.h"
#include "ui/dialogs/single_book_picker.h"
#include "ui/widgets/cut_text_tip.h"
#include "ui/widgets/keyboard_choice.h"
#include "ui/widgets/mnemonic_check.h"
#include "ui/widgets/named.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/prompter.h"

namespace qalamora {
namespace {

// Gives every listed widget the same enabled state.
void Enable(std::initializer_list<QWidget*> widgets, bool on) {
  for (QWidget* widget : widgets) widget->setEnabled(on);
}

}  // namespace

frmHadithSearch::frmHadithSearch(const ProgramFolder& folder, Prompter& prompter, QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter) {
  setObjectName(QStringLiteral("frmHadithSearch"));
  setWindowTitle(QStringLiteral("Search Sufran"));
  fraOptions = Named(new QGroupBox(QStringLiteral("Hadith Text Options"), this), "fraOptions");
  optEntire =
      Named(new QRadioButton(QStringLiteral("E&ntire Hadith Text"), fraOptions), "optEntire");
  optMatan = Named(new QRadioButton(QStringLiteral("&Matan Hadith"), fraOptions), "optMatan");
  optSanad = Named(new QRadioButton(QStringLiteral("Sana&d and Tahqiq"), fraOptions), "optSanad");
  optEntire->setChecked(true);
  // The pickers own their lists and check box; these members only point at them, so the window's
  // names reach the same widgets.
  fraSingle = new SingleBookPicker(folder_, this);
  TreeView1 = fraSingle->TreeView1;
  chkMulti = fraSingle->chkMulti;
  fraChapters = fraSingle->fraChapters;
  TreeView2 = fraSingle->TreeView2;
  fraMerge = new MergedChapterPicker(folder_, prompter_, this);
  TreeView3 = fraMerge->TreeView3;
  TreeView4 = fraMerge->TreeView4;
  TreeView5 = fraMerge->TreeView5;
  chkMerge = fraMerge->chkMerge;
  mnRemove = fraMerge->mnRemove;
  auto* queryLabel = new QLabel(QStringLiteral("Search about:"), this);
  txtSearch = Named(new QLineEdit(this), "txtSearch");
  cmdSearch = Named(new QPushButton(kSearchCaption, this), "cmdSearch");
  cmdSearch->setToolTip(QStringLiteral("Click here to start or stop search."));
  fraResult = Named(new QGroupBox(QStringLiteral("Results"), this), "fraResult");
  ListView1 = Named(new QTreeWidget(fraResult), "ListView1");
  chkSelectAll =
      Named(new QCheckBox(QStringLiteral("S&elect All Result"), fraResult), "chkSelectAll");
  ActOnMnemonic(chkSelectAll);
  cmdSave = Named(new QPushButton(QStringLiteral("Sa&ve Result"), fraResult), "cmdSave");
  cmdConvert = Named(new QPushButton(QStringLiteral("Convert as Lookup"), fraResult), "cmdConvert");
  cmdCross = Named(new QPushButton(QStringLiteral("Crossing Reference"), fraResult), "cmdCross");
  auto* status = Named(new QStatusBar(this), "StatusBar1");
  Panel1 = Named(new QLabel(QStringLiteral("Ready"), status), "Panel1");
  Panel2 = Named(new QLabel(status), "Panel2");
  status->addWidget(Panel1, 2);
  status->addWidget(Panel2, 1);
  status->setSizeGripEnabled(false);

  ListView1->setHeaderLabels({QStringLiteral("Page No."), QStringLiteral("Kitab"),
                              QStringLiteral("Chapter"), QStringLiteral("Text")});
  ListView1->setRootIsDecorated(false);
  ListView1->header()->setStretchLastSection(true);
  ShowCutTextOnHover(ListView1);
  // Cross references between hadith books are not part of this version.
  cmdCross->setEnabled(false);

  auto* optionsLayout = new QHBoxLayout(fraOptions);
  for (QRadioButton* option : {optEntire, optMatan, optSanad}) {
    optionsLayout->addWidget(option);
    ActOnMnemonic(option);
  }
  auto* queryLayout = new QHBoxLayout;
  queryLayout->addWidget(queryLabel);
  queryLayout->addWidget(txtSearch, 1);
  queryLayout->addWidget(cmdSearch);
  auto* commands = new QHBoxLayout;
  commands->addWidget(chkSelectAll);
  commands->addStretch(1);
  commands->addWidget(cmdSave);
  commands->addWidget(cmdConvert);
  commands->addWidget(cmdCross);
  auto* resultLayout = new QVBoxLayout(fraResult);
  resultLayout->addWidget(ListView1, 1);
  resultLayout->addLayout(commands);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fraOptions);
  layout->addWidget(fraSingle, 2);
  layout->addWidget(fraMerge, 2);
  layout->addLayout(queryLayout);
  layout->addWidget(fraResult, 3);
  layout->addWidget(status);
  resize(860, 700);
  // The window opens in single-book mode; EnterMergeMode shows the merged picker in its place.
  fraMerge->hide();

  // SearchRun gets the start/stop button, the result list, both status panels and the widgets it
  // governs, plus a callback that forwards its searching flag to ControlOverSEarch.
  run_ = std::make_unique<SearchRun>(
      prompter_, SearchRunParts{cmdSearch,
                                ListView1,
                                Panel1,
                                Panel2,
                                {chkSelectAll, cmdConvert, cmdSave},
                                [this](bool searching) { ControlOverSEarch(searching); }});

  connect(chkMerge, &QCheckBox::clicked, this, &frmHadithSearch::MergeClicked);
  connect(cmdSearch, &QPushButton::clicked, this, &frmHadithSearch::SearchClicked);
  connect(chkSelectAll, &QCheckBox::clicked, this,
          [this](bool checked) { SetAllChecked(*ListView1, checked); });
  connect(cmdSave, &QPushButton::clicked, this, &frmHadithSearch::SaveChecked);
  connect(cmdConvert, &QPushButton::clicked, this, &frmHadithSearch::ConvertAsLookup);
  // Double-clicks and the keyboard handler both use this. A null row or an unset ShowHadith does
  // nothing. The highlight uses part_ from the last search, not the option now checked, with the
  // stored query converted back to UTF-8.
  const auto showHit = [this](QTreeWidgetItem* row) {
    if (row && ShowHadith) ShowHadith(KeyOf(*row), {Windows1256ToUtf8(query_), part_});
  };
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, showHit);
  ActOnKeys(*ListView1, {},
            [this, showHit](const QModelIndex& row) { showHit(ListView1->itemFromIndex(row)); });

  // Both pickers are filled first; the merged lists then stay disabled until MergeClicked.
  LoadKitab();
  fraMerge->SetListsEnabled(false);
}

frmHadithSearch::~frmHadithSearch() = default;

bool frmHadithSearch::searching() const { return run_->running(); }

bool frmHadithSearch::merged() const { return chkMerge->isChecked(); }

void frmHadithSearch::LoadKitab() {
  fraSingle->LoadKitab();
  fraMerge->LoadKitab();
}

// setChecked does not emit clicked, so MergeClicked is called here directly to put the lists into
// merged mode.
void frmHadithSearch::EnterMergeMode() {
  chkMerge->setChecked(true);
  fraMerge->show();
  fraSingle->hide();
  MergeClicked();
}

void frmHadithSearch::MergeClicked() {
  // The box's value decides which search runs; the lists stay in merged mode.
  fraSingle->SetPickingEnabled(false);
  fraMerge->SetListsEnabled(true);
  setWindowTitle(QStringLiteral("Sufran Search (Merge Search is enabled)"));
}

// Save and Convert are only turned off here. In merged mode only the merged lists follow the flag
// and the method returns early; in single mode the picker's choosing follows it, and the result
// frame is enabled again when a search ends.
void frmHadithSearch::ControlOverSEarch(bool searching) {
  Enable({txtSearch, fraOptions, chkSelectAll}, !searching);
  if (searching) chkSelectAll->setChecked(false);
  // A half-found list is never saved or converted.
  if (searching) Enable({cmdSave, cmdConvert}, false);
  if (merged()) {
    fraMerge->SetListsEnabled(!searching);
    return;
  }
  fraSingle->SetChoosing(!searching);
  if (!searching) fraResult->setEnabled(true);
}

// The controls are locked first, so each refusal has to unlock them again through refuse.
void frmHadithSearch::SearchClicked() {
  ControlOverSEarch(true);
  const auto refuse = [this](const Notice& notice) {
    ShowNotice(prompter_, notice);
    ControlOverSEarch(false);
  };
  const std::optional<std::string> query = ToProgramText(txtSearch->text());
  if (!query) {
    // Searching for a changed text would report hits the reader never asked for.
    refuse(hadith_search_messages::kQueryNotSearchable);
    return;
  }
  if (const std::optional<Notice> problem = HadithQueryProblem(*query)) {
    refuse(*problem);
    return;
  }
  // The single-book scope is checked only when no search runs; a click during a run goes straight
  // to DoSearch, where the running search is dealt with.
  if (!merged() && !searching()) {
    if (const std::optional<Notice> problem = fraSingle->Problem()) {
      refuse(*problem);
      return;
    }
  }
  DoSearch(*query, merged());
}

// When AskToStopIfRunning returns true, no new search starts. The query, the cleared lookup text
// and part_ are stored in members because the run's callbacks read them.
void frmHadithSearch::DoSearch(const std::string& query, bool mergedSearch) {
  if (run_->AskToStopIfRunning()) return;
  query_ = query;
  lookupText_.clear();
  HadithSearchScope scope;
  scope.merged = mergedSearch;
  // Matan wins over Sanad, and Entire is used when neither is checked; Entire is the radio button
  // checked at start.
  scope.part = optMatan->isChecked()   ? HadithPart::Matan
               : optSanad->isChecked() ? HadithPart::Sanad
                                       : HadithPart::Entire;
  scope.chapters = mergedSearch ? fraMerge->SelectedChapters() : fraSingle->CheckedChapters();
  part_ = scope.part;
  // This lambda holds scope by reference, so it may only be called while DoSearch is still on the
  // stack.
  const auto search = [this, &scope](const bool& stop, RunningSearchPanels& panels) {
    return SearchHadith(
        folder_, query_, scope, stop,
        [this, &panels](const HadithHit& hit, int64_t count) {
          run_->AddRow({ToQString(hit.hadno), ToQString(hit.kitab), ToQString(hit.chapter),
                        ToQString(hit.text)},
                       hit.key);
          lookupText_ += HadithLookupElement(hit);
          panels.Found(count);
        },
        [&panels](const std::string& progress) { panels.At(progress); });
  };
  // With no hits, no history entry is made and the lookup text stays as it is until the next
  // DoSearch clears it. Otherwise the entry is the fixed prefix followed by the collected lookup
  // text, which is then cleared.
  run_->Run(ToQString(query_), search, [this](int64_t count) {
    FitKitabColumn();
    ShowSearchEnd(prompter_, count, ToQString(query_));
    if (count == 0) return;
    if (AddHistory) AddHistory("Search- Hadith = #" + lookupText_);
    lookupText_.clear();
  });
}

void frmHadithSearch::FitKitabColumn() {
  // Book titles often share their beginning ("... Book One (...)", "... Book
  // Two (...)"): the column shows them whole, within reason, so a merged
  // search's rows tell their books apart.
  ListView1->resizeColumnToContents(1);
  // The cap is two fifths of the viewport. Example: an 800-pixel viewport caps the column at 320,
  // so a 450-pixel title is cut to 320 while a 200-pixel title keeps 200.
  ListView1->setColumnWidth(
      1, std::min(ListView1->columnWidth(1), ListView1->viewport()->width() * 2 / 5));
}

void frmHadithSearch::SaveChecked() {
  SaveCheckedResults(folder_, prompter_, *ListView1, 'h', ToQString(query_));
}

// Runs after a Yes answer and uses every row, checked or not. Each row adds an asterisk, the
// page-number text, a colon, the key up to its first underscore and a semicolon. Example: page 12
// with key 5_34 gives *12:5;, and a key with no underscore is used whole. The dialog closes even
// if RunLookup is unset.
void frmHadithSearch::ConvertAsLookup() {
  if (ShowNotice(prompter_, kConvertAsLookupQuestion) != PromptAnswer::Yes) return;
  std::string text;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = ListView1->topLevelItem(i);
    const std::string key = KeyOf(*row);
    text += "*" + ToProgramTextMarked(row->text(0)) + ":" + key.substr(0, key.find('_')) + ";";
  }
  if (RunLookup) RunLookup(text);
  accept();
}

// Escape and the close button both come here; the dialog closes only when the run allows it.
void frmHadithSearch::reject() {
  if (run_->MayClose()) QDialog::reject();
}

}  // namespace qalamora
