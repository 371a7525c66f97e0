// The main window's menus, toolbar and pop-up menus, as tables, and the wiring
// of every command.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <initializer_list>

#include "ui/main_window/frm_quran.h"
#include "ui/main_window/hadith_tab.h"
#include "ui/main_window/lookup_tab.h"
#include "ui/main_window/quran_tab.h"
#include "ui/mushaf/frm_mushaf.h"
#include "ui/widgets/compact_style.h"
#include "ui/widgets/enabled_follower.h"
#include "ui/widgets/tab_frame.h"
#include "ui/widgets/verse_tree.h"

namespace qalamora {
namespace {

using Member = QAction* frmQuran::*;

struct ItemRow {
  Member member;
  const char* name;
  const char* caption;
  bool enabled;
};

const ItemRow kItems[] = {
    {&frmQuran::mnFavorite, "mnFavorite", "My Favourites", true},
    {&frmQuran::mnSavedLookup, "mnSavedLookup", "Saved Lookup Queries", true},
    {&frmQuran::mnSAvedResult, "mnSAvedResult", "Saved Search Results", true},
    {&frmQuran::mnSurahDir, "mnSurahDir", "Surah Directory", true},
    {&frmQuran::mnJuzDir, "mnJuzDir", "Juz Directory", true},
    {&frmQuran::mnClearHistory, "mnClearHistory", "Clear History", true},
    {&frmQuran::mnQuit, "mnQuit", "Quit", true},
    {&frmQuran::mnBookmark, "mnBookmark", "Bookmark", true},
    {&frmQuran::mngMark, "mngMark", "Software Marking", true},
    {&frmQuran::mnNotes, "mnNotes", "Attach Notes", true},
    {&frmQuran::mnGroup, "mnGroup", "Add to My Folder", true},
    {&frmQuran::mnLocate, "mnLocate", "&Go to Verse...", true},
    {&frmQuran::mnLookupWiz, "mnLookupWiz", "Lookup Editor", true},
    {&frmQuran::mnFilterSurah, "mnFilterSurah", "Filter Surah...", true},
    {&frmQuran::mnFilterMak, "mnFilterMak", "Filter Makiyyah", true},
    {&frmQuran::mnFilterMad, "mnFilterMad", "Filter Madaniyyah", true},
    {&frmQuran::mnmujamArab, "mnmujamArab", "Index of Al-Quran (Kalimora)", true},
    {&frmQuran::mnSEarchAr, "mnSEarchAr", "Search Al-Quran and Tafsirs", true},
    {&frmQuran::mnSearchTrans, "mnSearchTrans", "Search Al-Quran Translations", true},
    {&frmQuran::mnTracking, "mnTracking", "Al-Quran Statistics", true},
    {&frmQuran::mnShowMap, "mnShowMap", "Current Surah Map", true},
    {&frmQuran::mnTranslation, "mnTranslation", "Select Translations", true},
    {&frmQuran::mnConfig, "mnConfig", "View Formatting...", true},
    {&frmQuran::mnHadithGoto, "mnHadithGoto", "Go to Hadith...", true},
    {&frmQuran::mnOpenHadith, "mnOpenHadith", "Open Hadith...", true},
    {&frmQuran::mnSunan, "mnSunan", "Options", true},
    {&frmQuran::mnHadithTExtFormat, "mnHadithTExtFormat", "View formating...", true},
    {&frmQuran::mnSearchHadith, "mnSearchHadith", "Search Riwana", true},
    {&frmQuran::mnMergeSearch, "mnMergeSearch", "Merge Search", true},
    {&frmQuran::mnhelp, "mnhelp", "Help topics", true},
    {&frmQuran::mnWeb, "mnWeb", "Website...", true},
    {&frmQuran::mnWelcome, "mnWelcome", "About", true},
    {&frmQuran::mnViewMushaf, "mnViewMushaf", "View Mushaf", true},
    {&frmQuran::mnQuranMushaf, "mnQuranMushaf", "Al-Quran Mushaf", true},
    {&frmQuran::mnMushafSurah, "mnMushafSurah", "Select Surah", true},
    {&frmQuran::mnMushafPage, "mnMushafPage", "View Page...", true},
    {&frmQuran::mnMushafVerse, "mnMushafVerse", "Select Verse", true},
    {&frmQuran::mnLocateMushaf, "mnLocateMushaf", "Locate in Mushaf", true},
    {&frmQuran::mnPrintPage, "mnPrintPage", "&Print...", true},
    {&frmQuran::mnPrevious, "mnPrevious", "&Previous", true},
    {&frmQuran::mnNext, "mnNext", "&Next", true},
    {&frmQuran::mnShowHistory, "mnShowHistory", "Show History", true},
    // Follows the lookup page's extract button.
    {&frmQuran::mnExtractLookup, "mnExtractLookup", "Extract Lookup", false},
    {&frmQuran::mnGotoMark, "mnGotoMark", "Go to Software Mark", true},
    {&frmQuran::mnNightReading, "mnNightReading", "Night Reading", true},
    {&frmQuran::mnInitialSetting, "mnInitialSetting", "Initial Setting...", true},
    {&frmQuran::mnMyList, "mnMyList", "My List", true},
    {&frmQuran::mnSearchKalimah, "mnSearchKalimah", "Search Kalimah in Al-Quran", true},
    {&frmQuran::mnBackup, "mnBackup", "Backup Data", true},
    {&frmQuran::mnRestore, "mnRestore", "Restore Data...", true},
    {&frmQuran::mnFlagLinkage, "mnFlagLinkage", "Flag For Linkage", true},
    // Enabled once a verse is flagged.
    {&frmQuran::mnLinkFlagged, "mnLinkFlagged", "Link to the flagged verse", false},
    {&frmQuran::mnProperties, "mnProperties", "Properties", true},
    // The verse view's pop-up menu.
    {&frmQuran::mnQuranSingle, "mnQuranSingle", "View Single", true},
    {&frmQuran::mnPrint, "mnPrint", "Print", true},
    {&frmQuran::mnCopy, "mnCopy", "&Copy", true},
    {&frmQuran::mnAddGroup, "mnAddGroup", "Assign to Folder...", true},
    {&frmQuran::mnMarkThis, "mnMarkThis", "Mark as My Favorite", true},
    {&frmQuran::mnFLink, "mnFLink", "Flag for Linkage", true},
    {&frmQuran::mnLink, "mnLink", "Link with...", true},
    // The hadith view's pop-up menu.
    {&frmQuran::mnPrintHadith, "mnPrintHadith", "Print", true},
    {&frmQuran::mnCopyHadith, "mnCopyHadith", "Copy", true},
    {&frmQuran::mnHadithTag, "mnHadithTag", "Add Verse Map Tagging", true},
    {&frmQuran::mnHadithNotes, "mnHadithNotes", "Attach Notes", true},
    {&frmQuran::mnHadithFolder, "mnHadithFolder", "Assign into folder...", true},
    {&frmQuran::mnHadithProp, "mnHadithProp", "Properties", true},
    {&frmQuran::mnHadithCont, "mnHadithCont", "Edit Current Content", true},
    // The surah tree's pop-up menu.
    {&frmQuran::mnSurahNodes, "mnSurahNodes", "Load Surah Nodes", true},
};

// A null member is a separator.
struct MenuRow {
  const char* caption;
  std::initializer_list<Member> items;
};

const MenuRow kMenus[] = {
    {"&File",
     {&frmQuran::mnFavorite, &frmQuran::mnSavedLookup, &frmQuran::mnSAvedResult, nullptr,
      &frmQuran::mnPrintPage, nullptr, &frmQuran::mnBackup, &frmQuran::mnRestore, nullptr,
      &frmQuran::mnQuit}},
    {"&View",
     {&frmQuran::mnSurahDir, &frmQuran::mnJuzDir, nullptr, &frmQuran::mnPrevious, &frmQuran::mnNext,
      nullptr, &frmQuran::mnShowMap, &frmQuran::mnTranslation, &frmQuran::mnConfig,
      &frmQuran::mnNightReading, &frmQuran::mnInitialSetting, nullptr, &frmQuran::mnShowHistory,
      &frmQuran::mnClearHistory}},
    {"&Al-Quran",
     {&frmQuran::mnLocate, &frmQuran::mnQuranMushaf, nullptr, &frmQuran::mnBookmark,
      &frmQuran::mngMark, &frmQuran::mnGotoMark, &frmQuran::mnNotes, &frmQuran::mnGroup,
      &frmQuran::mnProperties, nullptr, &frmQuran::mnmujamArab, &frmQuran::mnSearchKalimah,
      &frmQuran::mnMyList, &frmQuran::mnSEarchAr, &frmQuran::mnSearchTrans, &frmQuran::mnTracking}},
    {"&Lookup",
     {&frmQuran::mnLookupWiz, &frmQuran::mnFilterSurah, &frmQuran::mnFilterMak,
      &frmQuran::mnFilterMad, nullptr, &frmQuran::mnExtractLookup}},
    {"&Riwana Tools",
     {&frmQuran::mnOpenHadith, &frmQuran::mnHadithGoto, &frmQuran::mnSunan,
      &frmQuran::mnHadithTExtFormat, nullptr, &frmQuran::mnSearchHadith, &frmQuran::mnMergeSearch,
      nullptr, &frmQuran::mnHadithCont, &frmQuran::mnHadithProp}},
    {"&Tools",
     {&frmQuran::mnLocateMushaf, nullptr, &frmQuran::mnFlagLinkage, &frmQuran::mnLinkFlagged,
      &frmQuran::mnLink}},
    {"&Mushaf",
     {&frmQuran::mnViewMushaf, nullptr, &frmQuran::mnMushafSurah, &frmQuran::mnMushafPage,
      &frmQuran::mnMushafVerse}},
    {"&Help", {&frmQuran::mnhelp, &frmQuran::mnWeb, nullptr, &frmQuran::mnWelcome}},
};

// The keys a desktop reader expects. On the Hadith tab, once a kitab is open,
// print and previous/next act on the hadith.
struct KeyRow {
  Member item;
  QKeyCombination keys;
};

const KeyRow kKeys[] = {
    {&frmQuran::mnhelp, Qt::Key_F1},
    {&frmQuran::mnLocate, Qt::CTRL | Qt::Key_G},
    {&frmQuran::mnSearchTrans, Qt::CTRL | Qt::Key_F},
    {&frmQuran::mnPrintPage, Qt::CTRL | Qt::Key_P},
    {&frmQuran::mnQuit, Qt::CTRL | Qt::Key_Q},
    {&frmQuran::mnPrevious, Qt::ALT | Qt::Key_Left},
    {&frmQuran::mnProperties, Qt::ALT | Qt::Key_Return},
    {&frmQuran::mnNext, Qt::ALT | Qt::Key_Right},
};

// A toolbar button is a menu item under a short caption: one action, one
// handler, one enabled state.
struct ButtonRow {
  const char* name;
  Member item;
  const char* caption;
  const char* tip;
};

const ButtonRow kButtons[] = {
    {"BtnGotoQuranVerse", &frmQuran::mnLocate, "Go to", "Go to verse"},
    {"BtnTranslation", &frmQuran::mnTranslation, "Texts", "Select translations"},
    {"BtnQuranTextFormat", &frmQuran::mnConfig, "Format", "Quran text settings"},
    {"BtnAbout", &frmQuran::mnWelcome, "About", "About"},
    {"BtnDocs", &frmQuran::mnhelp, "Help", "Help topics"},
    {"BtnLookup", &frmQuran::mnLookupWiz, "Lookup", "Lookup editor"},
    {"BtnLookupQuery", &frmQuran::mnSavedLookup, "Queries", "Saved lookup queries"},
    {"BtnSearchQuran", &frmQuran::mnSearchTrans, "Search", "Search the translations"},
    {"BtnSearchResult", &frmQuran::mnSAvedResult, "Results", "Saved search results"},
    {"BtnMujam", &frmQuran::mnmujamArab, "Index", "Index of Al-Quran (Kalimora)"},
    {"BtnMyFavo", &frmQuran::mnFavorite, "Favourites", "My favourites"},
    {"BtnStatistic", &frmQuran::mnTracking, "Statistics", "Reading statistics"},
    {"BtnGotoHadith", &frmQuran::mnHadithGoto, "Hadith", "Go to hadith"},
    {"BtnSearchHadith", &frmQuran::mnSearchHadith, "Search Hadith", "Search Riwana"},
    {"BtnTbSearchMerge", &frmQuran::mnMergeSearch, "Merge", "Merge search"},
    {"BtnHadithTextFormat", &frmQuran::mnHadithTExtFormat, "Hadith Format", "Hadith text settings"},
};

QAction* MakeAction(QWidget* owner, const char* name, const char* caption, bool enabled) {
  auto* action = new QAction(QString::fromLatin1(caption), owner);
  action->setObjectName(QString::fromLatin1(name));
  action->setEnabled(enabled);
  return action;
}

void AddItems(QMenu* menu, frmQuran* window, std::initializer_list<Member> items) {
  for (Member member : items) {
    if (member)
      menu->addAction(window->*member);
    else
      menu->addSeparator();
  }
}

}  // namespace

void frmQuran::BuildMenus() {
  for (const ItemRow& row : kItems)
    this->*row.member = MakeAction(this, row.name, row.caption, row.enabled);
  mnSurahDir->setCheckable(true);
  mnJuzDir->setCheckable(true);
  mnmujamArab->setCheckable(true);
  mnNightReading->setCheckable(true);
  mnSurahDir->setChecked(true);
  for (const KeyRow& row : kKeys) (this->*row.item)->setShortcut(row.keys);
  mnPrevious->setToolTip(QStringLiteral("Previous verse, or previous hadith on the Hadith tab"));
  mnNext->setToolTip(QStringLiteral("Next verse, or next hadith on the Hadith tab"));
  for (const MenuRow& row : kMenus)
    AddItems(menuBar()->addMenu(QString::fromLatin1(row.caption)), this, row.items);
}

void frmQuran::BuildToolbar() {
  Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1->setMovable(false);
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Every button fits the window's least width: a toolbar that overflows
  // opens its hidden buttons over the tab headers.
  auto* compact = new CompactStyle;
  compact->setParent(Toolbar1);
  Toolbar1->setStyle(compact);
  for (const ButtonRow& row : kButtons) {
    // A button shows the item's icon text and tip; the menu shows its text.
    QAction* item = this->*row.item;
    item->setIconText(QString::fromLatin1(row.caption));
    item->setToolTip(QString::fromLatin1(row.tip));
    Toolbar1->addAction(item);
    QWidget* button = Toolbar1->widgetForAction(item);
    button->setObjectName(QString::fromLatin1(row.name));
    // A widget's style is its own, not its children's.
    button->setStyle(Toolbar1->style());
  }
}

void frmQuran::BuildPopups() {
  mnVersePopup = new QMenu(this);
  mnVersePopup->setObjectName(QStringLiteral("mnVersePopup"));
  AddItems(
      mnVersePopup, this,
      {&frmQuran::mnQuranSingle, &frmQuran::mnLocateMushaf, &frmQuran::mnPrint, &frmQuran::mnCopy,
       nullptr, &frmQuran::mnAddGroup, &frmQuran::mnMarkThis, &frmQuran::mnFLink, &frmQuran::mnLink,
       nullptr, &frmQuran::mnTranslation, &frmQuran::mnConfig});
  mnPOPH = new QMenu(QStringLiteral("Menu"), this);
  mnPOPH->setObjectName(QStringLiteral("mnPOPH"));
  AddItems(mnPOPH, this,
           {&frmQuran::mnPrintHadith, &frmQuran::mnCopyHadith, nullptr, &frmQuran::mnHadithTag,
            &frmQuran::mnHadithNotes, &frmQuran::mnHadithFolder, &frmQuran::mnHadithCont,
            &frmQuran::mnHadithProp});
  mnSurahTreePopup = new QMenu(this);
  mnSurahTreePopup->setObjectName(QStringLiteral("mnSurahTreePopup"));
  mnSurahTreePopup->addAction(mnSurahNodes);
}

void frmQuran::ConnectCommands() {
  const auto on = [this](QAction* action, auto receiver, auto command) {
    connect(action, &QAction::triggered, receiver, command);
  };
  on(mnSurahDir, this, &frmQuran::SurahDirectory);
  on(mnJuzDir, this, &frmQuran::JuzDirectory);
  on(mnQuit, this, &QWidget::close);
  on(mnLocate, this, &frmQuran::OpenGoto);
  on(mnTranslation, this, &frmQuran::OpenTranslation);
  on(mnConfig, this, &frmQuran::OpenTextSettings);
  on(mnWelcome, this, &frmQuran::OpenAbout);
  on(mnViewMushaf, this, &frmQuran::ViewMushaf);
  on(mnQuranMushaf, this, &frmQuran::ViewMushaf);
  on(mnMushafSurah, this, [this] { OpenMushaf(&frmMushaf::SelectSurah); });
  on(mnMushafPage, this, [this] { OpenMushaf(&frmMushaf::ViewPage); });
  on(mnMushafVerse, this, [this] { OpenMushaf(&frmMushaf::SelectVerse); });
  on(mnLocateMushaf, this, &frmQuran::LocateInMushaf);
  on(mnQuranSingle, this, &frmQuran::OpenSingle);
  on(mnClearHistory, quran, &QuranTab::ClearHistory);
  on(mnShowMap, quran, &QuranTab::ShowMap);
  on(mnPrint, quran, &QuranTab::PrintVerse);
  on(mnCopy, quran, &QuranTab::CopyVerse);
  on(mnPrintPage, this, &frmQuran::PrintShown);
  on(mnPrevious, this, [this] { StepShown(-1); });
  on(mnNext, this, [this] { StepShown(1); });
  connect(quran->Command3, &QPushButton::clicked, this, [this] { StepShown(-1); });
  connect(quran->Command4, &QPushButton::clicked, this, [this] { StepShown(1); });
  connect(quran->Command6, &QPushButton::clicked, this, &frmQuran::CopyShown);
  connect(quran->Command7, &QPushButton::clicked, this, &frmQuran::PrintShown);
  on(mnSurahNodes, quran, &QuranTab::createQuranDir2);
  on(mnOpenHadith, this, &frmQuran::OpenHadith);
  on(mnHadithGoto, this, &frmQuran::OpenHadithGoto);
  on(mnSunan, this, &frmQuran::OpenSufranOptions);
  on(mnHadithTExtFormat, this, &frmQuran::OpenHadithTextSettings);
  on(mnTracking, this, &frmQuran::OpenTracking);
  on(mnSEarchAr, this, &frmQuran::OpenKeyboardSearch);
  on(mnSearchTrans, this, &frmQuran::OpenTranslationSearch);
  on(mnSAvedResult, this, &frmQuran::OpenSavedResults);
  on(mnSearchHadith, this, [this] { OpenHadithSearch(false); });
  on(mnMergeSearch, this, [this] { OpenHadithSearch(true); });
  on(mnFavorite, this, &frmQuran::OpenFavorites);
  on(mnBookmark, this, [this] { OpenBookmark(true); });
  on(mnMarkThis, this, [this] { OpenBookmark(false); });
  on(mngMark, this, &frmQuran::MarkBySystem);
  on(mnNotes, this, &frmQuran::OpenVerseNotes);
  on(mnGroup, this, &frmQuran::OpenGroups);
  on(mnAddGroup, this, &frmQuran::OpenGroups);
  on(mnFLink, this, &frmQuran::FloatVerse);
  on(mnFlagLinkage, this, &frmQuran::FlagForLinkage);
  on(mnBackup, this, &frmQuran::BackupData);
  on(mnShowHistory, this, &frmQuran::ShowHistory);
  on(mnExtractLookup, this, &frmQuran::ExtractLookup);
  FollowEnabled(mnExtractLookup, lookup->Command10);
  on(mnMyList, this, &frmQuran::OpenMyList);
  on(mnSearchKalimah, this, &frmQuran::SearchKalimah);
  on(mnGotoMark, this, &frmQuran::GotoSystemMark);
  on(mnInitialSetting, this, &frmQuran::OpenInitialSetting);
  connect(mnNightReading, &QAction::toggled, this, &frmQuran::NightReadingToggled);
  on(mnRestore, this, &frmQuran::RestoreData);
  on(mnLinkFlagged, this, &frmQuran::LinkToFlagged);
  on(mnLink, this, &frmQuran::LinkWith);
  on(mnHadithTag, this, &frmQuran::OpenHadithTag);
  on(mnHadithNotes, this, &frmQuran::OpenHadithNotes);
  // A hadith joins the user folder by a tag.
  on(mnHadithFolder, this, &frmQuran::OpenHadithTag);
  on(mnHadithProp, this, &frmQuran::ShowHadithProperties);
  on(mnHadithCont, this, &frmQuran::EditHadithContent);
  on(mnProperties, this, &frmQuran::ShowVerseProperties);
  // The check mark is the panel's state: a click switches it through MujamArab only.
  connect(mnmujamArab, &QAction::triggered, this, [this] {
    mnmujamArab->setChecked(!mnmujamArab->isChecked());
    MujamArab();
  });
  on(mnhelp, this, &frmQuran::OpenHelp);
  on(mnWeb, this, &frmQuran::OpenWebsite);
  on(mnSavedLookup, this, &frmQuran::OpenSavedLookups);
  on(mnFilterSurah, this, &frmQuran::OpenLookupFilter);
  on(mnLookupWiz, this, &frmQuran::OpenLookupEditor);
  on(mnFilterMak, lookup, [this] { lookup->FilterSurahType("1"); });
  on(mnFilterMad, lookup, [this] { lookup->FilterSurahType("2"); });
  on(mnPrintHadith, hadith, &HadithTab::PrintHadith);
  on(mnCopyHadith, hadith, &HadithTab::CopyHadith);

  QWidget* surahTree = quran->TreeView1;
  surahTree->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(surahTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    mnSurahTreePopup->popup(quran->TreeView1->viewport()->mapToGlobal(at));
  });
  connect(quran->WebBrowser1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { mnVersePopup->popup(quran->WebBrowser1->mapToGlobal(at)); });
  // Only a hadith, not a kitab or bab heading, has the hadith menu.
  connect(hadith->wowCHadith, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (hadith->HadithOnShow()) mnPOPH->popup(hadith->wowCHadith->mapToGlobal(at));
  });
  connect(SSTab1, &TabFrame::currentChanged, this, &frmQuran::TabChanged);
}

}  // namespace qalamora
