// The main window's menus, toolbar and verse view pop-up menu, and the wiring
// of every command.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include "ui/frm_quran.h"
#include "ui/tab_frame.h"
#include "ui/verse_box.h"
#include "ui/verse_tree.h"

namespace qalamora {
namespace {

// A menu item or toolbar button. Items whose windows arrive with later modules
// are shown disabled until then.
QAction* Item(QWidget* owner, const char* name, const QString& caption, bool enabled = true) {
  // The action is parented to owner, so Qt deletes it together with the window. The object name
  // lets findChild locate it.
  auto* action = new QAction(caption, owner);
  action->setObjectName(QString::fromLatin1(name));
  action->setEnabled(enabled);
  return action;
}

// Gives the enabled argument a readable name for the items that wait for later modules.
constexpr bool kLater = false;

}  // namespace

// Actions are created first and placed in menus afterwards. mnTranslation and mnConfig are reused
// by the verse pop-up, so BuildVersePopup has to run after this.
void frmQuran::BuildMenus() {
  mnFavorite = Item(this, "mnFavorite", QStringLiteral("My Favourites"), kLater);
  mnSavedLookup = Item(this, "mnSavedLookup", QStringLiteral("Saved Lookup Queries"), kLater);
  mnSAvedResult = Item(this, "mnSAvedResult", QStringLiteral("Saved Search Results"), kLater);
  mnSurahDir = Item(this, "mnSurahDir", QStringLiteral("Surah Directory"));
  mnJuzDir = Item(this, "mnJuzDir", QStringLiteral("Juz Directory"));
  // The surah and juz directories are two check items that SurahDirectory and JuzDirectory keep
  // opposite.
  mnSurahDir->setCheckable(true);
  mnJuzDir->setCheckable(true);
  // The surah directory starts checked, which matches the juz tree hidden in BuildControls.
  mnSurahDir->setChecked(true);
  mnClearHistory = Item(this, "mnClearHistory", QStringLiteral("Clear History"));
  mnQuit = Item(this, "mnQuit", QStringLiteral("Quit"));
  mnBookmark = Item(this, "mnBookmark", QStringLiteral("Bookmark"), kLater);
  mngMark = Item(this, "mngMark", QStringLiteral("Software Marking"), kLater);
  mnNotes = Item(this, "mnNotes", QStringLiteral("Attach Notes"), kLater);
  mnGroup = Item(this, "mnGroup", QStringLiteral("Add to My Folder"), kLater);
  // This is one of the few enabled Al-Quran items. It leads to OpenGoto, as the toolbar's Go to
  // button does.
  mnLocate = Item(this, "mnLocate", QStringLiteral("&Go to Verse..."));
  mnLookupWiz = Item(this, "mnLookupWiz", QStringLiteral("Lookup Editor"), kLater);
  mnFilterSurah = Item(this, "mnFilterSurah", QStringLiteral("Filter Surah..."), kLater);
  mnFilterMak = Item(this, "mnFilterMak", QStringLiteral("Filter Makiyyah"), kLater);
  mnFilterMad = Item(this, "mnFilterMad", QStringLiteral("Filter Madaniyyah"), kLater);
  mnmujamArab = Item(this, "mnmujamArab", QStringLiteral("Index of Al-Quran (Kalimora)"), kLater);
  mnSEarchAr = Item(this, "mnSEarchAr", QStringLiteral("Search Al-Quran and Tafsirs"), kLater);
  mnSearchTrans =
      Item(this, "mnSearchTrans", QStringLiteral("Search Al-Quran Translations"), kLater);
  mnTracking = Item(this, "mnTracking", QStringLiteral("Al-Quran Statistics"), kLater);
  mnShowMap = Item(this, "mnShowMap", QStringLiteral("Current Surah Map"));
  mnTranslation = Item(this, "mnTranslation", QStringLiteral("Select Translations"));
  mnConfig = Item(this, "mnConfig", QStringLiteral("View Formatting..."));
  mnHadithGoto = Item(this, "mnHadithGoto", QStringLiteral("Go to Hadith..."), kLater);
  mnOpenHadith = Item(this, "mnOpenHadith", QStringLiteral("Open Hadith..."), kLater);
  mnSunan = Item(this, "mnSunan", QStringLiteral("Options"), kLater);
  mnHadithTExtFormat =
      Item(this, "mnHadithTExtFormat", QStringLiteral("View formating..."), kLater);
  mnSearchHadith = Item(this, "mnSearchHadith", QStringLiteral("Search Riwana"), kLater);
  mnMergeSearch = Item(this, "mnMergeSearch", QStringLiteral("Merge Search"), kLater);
  mnhelp = Item(this, "mnhelp", QStringLiteral("Help topics"), kLater);
  mnWeb = Item(this, "mnWeb", QStringLiteral("Website..."), kLater);
  mnWelcome = Item(this, "mnWelcome", QStringLiteral("About"));
  mnViewMushaf = Item(this, "mnViewMushaf", QStringLiteral("View Mushaf"));

  // menuBar creates the bar on its first call.
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  // Disabled items are still added, so the menus show what later modules will bring.
  file->addActions({mnFavorite, mnSavedLookup, mnSAvedResult});
  file->addSeparator();
  file->addAction(mnQuit);
  QMenu* view = bar->addMenu(QStringLiteral("&View"));
  view->addActions({mnSurahDir, mnJuzDir});
  view->addSeparator();
  view->addActions({mnShowMap, mnTranslation, mnConfig});
  view->addSeparator();
  view->addAction(mnClearHistory);
  QMenu* quran = bar->addMenu(QStringLiteral("&Al-Quran"));
  quran->addAction(mnLocate);
  quran->addSeparator();
  quran->addActions({mnBookmark, mngMark, mnNotes, mnGroup});
  quran->addSeparator();
  quran->addActions({mnmujamArab, mnSEarchAr, mnSearchTrans, mnTracking});
  QMenu* lookup = bar->addMenu(QStringLiteral("&Lookup"));
  lookup->addActions({mnLookupWiz, mnFilterSurah, mnFilterMak, mnFilterMad});
  QMenu* hadith = bar->addMenu(QStringLiteral("&Hadith"));
  hadith->addActions({mnOpenHadith, mnHadithGoto, mnSunan, mnHadithTExtFormat});
  hadith->addSeparator();
  hadith->addActions({mnSearchHadith, mnMergeSearch});
  QMenu* mushaf = bar->addMenu(QStringLiteral("&Mushaf"));
  mushaf->addAction(mnViewMushaf);
  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->addActions({mnhelp, mnWeb});
  help->addSeparator();
  help->addAction(mnWelcome);
}

void frmQuran::BuildToolbar() {
  // Start reads this toolbar's sizeHint to size the window, so the toolbar has to exist before
  // Start runs.
  Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1->setMovable(false);
  // Text-only buttons, since no icons are set.
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
  struct Button {
    // Points at the frmQuran member to fill, so that one loop can create and store all sixteen
    // buttons.
    QAction** member;
    const char* name;
    const char* caption;
    const char* tip;
    bool enabled;
  };
  // Only the first four are enabled. The table order is the toolbar order.
  const Button buttons[] = {
      {&BtnGotoQuranVerse, "BtnGotoQuranVerse", "Go to", "Go to verse", true},
      {&BtnTranslation, "BtnTranslation", "Texts", "Select translations", true},
      {&BtnQuranTextFormat, "BtnQuranTextFormat", "Format", "Quran text settings", true},
      {&BtnAbout, "BtnAbout", "About", "About", true},
      {&BtnDocs, "BtnDocs", "Help", "Help topics", kLater},
      {&BtnLookup, "BtnLookup", "Lookup", "Lookup editor", kLater},
      {&BtnLookupQuery, "BtnLookupQuery", "Queries", "Saved lookup queries", kLater},
      {&BtnSearchQuran, "BtnSearchQuran", "Search", "Search the translations", kLater},
      {&BtnSearchResult, "BtnSearchResult", "Results", "Saved search results", kLater},
      {&BtnMujam, "BtnMujam", "Index", "Index of Al-Quran (Kalimora)", kLater},
      {&BtnMyFavo, "BtnMyFavo", "Favourites", "My favourites", kLater},
      {&BtnStatistic, "BtnStatistic", "Statistics", "Reading statistics", kLater},
      {&BtnGotoHadith, "BtnGotoHadith", "Hadith", "Go to hadith", kLater},
      {&BtnSearchHadith, "BtnSearchHadith", "Search Hadith", "Search Riwana", kLater},
      {&BtnTbSearchMerge, "BtnTbSearchMerge", "Merge", "Merge search", kLater},
      {&BtnHadithTextFormat, "BtnHadithTextFormat", "Hadith Format", "Hadith text settings",
       kLater},
  };
  for (const Button& b : buttons) {
    *b.member = Item(this, b.name, QString::fromLatin1(b.caption), b.enabled);
    (*b.member)->setToolTip(QString::fromLatin1(b.tip));
    Toolbar1->addAction(*b.member);
  }
}

void frmQuran::BuildVersePopup() {
  // View Single, Print and Copy are enabled here, and ConnectCommands wires them to OpenSingle,
  // PrintVerse and CopyVerse.
  mnQuranSingle = Item(this, "mnQuranSingle", QStringLiteral("View Single"));
  mnPrint = Item(this, "mnPrint", QStringLiteral("Print"));
  mnCopy = Item(this, "mnCopy", QStringLiteral("&Copy"));
  mnAddGroup = Item(this, "mnAddGroup", QStringLiteral("Assign to Folder..."), kLater);
  mnMarkThis = Item(this, "mnMarkThis", QStringLiteral("Mark as My Favorite"), kLater);
  mnFLink = Item(this, "mnFLink", QStringLiteral("Flag for Linkage"), kLater);
  mnLink = Item(this, "mnLink", QStringLiteral("Link with..."), kLater);
  // Parented to the window, so it lives as long as the window does; it is shown only through popup
  // in ConnectCommands.
  mnVersePopup = new QMenu(this);
  mnVersePopup->setObjectName(QStringLiteral("mnVersePopup"));
  mnVersePopup->addActions({mnQuranSingle, mnPrint, mnCopy});
  mnVersePopup->addSeparator();
  mnVersePopup->addActions({mnAddGroup, mnMarkThis, mnFLink, mnLink});
  mnVersePopup->addSeparator();
  // These are the same actions as in the View menu, so one triggered connection serves both
  // places.
  mnVersePopup->addActions({mnTranslation, mnConfig});

  // The surah tree's only pop-up item; createQuranDir2 asks before it rebuilds the tree.
  mnSurahNodes = Item(this, "mnSurahNodes", QStringLiteral("Load Surah Nodes"));
  mnSurahTreePopup = new QMenu(this);
  mnSurahTreePopup->setObjectName(QStringLiteral("mnSurahTreePopup"));
  mnSurahTreePopup->addAction(mnSurahNodes);
}

void frmQuran::ConnectCommands() {
  // Connects triggered to a member that takes no argument. Qt drops the signal's checked flag for
  // a slot with fewer arguments.
  const auto on = [this](QAction* action, void (frmQuran::*command)()) {
    connect(action, &QAction::triggered, this, command);
  };
  on(mnSurahDir, &frmQuran::SurahDirectory);
  on(mnJuzDir, &frmQuran::JuzDirectory);
  on(mnClearHistory, &frmQuran::ClearHistory);
  // Quit goes through close, so closeEvent's exit path runs just as it does for the window's own
  // close button.
  connect(mnQuit, &QAction::triggered, this, &QWidget::close);
  on(mnLocate, &frmQuran::OpenGoto);
  on(mnShowMap, &frmQuran::ShowMap);
  on(mnTranslation, &frmQuran::OpenTranslation);
  on(mnConfig, &frmQuran::OpenTextSettings);
  on(mnWelcome, &frmQuran::OpenAbout);
  on(mnViewMushaf, &frmQuran::ViewMushaf);
  on(mnQuranSingle, &frmQuran::OpenSingle);
  on(mnPrint, &frmQuran::PrintVerse);
  on(mnCopy, &frmQuran::CopyVerse);
  // The toolbar buttons call the same commands as their menu items.
  on(BtnGotoQuranVerse, &frmQuran::OpenGoto);
  on(BtnTranslation, &frmQuran::OpenTranslation);
  on(BtnQuranTextFormat, &frmQuran::OpenTextSettings);
  on(BtnAbout, &frmQuran::OpenAbout);

  connect(Command1, &QPushButton::clicked, this, &frmQuran::Go);
  // Pressing Return in the verse box runs Go, just as the Go button does.
  connect(Text1, &QLineEdit::returnPressed, this, &frmQuran::Go);
  // The link's target is not passed on; any activation asks for a quick recall.
  connect(Label5, &QLabel::linkActivated, this, &frmQuran::AskQuickRecall);
  connect(Command2, &QPushButton::clicked, this, &frmQuran::PreviousSurah);
  connect(Command3, &QPushButton::clicked, this, &frmQuran::PreviousVerse);
  connect(Command4, &QPushButton::clicked, this, &frmQuran::NextVerse);
  connect(Command5, &QPushButton::clicked, this, &frmQuran::NextSurah);
  connect(Command6, &QPushButton::clicked, this, &frmQuran::CopyVerse);
  connect(Command7, &QPushButton::clicked, this, &frmQuran::PrintVerse);
  for (VerseTree* tree : {TreeView1, TreeView5}) {
    // The lambda captures which tree was clicked, which TreeNodeClicked needs to decide on the juz
    // label.
    connect(tree, &QTreeWidget::itemClicked, this,
            [this, tree](QTreeWidgetItem* item) { TreeNodeClicked(tree, item); });
  }
  connect(List2, &QListWidget::itemDoubleClicked, this, &frmQuran::HistoryDoubleClicked);
  on(mnSurahNodes, &frmQuran::createQuranDir2);
  // Only the surah tree gets a pop-up menu; the juz tree has none.
  TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TreeView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // An item view reports the point in its viewport's coordinates, so the point is mapped from
    // the viewport rather than from the tree.
    mnSurahTreePopup->popup(TreeView1->viewport()->mapToGlobal(at));
  });
  // TabChanged receives the new tab's index, and only index 0 changes anything.
  connect(SSTab1, &TabFrame::currentChanged, this, &frmQuran::TabChanged);
  connect(WebBrowser1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { mnVersePopup->popup(WebBrowser1->mapToGlobal(at)); });
  // Only URLs containing "?" are intercepted; their navigation is cancelled and they are handled
  // as verse links. Any other URL loads in the view as usual.
  verseView_->BeforeNavigate = [this](const std::string& url, bool& cancel) {
    if (url.find('?') == std::string::npos) return;
    cancel = true;
    VerseLinkClicked(url);
  };
}

}  // namespace qalamora
