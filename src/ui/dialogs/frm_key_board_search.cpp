/*
 * Searches the checked Arabic texts, within the chosen surah scope, for a query typed on an HTML
 * keyboard page. The page submits by navigating to a URL containing "?"; BeforeNavigate cancels
 * that navigation and posts DoSearch with the part after it. DoSearch checks the scope, stores the
 * query and the letter-variants choice, and starts SearchRun, whose callback ControlOverSEarch
 * locks or unlocks the options. Hits fill ListView1. Opening a hit shows it in frmInAction with
 * the stored query, and Save writes the checked hits.
 */
#include "ui/dialogs/frm_key_board_search.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "html_view.h"
#include "quran/verse_popup_pages.h"
#include "search/verse_search.h"
#include "storage/program_folder.h"
#include "storage/shipped_pages.h"
#include "text/before_after.h"
#include "text/windows1256.h"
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

// Given to UncheckedScopeProblem to report a search started with no text option checked.
const Notice kNoTextChecked{"You need to select at least one text", "Select Text",
                            NoticeIcon::Information};

}  // namespace

frmKeyBoardSearch::frmKeyBoardSearch(const ProgramFolder& folder, Prompter& prompter,
                                     VerseHost& host, HtmlViewFactory views, QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter), host_(host), views_(std::move(views)) {
  setObjectName(QStringLiteral("frmKeyBoardSearch"));
  setWindowTitle(QStringLiteral("Al-Quran and Tafsirs Search with Arabic Keyboard"));
  fraKeyboard = Named(new QGroupBox(this), "fraKeyboard");
  const ViewParts parts = views_(fraKeyboard);
  WOW2Ctl1 = Named(parts.widget, "WOW2Ctl1");
  keyboard_ = parts.view;
  fraText = Named(new QGroupBox(QStringLiteral("Text Options"), this), "fraText");
  TreeView1 = Named(new QTreeWidget(fraText), "TreeView1");
  fraScope = Named(new QGroupBox(QStringLiteral("Search Scope"), this), "fraScope");
  TreeView2 = Named(new QTreeWidget(fraScope), "TreeView2");
  chkAllSurah = Named(new QCheckBox(QStringLiteral("Search &All Surah"), fraScope), "chkAllSurah");
  ActOnMnemonic(chkAllSurah);
  chkVariants = Named(new QCheckBox(QStringLiteral("Letter variants"), fraText), "chkVariants");
  ListView1 = Named(new QTreeWidget(this), "ListView1");
  cmdSave = Named(new QPushButton(QStringLiteral("Sa&ve Result"), this), "cmdSave");
  chkSelectAll = Named(new QCheckBox(QStringLiteral("S&elect All Result"), this), "chkSelectAll");
  ActOnMnemonic(chkSelectAll);
  cmdLookup = Named(new QPushButton(QStringLiteral("Lookup Result"), this), "cmdLookup");
  cmdSearch = Named(new QPushButton(kSearchCaption, this), "cmdSearch");
  auto* status = Named(new QStatusBar(this), "StatusBar1");
  Panel1 = Named(new QLabel(QStringLiteral("Ready"), status), "Panel1");
  Panel2 = Named(new QLabel(status), "Panel2");
  status->addWidget(Panel1, 1);
  status->addWidget(Panel2, 1);
  status->setSizeGripEnabled(false);

  SetUpVerseSearchLists(*TreeView1, *TreeView2, *ListView1);
  // The keyboard page holds the query; this button only asks to stop a search.
  cmdSearch->setEnabled(false);
  chkVariants->setToolTip(kLetterVariantsTip);

  auto* textLayout = new QVBoxLayout(fraText);
  textLayout->addWidget(TreeView1, 1);
  textLayout->addWidget(chkVariants);
  auto* scopeLayout = new QVBoxLayout(fraScope);
  scopeLayout->addWidget(TreeView2, 1);
  scopeLayout->addWidget(chkAllSurah);
  auto* keyboardLayout = new QVBoxLayout(fraKeyboard);
  keyboardLayout->addWidget(WOW2Ctl1);
  // The keyboard page is shown whole, without scrolling, at the window's least size.
  WOW2Ctl1->setMinimumSize(470, 330);
  auto* top = new QHBoxLayout;
  top->addWidget(fraKeyboard, 5);
  top->addWidget(fraText, 3);
  top->addWidget(fraScope, 2);
  auto* commands = new QHBoxLayout;
  commands->addWidget(chkSelectAll);
  commands->addWidget(cmdLookup);
  commands->addStretch(1);
  commands->addWidget(cmdSave);
  commands->addWidget(cmdSearch);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 3);
  layout->addWidget(ListView1, 2);
  layout->addLayout(commands);
  layout->addWidget(status);
  resize(1000, 720);

  // SearchRun receives the stop button, the hit list, both status panels, the three result
  // controls, and a callback that runs ControlOverSEarch with true when a search starts and false
  // when it ends.
  run_ = std::make_unique<SearchRun>(
      prompter_, SearchRunParts{cmdSearch,
                                ListView1,
                                Panel1,
                                Panel2,
                                {chkSelectAll, cmdLookup, cmdSave},
                                [this](bool searching) { ControlOverSEarch(searching); }});
  // Tab follows the layout: keyboard, texts, scope, hits, commands.
  QWidget* const order[] = {WOW2Ctl1,  TreeView1,    chkVariants, TreeView2, chkAllSurah,
                            ListView1, chkSelectAll, cmdLookup,   cmdSave,   cmdSearch};
  // Each pair chains one widget to the next, so Tab walks all ten in the listed order.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  connect(chkAllSurah, &QCheckBox::clicked, this,
          [this](bool checked) { SetAllChecked(*TreeView2, checked); });
  connect(cmdSave, &QPushButton::clicked, this, &frmKeyBoardSearch::SaveChecked);
  // The button reuses the stored query_; during a search DoSearch finds the run active and only
  // asks to stop.
  connect(cmdSearch, &QPushButton::clicked, this, [this] { DoSearch(query_); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &frmKeyBoardSearch::ShowHit);
  // Both a double-click and the keys handled here open the hit under the cursor.
  ActOnKeys(*ListView1, {},
            [this](const QModelIndex& row) { ShowHit(ListView1->itemFromIndex(row)); });
  keyboard_->BeforeNavigate = [this](const std::string& url, bool& cancel) {
    // Navigations without a "?" go ahead as ordinary page loads.
    if (url.find('?') == std::string::npos) return;
    cancel = true;
    // Run after the view's navigation callback has returned, not inside it.
    QTimer::singleShot(0, this, [this, query = GetAfter(url, "?")] { DoSearch(query); });
  };

  // The keyboard page is loaded from the program folder.
  keyboard_->ShowFile(KeyboardPagePath(folder_));
  SearchSurahScope();
  LoadTrn();
  // The reader types the query at once: the page puts its cursor in the query box.
  WOW2Ctl1->setFocus();
}

frmKeyBoardSearch::~frmKeyBoardSearch() = default;

bool frmKeyBoardSearch::searching() const { return run_->running(); }

void frmKeyBoardSearch::SearchSurahScope() { FillSurahScope(*TreeView2); }

void frmKeyBoardSearch::LoadTrn() { FillTextOptions(*TreeView1, ArabicSearchTexts(folder_)); }

void frmKeyBoardSearch::ControlOverSEarch(bool searching) {
  // The keyboard stays usable during a search: its Search key asks to stop.
  fraText->setEnabled(!searching);
  // The text and scope lists are read by the running search, so they are locked until it ends.
  fraScope->setEnabled(!searching);
  cmdSearch->setEnabled(searching);
  // When a search ends, only the frames and the stop button change here; the result controls keep
  // whatever state they have then.
  if (!searching) return;
  // Starting a search clears and disables the result controls so they cannot act on a half-filled
  // list.
  chkSelectAll->setEnabled(false);
  chkSelectAll->setChecked(false);
  cmdLookup->setEnabled(false);
  cmdSave->setEnabled(false);
}

void frmKeyBoardSearch::DoSearch(const std::string& query) {
  // A Search press while a search runs only asks to stop; the new query is not taken.
  if (run_->AskToStopIfRunning()) return;
  if (const auto problem = UncheckedScopeProblem(*TreeView1, *TreeView2, kNoTextChecked)) {
    ShowNotice(prompter_, *problem);
    return;
  }
  // query_ is replaced only after the checks pass, so Save and ShowHit keep the query that
  // produced the hits now listed.
  query_ = query;
  // The hits of this search are highlighted as it matched them.
  variants_ = chkVariants->isChecked();
  // The keyboard page writes the code page's bytes.
  run_->Run(ToQString(query_), [this](const bool& stop, RunningSearchPanels& panels) {
    // query_ stays in the page's code-page bytes. Each use converts it: to UTF-8 here and in
    // ShowHit, and through ToQString for the status and the saved result.
    return SearchCheckedIntoList(folder_, Windows1256ToUtf8(query_), *TreeView1, *TreeView2,
                                 variants_, stop, *run_, panels);
  });
}

void frmKeyBoardSearch::SaveChecked() {
  // The checked hits are saved together with the query that found them.
  SaveCheckedResults(folder_, prompter_, *ListView1, 'q', ToQString(query_));
}

void frmKeyBoardSearch::ShowHit(QTreeWidgetItem* row) {
  // The key handler can pass a null item when no row is current.
  if (!row) return;
  frmInAction dialog(folder_, host_, views_, this);
  // Column 0 holds the hit's row key as UserRole data. variants_ is the setting the search ran
  // with, not the checkbox's current state, so the highlighting matches the listed hits.
  dialog.ShowHit(row->data(0, Qt::UserRole).toByteArray().toStdString(), Windows1256ToUtf8(query_),
                 variants_);
  RunModal(dialog);
}

void frmKeyBoardSearch::reject() {
  if (run_->MayClose()) QDialog::reject();
}

}  // namespace qalamora
