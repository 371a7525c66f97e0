#include "ui/dialogs/frm_hadith_search.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "search/hadith_search.h"
#include "search/search_notices.h"
#include "storage/cinifile.h"
#include "storage/program_folder.h"
#include "ui/dialogs/running_search_panels.h"
#include "ui/dialogs/save_search_result.h"
#include "ui/dialogs/search_scope_lists.h"
#include "ui/widgets/keyboard_choice.h"
#include "ui/widgets/named.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/prompter.h"

namespace qalamora {
namespace {

// A chapter node keeps its title as bytes, for the "Chapter" column.
constexpr int kTitleRole = Qt::UserRole + 1;

std::string KeyOf(const QTreeWidgetItem& item) {
  return item.data(0, Qt::UserRole).toByteArray().toStdString();
}

QTreeWidgetItem* Node(QTreeWidget& tree, const std::string& key, const std::string& text) {
  auto* item = new QTreeWidgetItem(&tree, {ToQString(text)});
  item->setData(0, Qt::UserRole, QByteArray::fromStdString(key));
  item->setData(0, kTitleRole, QByteArray::fromStdString(text));
  // Book and chapter names are often wider than their narrow lists.
  item->setToolTip(0, item->text(0));
  return item;
}

QTreeWidget* List(QGroupBox* frame, const char* name) {
  auto* tree = Named(new QTreeWidget(frame), name);
  tree->setHeaderHidden(true);
  tree->setRootIsDecorated(false);
  return tree;
}

void SetCheckable(QTreeWidget& tree, bool on) {
  for (int i = 0; i < tree.topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = tree.topLevelItem(i);
    if (on) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(0, Qt::Unchecked);
    } else {
      item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
      item->setData(0, Qt::CheckStateRole, QVariant());
    }
  }
}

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
  fraSingle = Named(new QGroupBox(QStringLiteral("Single Book Search"), this), "fraSingle");
  fraBooks = Named(new QGroupBox(QStringLiteral("Select Sufran"), fraSingle), "fraBooks");
  TreeView1 = List(fraBooks, "TreeView1");
  chkMulti = Named(new QCheckBox(QStringLiteral("&Enable Multi-Search"), fraBooks), "chkMulti");
  fraChapters =
      Named(new QGroupBox(QStringLiteral("Available Chapters"), fraSingle), "fraChapters");
  TreeView2 = List(fraChapters, "TreeView2");
  chkAll = Named(new QCheckBox(QStringLiteral("Select &All"), fraChapters), "chkAll");
  fraMerge = Named(new QGroupBox(QStringLiteral("Merged Search (multi-book)"), this), "fraMerge");
  fraMergeBooks =
      Named(new QGroupBox(QStringLiteral("Available Sufran"), fraMerge), "fraMergeBooks");
  TreeView3 = List(fraMergeBooks, "TreeView3");
  fraMergeChapters =
      Named(new QGroupBox(QStringLiteral("Chapter List"), fraMerge), "fraMergeChapters");
  TreeView4 = List(fraMergeChapters, "TreeView4");
  fraSelected = Named(new QGroupBox(QStringLiteral("Selected Chapters"), fraMerge), "fraSelected");
  TreeView5 = List(fraSelected, "TreeView5");
  chkMerge = Named(new QCheckBox(QStringLiteral("Enable &Merge Search"), fraMerge), "chkMerge");
  mnPopup = new QMenu(this);
  mnRemove = mnPopup->addAction(QStringLiteral("Remove"));
  mnRemove->setObjectName(QStringLiteral("mnRemove"));
  auto* queryLabel = new QLabel(QStringLiteral("Search about:"), this);
  txtSearch = Named(new QLineEdit(this), "txtSearch");
  cmdSearch = Named(new QPushButton(kSearchCaption, this), "cmdSearch");
  cmdSearch->setToolTip(QStringLiteral("Click here to start or stop search."));
  fraResult = Named(new QGroupBox(QStringLiteral("Results"), this), "fraResult");
  ListView1 = Named(new QTreeWidget(fraResult), "ListView1");
  chkSelectAll =
      Named(new QCheckBox(QStringLiteral("S&elect All Result"), fraResult), "chkSelectAll");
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
  TreeView5->setContextMenuPolicy(Qt::CustomContextMenu);
  // Cross references between hadith books are not part of this version.
  cmdCross->setEnabled(false);
  Enable({chkSelectAll, cmdSave, cmdConvert}, false);

  auto* optionsLayout = new QHBoxLayout(fraOptions);
  for (QRadioButton* option : {optEntire, optMatan, optSanad}) optionsLayout->addWidget(option);
  auto* booksLayout = new QVBoxLayout(fraBooks);
  booksLayout->addWidget(TreeView1, 1);
  booksLayout->addWidget(chkMulti);
  auto* chaptersLayout = new QVBoxLayout(fraChapters);
  chaptersLayout->addWidget(TreeView2, 1);
  chaptersLayout->addWidget(chkAll);
  // The chapter frames take the clicked book's name as title: the columns keep
  // their share of the width rather than follow the title's length.
  for (QGroupBox* frame : {fraBooks, fraChapters, fraMergeBooks, fraMergeChapters, fraSelected})
    frame->setSizePolicy(QSizePolicy::Ignored, frame->sizePolicy().verticalPolicy());
  auto* singleLayout = new QHBoxLayout(fraSingle);
  singleLayout->addWidget(fraBooks, 1);
  singleLayout->addWidget(fraChapters, 2);
  auto* mergeLists = new QHBoxLayout;
  for (QGroupBox* frame : {fraMergeBooks, fraMergeChapters, fraSelected}) {
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(frame->findChild<QTreeWidget*>());
    mergeLists->addWidget(frame, 1);
  }
  auto* mergeLayout = new QVBoxLayout(fraMerge);
  mergeLayout->addLayout(mergeLists, 1);
  mergeLayout->addWidget(chkMerge);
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
  fraMerge->hide();

  const auto chooseBook = [this](QTreeWidgetItem* book) {
    if (chkMulti->isChecked()) return;
    fraChapters->setTitle(book->text(0));
    TreeView1->setCurrentItem(book);
    CreateChapterList();
  };
  connect(TreeView1, &QTreeWidget::itemClicked, this, chooseBook);
  ActOnKeys(
      *TreeView1,
      [this, chooseBook](const QModelIndex& book) { chooseBook(TreeView1->itemFromIndex(book)); },
      {});
  connect(chkMulti, &QCheckBox::clicked, this, &frmHadithSearch::MultiSearchClicked);
  connect(chkAll, &QCheckBox::clicked, this,
          [this](bool checked) { SetAllChecked(*TreeView2, checked); });
  connect(chkMerge, &QCheckBox::clicked, this, &frmHadithSearch::MergeClicked);
  const auto chooseMergeBook = [this](QTreeWidgetItem* book) {
    fraMergeChapters->setTitle(book->text(0));
    TreeView3->setCurrentItem(book);
    CreateChapterList4Merge();
  };
  connect(TreeView3, &QTreeWidget::itemClicked, this, chooseMergeBook);
  ActOnKeys(*TreeView3,
            [this, chooseMergeBook](const QModelIndex& book) {
              chooseMergeBook(TreeView3->itemFromIndex(book));
            },
            {});
  connect(TreeView4, &QTreeWidget::itemDoubleClicked, this, &frmHadithSearch::AddChapter);
  ActOnKeys(*TreeView4, {},
            [this](const QModelIndex& chapter) { AddChapter(TreeView4->itemFromIndex(chapter)); });
  connect(TreeView5, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (QTreeWidgetItem* node = TreeView5->itemAt(at)) TreeView5->setCurrentItem(node);
    mnPopup->popup(TreeView5->viewport()->mapToGlobal(at));
  });
  connect(mnRemove, &QAction::triggered, this, &frmHadithSearch::RemoveChapter);
  connect(cmdSearch, &QPushButton::clicked, this, &frmHadithSearch::SearchClicked);
  connect(chkSelectAll, &QCheckBox::clicked, this,
          [this](bool checked) { SetAllChecked(*ListView1, checked); });
  connect(cmdSave, &QPushButton::clicked, this, &frmHadithSearch::SaveChecked);
  connect(cmdConvert, &QPushButton::clicked, this, &frmHadithSearch::ConvertAsLookup);
  const auto showHit = [this](QTreeWidgetItem* row) {
    if (row && ShowHadith) ShowHadith(KeyOf(*row));
  };
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, showHit);
  ActOnKeys(*ListView1, {},
            [this, showHit](const QModelIndex& row) { showHit(ListView1->itemFromIndex(row)); });

  LoadKitab();
  Enable({fraMergeBooks, fraMergeChapters, fraSelected}, false);
}

bool frmHadithSearch::searching() const { return cmdSearch->text() != kSearchCaption; }

bool frmHadithSearch::merged() const { return chkMerge->isChecked(); }

void frmHadithSearch::LoadKitab() {
  cInifile ini;
  ini.path = folder_.Path("/data/hadith/config.ini");
  ini.Section = "dir";
  std::vector<std::string> keys;
  int count = 0;
  ini.EnumerateCurrentSection(keys, count);
  for (QTreeWidget* tree : {TreeView1, TreeView3}) {
    tree->clear();
    for (int i = 1; i <= count && i < int(keys.size()); ++i) {
      ini.Key = keys[i];
      Node(*tree, "kit_" + keys[i], ini.Value());
    }
  }
}

void frmHadithSearch::CreateChapterList() {
  const QTreeWidgetItem* book = TreeView1->currentItem();
  if (!book) return;
  currentBookKey_ = KeyOf(*book);
  currentBook_ = currentBookKey_.substr(4);
  TreeView2->clear();
  for (const HadithChapter& chapter : BookChapters(folder_, currentBook_))
    Node(*TreeView2, "chap_" + chapter.kitabEntry, chapter.title);
  SetCheckable(*TreeView2, true);
}

void frmHadithSearch::CreateChapterList4Merge() {
  const QTreeWidgetItem* book = TreeView3->currentItem();
  if (!book) return;
  const std::string number = KeyOf(*book).substr(4);
  TreeView4->clear();
  for (const HadithChapter& chapter : BookChapters(folder_, number))
    Node(*TreeView4, number + "_" + chapter.kitabEntry, chapter.title)
        ->setData(0, Qt::UserRole + 2, book->text(0));
}

void frmHadithSearch::MultiSearchClicked(bool checked) {
  SetCheckable(*TreeView1, checked);
  Enable({TreeView2, fraChapters, chkAll}, !checked);
}

void frmHadithSearch::EnterMergeMode() {
  chkMerge->setChecked(true);
  fraMerge->show();
  fraSingle->hide();
  MergeClicked();
}

void frmHadithSearch::MergeClicked() {
  // The box's value decides which search runs; the lists stay in merged mode.
  Enable({fraBooks, fraChapters, TreeView1, TreeView2, chkAll}, false);
  Enable({fraMergeBooks, fraMergeChapters, fraSelected, TreeView3, TreeView4, TreeView5}, true);
  setWindowTitle(QStringLiteral("Sufran Search (Merge Search is enabled)"));
}

void frmHadithSearch::AddChapter(QTreeWidgetItem* chapter) {
  if (!chapter) return;
  if (!prompter_.Ask(QStringLiteral("Are you sure to add chapter '") + chapter->text(0) +
                         QStringLiteral("' into the Selected Chapter column?"),
                     QStringLiteral("Add?")))
    return;
  const std::string key = KeyOf(*chapter);
  for (int i = 0; i < TreeView5->topLevelItemCount(); ++i)
    if (KeyOf(*TreeView5->topLevelItem(i)) == key) {
      prompter_.Message(
          QStringLiteral("The selected chapter was already found in the 'Selected Chapter'"),
          QString(), PromptIcon::None, PromptButtons::Ok);
      return;
    }
  auto* node = new QTreeWidgetItem(
      TreeView5, {chapter->text(0) + QStringLiteral(" (") +
                  chapter->data(0, Qt::UserRole + 2).toString() + QStringLiteral(")")});
  node->setData(0, Qt::UserRole, QByteArray::fromStdString(key));
}

void frmHadithSearch::RemoveChapter() {
  QTreeWidgetItem* node = TreeView5->currentItem();
  if (!node) return;
  if (!prompter_.Ask(
          QStringLiteral("Are you sure to remove the selected chapter - ") + node->text(0) + "?",
          QStringLiteral("Remove Selected?")))
    return;
  delete node;
}

void frmHadithSearch::ControlOverSEarch(bool searching) {
  Enable({txtSearch, fraOptions, chkSelectAll}, !searching);
  if (searching) chkSelectAll->setChecked(false);
  // A half-found list is never saved or converted.
  if (searching) Enable({cmdSave, cmdConvert}, false);
  if (merged()) {
    Enable({fraMergeBooks, fraMergeChapters, fraSelected, TreeView3, TreeView4, TreeView5},
           !searching);
    return;
  }
  Enable({fraBooks, TreeView1}, !searching);
  Enable({fraChapters, TreeView2, chkAll}, !searching && !chkMulti->isChecked());
  if (!searching) fraResult->setEnabled(true);
}

void frmHadithSearch::SearchClicked() {
  ControlOverSEarch(true);
  const auto refuse = [this](const Notice& notice) {
    ShowNotice(prompter_, notice);
    ControlOverSEarch(false);
  };
  const std::optional<std::string> query = ToProgramText(txtSearch->text());
  if (!query) {
    // Searching for a changed text would report hits the reader never asked for.
    refuse({"The search keyword holds characters that cannot be searched.", "Rejected keywords",
            NoticeIcon::Information});
    return;
  }
  if (const std::optional<Notice> problem = HadithQueryProblem(*query)) {
    refuse(*problem);
    return;
  }
  if (!merged() && !searching()) {
    if (chkMulti->isChecked()) {
      if (TreeView1->topLevelItemCount() > 0 && !AnyChecked(*TreeView1)) {
        refuse({"You need to select kitab to search to.", "Select Kitab", NoticeIcon::Information});
        return;
      }
    } else if (currentBook_.empty()) {
      refuse({"For single kitab search, please select a kitab to search.", "No kitab Selected",
              NoticeIcon::Information});
      return;
    } else if (TreeView2->topLevelItemCount() > 0 && !AnyChecked(*TreeView2)) {
      refuse({"You need to select at least one chapter to search.", "Select Chapter",
              NoticeIcon::Information});
      return;
    }
  }
  DoSearch(*query, merged());
}

void frmHadithSearch::DoSearch(const std::string& query, bool mergedSearch) {
  if (searching()) {
    if (ShowNotice(prompter_, kStopSearchQuestion) == PromptAnswer::Yes) stop_ = true;
    return;
  }
  query_ = query;
  ListView1->clear();
  stop_ = false;
  count_ = 0;
  lookupText_.clear();
  ControlOverSEarch(true);
  cmdSearch->setText(kStopCaption);

  HadithSearchScope scope;
  scope.merged = mergedSearch;
  scope.part = optMatan->isChecked()   ? HadithPart::Matan
               : optSanad->isChecked() ? HadithPart::Sanad
                                       : HadithPart::Entire;
  if (mergedSearch) {
    for (int i = 0; i < TreeView5->topLevelItemCount(); ++i)
      scope.chapters.push_back(MergedChapter(folder_, KeyOf(*TreeView5->topLevelItem(i))));
  } else if (!chkMulti->isChecked()) {
    // The multi-book search offers its choice but walks no chapter.
    for (int i = 0; i < TreeView2->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* node = TreeView2->topLevelItem(i);
      if (node->checkState(0) != Qt::Checked) continue;
      scope.chapters.push_back({currentBook_, KeyOf(*node).substr(5),
                                node->data(0, kTitleRole).toByteArray().toStdString()});
    }
  }
  SearchOutcome outcome;
  {
    RunningSearchPanels panels(*Panel1, *Panel2);
    outcome = SearchHadith(
        folder_, query_, scope, stop_,
        [this, &panels](const HadithHit& hit, int64_t count) {
          auto* row = new QTreeWidgetItem(ListView1, {ToQString(hit.hadno), ToQString(hit.kitab),
                                                      ToQString(hit.chapter), ToQString(hit.text)});
          row->setData(0, Qt::UserRole, QByteArray::fromStdString(hit.key));
          row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
          row->setCheckState(0, Qt::Unchecked);
          lookupText_ += HadithLookupElement(hit);
          panels.Found(count);
        },
        [&panels](const std::string& progress) { panels.At(progress); });
  }
  cmdSearch->setText(kSearchCaption);
  ControlOverSEarch(false);
  if (outcome.endedByUser) ShowNotice(prompter_, kSearchEndedByUser);
  count_ = outcome.count;
  ShowNotice(prompter_, SearchEndNotice(count_, query_));
  if (count_ > 0) {
    if (AddHistory) AddHistory("Search- Hadith = #" + lookupText_);
    lookupText_.clear();
  }
  Panel1->setText(QStringLiteral("Ready"));
  Panel2->setText(QStringLiteral("Overall found: ") + QString::number(count_));
  Enable({chkSelectAll, cmdConvert, cmdSave}, count_ >= 1);
}

void frmHadithSearch::SaveChecked() {
  SaveCheckedResults(folder_, prompter_, *ListView1, 'h', query_);
}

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

void frmHadithSearch::reject() {
  if (searching()) {
    ShowNotice(prompter_, kStopBeforeExit);
    return;
  }
  QDialog::reject();
}

}  // namespace qalamora
