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
    {&frmQuran::mnShowHistory, "mnShowHistory", "Show History", true},
    // Follows the lookup page's extract button.
    {&frmQuran::mnExtractLookup, "mnExtractLookup", "Extract Lookup", false},
    {&frmQuran::mnGotoMark, "mnGotoMark", "Go to Software Mark", true},
    {&frmQuran::mnNightReading, "mnNightReading", "Night Reading", true},
    {&frmQuran::mnMyList, "mnMyList", "My List", true},
    {&frmQuran::mnSearchKalimah, "mnSearchKalimah", "Search Kalimah in Al-Quran", true},
    {&frmQuran::mnBackup, "mnBackup", "Backup Data", true},
    {&frmQuran::mnRestore, "mnRestore", "Restore Data...", true},
    {&frmQuran::mnFlagLinkage, "mnFlagLinkage", "Flag For Linkage", true},
    // Enabled once a verse is flagged.
    {&frmQuran::mnLinkFlagged, "mnLinkFlagged", "Link to the flagged verse", false},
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
      &frmQuran::mnBackup, &frmQuran::mnRestore, nullptr, &frmQuran::mnQuit}},
    {"&View",
     {&frmQuran::mnSurahDir, &frmQuran::mnJuzDir, nullptr, &frmQuran::mnShowMap,
      &frmQuran::mnTranslation, &frmQuran::mnConfig, &frmQuran::mnNightReading, nullptr,
      &frmQuran::mnShowHistory, &frmQuran::mnClearHistory}},
    {"&Al-Quran",
     {&frmQuran::mnLocate, nullptr, &frmQuran::mnBookmark, &frmQuran::mngMark,
      &frmQuran::mnGotoMark, &frmQuran::mnNotes, &frmQuran::mnGroup, nullptr,
      &frmQuran::mnmujamArab, &frmQuran::mnSearchKalimah, &frmQuran::mnMyList,
      &frmQuran::mnSEarchAr, &frmQuran::mnSearchTrans, &frmQuran::mnTracking}},
    {"&Lookup",
     {&frmQuran::mnLookupWiz, &frmQuran::mnFilterSurah, &frmQuran::mnFilterMak,
      &frmQuran::mnFilterMad, nullptr, &frmQuran::mnExtractLookup}},
    {"&Riwana Tools",
     {&frmQuran::mnOpenHadith, &frmQuran::mnHadithGoto, &frmQuran::mnSunan,
      &frmQuran::mnHadithTExtFormat, nullptr, &frmQuran::mnSearchHadith, &frmQuran::mnMergeSearch}},
    {"&Tools", {&frmQuran::mnFlagLinkage, &frmQuran::mnLinkFlagged, &frmQuran::mnLink}},
    {"&Mushaf", {&frmQuran::mnViewMushaf}},
    {"&Help", {&frmQuran::mnhelp, &frmQuran::mnWeb, nullptr, &frmQuran::mnWelcome}},
};

struct ButtonRow {
  Member member;
  const char* name;
  const char* caption;
  const char* tip;
  bool enabled;
};

const ButtonRow kButtons[] = {
    {&frmQuran::BtnGotoQuranVerse, "BtnGotoQuranVerse", "Go to", "Go to verse", true},
    {&frmQuran::BtnTranslation, "BtnTranslation", "Texts", "Select translations", true},
    {&frmQuran::BtnQuranTextFormat, "BtnQuranTextFormat", "Format", "Quran text settings", true},
    {&frmQuran::BtnAbout, "BtnAbout", "About", "About", true},
    {&frmQuran::BtnDocs, "BtnDocs", "Help", "Help topics", true},
    {&frmQuran::BtnLookup, "BtnLookup", "Lookup", "Lookup editor", true},
    {&frmQuran::BtnLookupQuery, "BtnLookupQuery", "Queries", "Saved lookup queries", true},
    {&frmQuran::BtnSearchQuran, "BtnSearchQuran", "Search", "Search the translations", true},
    {&frmQuran::BtnSearchResult, "BtnSearchResult", "Results", "Saved search results", true},
    {&frmQuran::BtnMujam, "BtnMujam", "Index", "Index of Al-Quran (Kalimora)", true},
    {&frmQuran::BtnMyFavo, "BtnMyFavo", "Favourites", "My favourites", true},
    {&frmQuran::BtnStatistic, "BtnStatistic", "Statistics", "Reading statistics", true},
    {&frmQuran::BtnGotoHadith, "BtnGotoHadith", "Hadith", "Go to hadith", true},
    {&frmQuran::BtnSearchHadith, "BtnSearchHadith", "Search Hadith", "Search Riwana", true},
    {&frmQuran::BtnTbSearchMerge, "BtnTbSearchMerge", "Merge", "Merge search", true},
    {&frmQuran::BtnHadithTextFormat, "BtnHadithTextFormat", "Hadith Format", "Hadith text settings",
     true},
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
  for (const MenuRow& row : kMenus)
    AddItems(menuBar()->addMenu(QString::fromLatin1(row.caption)), this, row.items);
}

void frmQuran::BuildToolbar() {
  Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1->setMovable(false);
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (const ButtonRow& row : kButtons) {
    QAction* button = MakeAction(this, row.name, row.caption, row.enabled);
    button->setToolTip(QString::fromLatin1(row.tip));
    Toolbar1->addAction(button);
    this->*row.member = button;
  }
}

void frmQuran::BuildPopups() {
  mnVersePopup = new QMenu(this);
  mnVersePopup->setObjectName(QStringLiteral("mnVersePopup"));
  AddItems(mnVersePopup, this,
           {&frmQuran::mnQuranSingle, &frmQuran::mnPrint, &frmQuran::mnCopy, nullptr,
            &frmQuran::mnAddGroup, &frmQuran::mnMarkThis, &frmQuran::mnFLink, &frmQuran::mnLink,
            nullptr, &frmQuran::mnTranslation, &frmQuran::mnConfig});
  mnPOPH = new QMenu(QStringLiteral("Menu"), this);
  mnPOPH->setObjectName(QStringLiteral("mnPOPH"));
  AddItems(mnPOPH, this,
           {&frmQuran::mnPrintHadith, &frmQuran::mnCopyHadith, nullptr, &frmQuran::mnHadithTag,
            &frmQuran::mnHadithNotes, &frmQuran::mnHadithFolder, &frmQuran::mnHadithProp});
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
  on(mnQuranSingle, this, &frmQuran::OpenSingle);
  on(BtnGotoQuranVerse, this, &frmQuran::OpenGoto);
  on(BtnTranslation, this, &frmQuran::OpenTranslation);
  on(BtnQuranTextFormat, this, &frmQuran::OpenTextSettings);
  on(BtnAbout, this, &frmQuran::OpenAbout);
  on(mnClearHistory, quran, &QuranTab::ClearHistory);
  on(mnShowMap, quran, &QuranTab::ShowMap);
  on(mnPrint, quran, &QuranTab::PrintVerse);
  on(mnCopy, quran, &QuranTab::CopyVerse);
  on(mnSurahNodes, quran, &QuranTab::createQuranDir2);
  on(mnOpenHadith, this, &frmQuran::OpenHadith);
  on(mnHadithGoto, this, &frmQuran::OpenHadithGoto);
  on(BtnGotoHadith, this, &frmQuran::OpenHadithGoto);
  on(mnSunan, this, &frmQuran::OpenSufranOptions);
  on(mnHadithTExtFormat, this, &frmQuran::OpenHadithTextSettings);
  on(BtnHadithTextFormat, this, &frmQuran::OpenHadithTextSettings);
  on(mnTracking, this, &frmQuran::OpenTracking);
  on(mnSEarchAr, this, &frmQuran::OpenKeyboardSearch);
  on(mnSearchTrans, this, &frmQuran::OpenTranslationSearch);
  on(BtnSearchQuran, this, &frmQuran::OpenTranslationSearch);
  on(mnSAvedResult, this, &frmQuran::OpenSavedResults);
  on(mnSearchHadith, this, [this] { OpenHadithSearch(false); });
  on(BtnSearchHadith, this, [this] { OpenHadithSearch(false); });
  on(mnMergeSearch, this, [this] { OpenHadithSearch(true); });
  on(BtnTbSearchMerge, this, [this] { OpenHadithSearch(true); });
  on(BtnSearchResult, this, &frmQuran::OpenSavedResults);
  on(BtnStatistic, this, &frmQuran::OpenTracking);
  on(mnFavorite, this, &frmQuran::OpenFavorites);
  on(BtnMyFavo, this, &frmQuran::OpenFavorites);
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
  connect(mnNightReading, &QAction::toggled, this, &frmQuran::NightReadingToggled);
  on(mnRestore, this, &frmQuran::RestoreData);
  on(mnLinkFlagged, this, &frmQuran::LinkToFlagged);
  on(mnLink, this, &frmQuran::LinkWith);
  on(mnHadithTag, this, &frmQuran::OpenHadithTag);
  on(mnHadithNotes, this, &frmQuran::OpenHadithNotes);
  // A hadith joins the user folder by a tag.
  on(mnHadithFolder, this, &frmQuran::OpenHadithTag);
  on(mnHadithProp, this, &frmQuran::ShowHadithProperties);
  // The check mark is the panel's state: a click switches it through MujamArab only.
  connect(mnmujamArab, &QAction::triggered, this, [this] {
    mnmujamArab->setChecked(!mnmujamArab->isChecked());
    MujamArab();
  });
  on(BtnMujam, this, &frmQuran::MujamArab);
  on(mnhelp, this, &frmQuran::OpenHelp);
  on(BtnDocs, this, &frmQuran::OpenHelp);
  on(mnWeb, this, &frmQuran::OpenWebsite);
  on(mnSavedLookup, this, &frmQuran::OpenSavedLookups);
  on(BtnLookupQuery, this, &frmQuran::OpenSavedLookups);
  on(mnFilterSurah, this, &frmQuran::OpenLookupFilter);
  on(mnLookupWiz, this, &frmQuran::OpenLookupEditor);
  on(BtnLookup, this, &frmQuran::OpenLookupEditor);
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
