// The main window's menus, toolbar and pop-up menus, as tables, and the wiring
// of every command.
#include <QActionGroup>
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
#include "ui/widgets/theme_icon.h"
#include "ui/widgets/verse_tree.h"

namespace qalamora {
namespace {

using Member = QAction* frmQuran::*;

// `icon` is a freedesktop icon name (ui/widgets/theme_icon.h); the menu and
// the toolbar button of an item show the same icon.
struct ItemRow {
  // Pointer-to-member naming the `QAction*` field of `frmQuran` that `BuildMenus` fills. The same
  // pointer is the key that `kMenus`, `kSubmenus`, `kKeys`, `kButtons` and the pop-up lists use to
  // find the action again.
  Member member;
  // Object name given to the action, matching the field name.
  const char* name;
  const char* caption;
  // Initial enabled state; in the shown table only `mnExtractLookup` and `mnLinkFlagged` start
  // disabled.
  bool enabled;
  // Defaults to null so a row may omit it, and `MakeAction` then sets no icon.
  const char* icon = nullptr;
};

// One row per action the window owns; `BuildMenus` creates the actions in this table's order,
// which is not the order they appear in menus. A member used by any other table here must have a
// row, because `BuildMenus` is the only place in this file that assigns these fields.
const ItemRow kItems[] = {
    {&frmQuran::mnFavorite, "mnFavorite", "My Favourites", true, "emblem-favorite"},
    {&frmQuran::mnSavedLookup, "mnSavedLookup", "Saved Lookup Queries", true, "document-open"},
    {&frmQuran::mnSAvedResult, "mnSAvedResult", "Saved Search Results", true,
     "document-open-recent"},
    {&frmQuran::mnSurahDir, "mnSurahDir", "Surah Directory", true},
    {&frmQuran::mnJuzDir, "mnJuzDir", "Juz Directory", true},
    {&frmQuran::mnClearHistory, "mnClearHistory", "Clear History", true, "edit-delete"},
    {&frmQuran::mnQuit, "mnQuit", "Quit", true, "application-exit"},
    {&frmQuran::mnBookmark, "mnBookmark", "Bookmark", true, "bookmark-new"},
    {&frmQuran::mngMark, "mngMark", "Software Marking", true, "emblem-important"},
    {&frmQuran::mnNotes, "mnNotes", "Attach Notes", true, "accessories-text-editor"},
    {&frmQuran::mnGroup, "mnGroup", "Add to My Folder", true, "folder-new"},
    {&frmQuran::mnLocate, "mnLocate", "&Go to Verse...", true, "go-jump"},
    {&frmQuran::mnLookupWiz, "mnLookupWiz", "Lookup Editor", true, "system-run"},
    {&frmQuran::mnFilterSurah, "mnFilterSurah", "Filter Surah...", true},
    {&frmQuran::mnFilterMak, "mnFilterMak", "Filter Makiyyah", true},
    {&frmQuran::mnFilterMad, "mnFilterMad", "Filter Madaniyyah", true},
    {&frmQuran::mnmujamArab, "mnmujamArab", "Index of Al-Quran (Kalimora)", true,
     "accessories-dictionary"},
    {&frmQuran::mnSEarchAr, "mnSEarchAr", "Search Al-Quran and Tafsirs", true, "edit-find"},
    {&frmQuran::mnSearchTrans, "mnSearchTrans", "Search Al-Quran Translations", true, "edit-find"},
    {&frmQuran::mnTracking, "mnTracking", "Al-Quran Statistics", true, "x-office-spreadsheet"},
    {&frmQuran::mnShowMap, "mnShowMap", "Current Surah Map", true},
    {&frmQuran::mnTranslation, "mnTranslation", "Select Translations", true,
     "preferences-desktop-locale"},
    {&frmQuran::mnConfig, "mnConfig", "View Formatting...", true, "preferences-desktop-font"},
    {&frmQuran::mnHadithGoto, "mnHadithGoto", "Go to Hadith...", true, "x-office-document"},
    {&frmQuran::mnOpenHadith, "mnOpenHadith", "Open Hadith...", true},
    {&frmQuran::mnSunan, "mnSunan", "Options", true, "preferences-other"},
    {&frmQuran::mnHadithTExtFormat, "mnHadithTExtFormat", "View formating...", true,
     "format-text-bold"},
    {&frmQuran::mnSearchHadith, "mnSearchHadith", "Search Riwana", true, "system-search"},
    {&frmQuran::mnMergeSearch, "mnMergeSearch", "Merge Search", true, "edit-find-replace"},
    {&frmQuran::mnhelp, "mnhelp", "Help topics", true, "help-browser"},
    {&frmQuran::mnWeb, "mnWeb", "Website...", true, "web-browser"},
    {&frmQuran::mnWelcome, "mnWelcome", "About", true, "help-about"},
    {&frmQuran::mnViewMushaf, "mnViewMushaf", "View Mushaf", true, "insert-image"},
    {&frmQuran::mnQuranMushaf, "mnQuranMushaf", "Al-Quran Mushaf", true, "insert-image"},
    {&frmQuran::mnMushafSurah, "mnMushafSurah", "Select Surah", true},
    {&frmQuran::mnMushafPage, "mnMushafPage", "View Page...", true},
    {&frmQuran::mnMushafVerse, "mnMushafVerse", "Select Verse", true},
    {&frmQuran::mnLocateMushaf, "mnLocateMushaf", "Locate in Mushaf", true},
    {&frmQuran::mnPrintPage, "mnPrintPage", "&Print...", true, "document-print"},
    {&frmQuran::mnPrevious, "mnPrevious", "&Previous", true, "go-previous"},
    {&frmQuran::mnNext, "mnNext", "&Next", true, "go-next"},
    {&frmQuran::mnShowHistory, "mnShowHistory", "Show History", true, "x-office-calendar"},
    // Follows the lookup page's extract button.
    {&frmQuran::mnExtractLookup, "mnExtractLookup", "Extract Lookup", false,
     "document-print-preview"},
    {&frmQuran::mnGotoMark, "mnGotoMark", "Go to Software Mark", true},
    {&frmQuran::mnNightReading, "mnNightReading", "Night Reading", true},
    {&frmQuran::mnInitialSetting, "mnInitialSetting", "Initial Setting...", true,
     "preferences-system"},
    {&frmQuran::mnMyList, "mnMyList", "My List", true},
    {&frmQuran::mnSearchKalimah, "mnSearchKalimah", "Search Kalimah in Al-Quran", true,
     "accessories-character-map"},
    {&frmQuran::mnBackup, "mnBackup", "Backup Data", true, "document-save-as"},
    {&frmQuran::mnRestore, "mnRestore", "Restore Data...", true, "document-revert"},
    {&frmQuran::mnImportSufran, "mnImportSufran", "Import New Sufran...", true, "document-open"},
    {&frmQuran::mnRecompile, "mnRecompile", "Recompile Data", true, "view-refresh"},
    // How the toolbar's buttons show.
    {&frmQuran::mnToolbarIcons, "mnToolbarIcons", "&Icons Only", true},
    {&frmQuran::mnToolbarText, "mnToolbarText", "&Text Only", true},
    {&frmQuran::mnToolbarBoth, "mnToolbarBoth", "Icons &and Text", true},
    {&frmQuran::mnFlagLinkage, "mnFlagLinkage", "Flag For Linkage", true, "mail-mark-important"},
    // Enabled once a verse is flagged.
    {&frmQuran::mnLinkFlagged, "mnLinkFlagged", "Link to the flagged verse", false, "insert-link"},
    {&frmQuran::mnProperties, "mnProperties", "Properties", true, "document-properties"},
    // The verse view's pop-up menu.
    {&frmQuran::mnQuranSingle, "mnQuranSingle", "View Single", true, "window-new"},
    {&frmQuran::mnPrint, "mnPrint", "Print", true, "document-print"},
    {&frmQuran::mnCopy, "mnCopy", "&Copy", true, "edit-copy"},
    {&frmQuran::mnAddGroup, "mnAddGroup", "Assign to Folder...", true, "folder-new"},
    {&frmQuran::mnMarkThis, "mnMarkThis", "Mark as My Favorite", true, "bookmark-new"},
    {&frmQuran::mnFLink, "mnFLink", "Flag for Linkage", true, "mail-mark-important"},
    {&frmQuran::mnLink, "mnLink", "Link with...", true, "insert-link"},
    // The hadith view's pop-up menu.
    {&frmQuran::mnPrintHadith, "mnPrintHadith", "Print", true, "document-print"},
    {&frmQuran::mnCopyHadith, "mnCopyHadith", "Copy", true, "edit-copy"},
    {&frmQuran::mnHadithTag, "mnHadithTag", "Add Verse Map Tagging", true, "bookmark-new"},
    {&frmQuran::mnHadithNotes, "mnHadithNotes", "Attach Notes", true, "accessories-text-editor"},
    {&frmQuran::mnHadithFolder, "mnHadithFolder", "Assign into folder...", true, "folder-new"},
    {&frmQuran::mnHadithProp, "mnHadithProp", "Properties", true, "document-properties"},
    {&frmQuran::mnHadithCont, "mnHadithCont", "Edit Current Content", true, "edit-find-replace"},
    // The surah tree's pop-up menu.
    {&frmQuran::mnSurahNodes, "mnSurahNodes", "Load Surah Nodes", true},
};

// A null member is a separator.
struct MenuRow {
  // Menu-bar caption; `&` marks the mnemonic letter, so "&File" opens with Alt+F.
  const char* caption;
  // Items in display order, where a null member becomes a separator in `AddItems`.
  std::initializer_list<Member> items;
};

// Menus are added to the bar in this order, left to right. For example, File shows Favourites,
// Saved Lookup Queries and Saved Search Results, then a separator, Print, another separator,
// Backup and Restore, another separator, and Quit.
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
      nullptr, &frmQuran::mnHadithCont, &frmQuran::mnHadithProp, nullptr,
      &frmQuran::mnImportSufran}},
    {"&Tools",
     {&frmQuran::mnLocateMushaf, nullptr, &frmQuran::mnFlagLinkage, &frmQuran::mnLinkFlagged,
      &frmQuran::mnLink, nullptr, &frmQuran::mnRecompile}},
    {"&Mushaf",
     {&frmQuran::mnViewMushaf, nullptr, &frmQuran::mnMushafSurah, &frmQuran::mnMushafPage,
      &frmQuran::mnMushafVerse}},
    {"&Help", {&frmQuran::mnhelp, &frmQuran::mnWeb, nullptr, &frmQuran::mnWelcome}},
};

// A sub-menu follows the item `after` in its menu.
struct SubmenuRow {
  // `AddItems` compares each item it adds against this; the sub-menu is inserted right after a
  // match, in whichever menu holds that item.
  Member after;
  const char* caption;
  std::initializer_list<Member> items;
};

// The only sub-menu puts the three toolbar-look choices under View, directly after Initial
// Setting.
const SubmenuRow kSubmenus[] = {
    {&frmQuran::mnInitialSetting,
     "Toolbar &Buttons",
     {&frmQuran::mnToolbarIcons, &frmQuran::mnToolbarText, &frmQuran::mnToolbarBoth}},
};

// The keys a desktop reader expects. On the Hadith tab, once a kitab is open,
// print and previous/next act on the hadith.
struct KeyRow {
  // Action that receives the shortcut.
  Member item;
  // Key plus modifiers, as `QAction::setShortcut` takes it.
  QKeyCombination keys;
};

// Previous and Next use Alt+Left and Alt+Right. Properties takes Alt+Return. F1 opens help.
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
  // Object name given to the toolbar's button widget, not to the action.
  const char* name;
  Member item;
  // Becomes the action's icon text, which the button shows in place of the menu caption.
  const char* caption;
  // Set as the action's tool tip; because the action is shared, this also replaces any tip it had
  // before.
  const char* tip;
};

// Buttons are added to the toolbar in this order. Each row reuses an action from `kItems`, so a
// button is enabled, disabled and triggered exactly as its menu item is.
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

// The action is parented to `owner`, so it is deleted with the window. Captions are read as
// Latin-1, and a row with no icon keeps the action icon-less.
QAction* MakeAction(QWidget* owner, const ItemRow& row) {
  auto* action = new QAction(QString::fromLatin1(row.caption), owner);
  action->setObjectName(QString::fromLatin1(row.name));
  action->setEnabled(row.enabled);
  if (row.icon) action->setIcon(ThemeIcon(row.icon));
  return action;
}

// Appends `items` to `menu` in order: a null member adds a separator, and any other member adds
// the window's action for it. After each action, every `kSubmenus` row is scanned. A match adds a
// sub-menu and recurses, so a sub-menu item could itself carry a sub-menu. For example, reaching
// `mnInitialSetting` in View adds "Toolbar &Buttons" holding Icons Only, Text Only and Icons and
// Text.
void AddItems(QMenu* menu, frmQuran* window, std::initializer_list<Member> items) {
  for (Member member : items) {
    if (!member) {
      menu->addSeparator();
      continue;
    }
    menu->addAction(window->*member);
    for (const SubmenuRow& row : kSubmenus)
      if (row.after == member)
        AddItems(menu->addMenu(QString::fromLatin1(row.caption)), window, row.items);
  }
}

}  // namespace

// Creates every action and the menu bar. `BuildToolbar`, `BuildPopups` and `ConnectCommands` read
// the action fields assigned here, so this has to run before them.
void frmQuran::BuildMenus() {
  for (const ItemRow& row : kItems) this->*row.member = MakeAction(this, row);
  // Only these four actions are made checkable here. The Surah Directory item starts checked.
  mnSurahDir->setCheckable(true);
  mnJuzDir->setCheckable(true);
  mnmujamArab->setCheckable(true);
  mnNightReading->setCheckable(true);
  mnSurahDir->setChecked(true);
  // `QActionGroup` is exclusive by default, so checking one toolbar look unchecks the other two.
  // None of them is checked at this point.
  auto* toolbarLook = new QActionGroup(this);
  for (QAction* look : {mnToolbarIcons, mnToolbarText, mnToolbarBoth}) {
    look->setCheckable(true);
    toolbarLook->addAction(look);
  }
  // Shortcuts are set after every action exists, since each row dereferences its member.
  for (const KeyRow& row : kKeys) (this->*row.item)->setShortcut(row.keys);
  // Previous and Next have no row in `kButtons`, so these tips are not overwritten later.
  mnPrevious->setToolTip(QStringLiteral("Previous verse, or previous hadith on the Hadith tab"));
  mnNext->setToolTip(QStringLiteral("Next verse, or next hadith on the Hadith tab"));
  // Each `kMenus` row becomes one menu-bar menu, filled by `AddItems`.
  for (const MenuRow& row : kMenus)
    AddItems(menuBar()->addMenu(QString::fromLatin1(row.caption)), this, row.items);
}

void frmQuran::BuildToolbar() {
  // `QMainWindow::saveState` identifies toolbars by object name, which is why the name is set
  // alongside the title.
  Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  // A fixed toolbar keeps its place above the tab frame.
  Toolbar1->setMovable(false);
  // Every button fits the window's least width: a toolbar that overflows
  // opens its hidden buttons over the tab headers.
  auto* compact = new CompactStyle;
  // `QWidget::setStyle` does not take ownership of the style, so parenting it to the toolbar makes
  // the toolbar delete it.
  compact->setParent(Toolbar1);
  Toolbar1->setStyle(compact);
  for (const ButtonRow& row : kButtons) {
    // A button shows the item's icon text and tip; the menu shows its text.
    QAction* item = this->*row.item;
    // These calls change the shared action: the toolbar button shows the icon text, while the menu
    // keeps showing the full text.
    item->setIconText(QString::fromLatin1(row.caption));
    item->setToolTip(QString::fromLatin1(row.tip));
    Toolbar1->addAction(item);
    // `addAction` creates a button widget for the action; this fetches it so it can be named and
    // styled.
    QWidget* button = Toolbar1->widgetForAction(item);
    button->setObjectName(QString::fromLatin1(row.name));
    // A widget's style is its own, not its children's.
    button->setStyle(Toolbar1->style());
  }
}

void frmQuran::BuildPopups() {
  // Pop-up menus are parented to the window and reuse the same actions as the menu bar. For
  // instance, Select Translations and View Formatting appear both here and under View.
  mnVersePopup = new QMenu(this);
  mnVersePopup->setObjectName(QStringLiteral("mnVersePopup"));
  // Verse-view pop-up: viewing, printing and copying first, then the folder, favourite and linkage
  // items, then the display settings.
  AddItems(
      mnVersePopup, this,
      {&frmQuran::mnQuranSingle, &frmQuran::mnLocateMushaf, &frmQuran::mnPrint, &frmQuran::mnCopy,
       nullptr, &frmQuran::mnAddGroup, &frmQuran::mnMarkThis, &frmQuran::mnFLink, &frmQuran::mnLink,
       nullptr, &frmQuran::mnTranslation, &frmQuran::mnConfig});
  // Hadith-view pop-up, which `ConnectCommands` shows only when a hadith is on display.
  mnPOPH = new QMenu(QStringLiteral("Menu"), this);
  mnPOPH->setObjectName(QStringLiteral("mnPOPH"));
  AddItems(mnPOPH, this,
           {&frmQuran::mnPrintHadith, &frmQuran::mnCopyHadith, nullptr, &frmQuran::mnHadithTag,
            &frmQuran::mnHadithNotes, &frmQuran::mnHadithFolder, &frmQuran::mnHadithCont,
            &frmQuran::mnHadithProp});
  // The surah tree's pop-up has the single Load Surah Nodes item.
  mnSurahTreePopup = new QMenu(this);
  mnSurahTreePopup->setObjectName(QStringLiteral("mnSurahTreePopup"));
  mnSurahTreePopup->addAction(mnSurahNodes);
}

void frmQuran::ConnectCommands() {
  // Connects an action's `triggered` signal to `command` with `receiver` as the context object.
  // The connection is dropped when `receiver` is destroyed. Lambdas are passed with `this` as
  // their receiver.
  const auto on = [this](QAction* action, auto receiver, auto command) {
    connect(action, &QAction::triggered, receiver, command);
  };
  on(mnSurahDir, this, &frmQuran::SurahDirectory);
  on(mnJuzDir, this, &frmQuran::JuzDirectory);
  // Quit goes through `QWidget::close`, so it takes the same path as closing the window.
  on(mnQuit, this, &QWidget::close);
  on(mnLocate, this, &frmQuran::OpenGoto);
  on(mnTranslation, this, &frmQuran::OpenTranslation);
  on(mnConfig, this, &frmQuran::OpenTextSettings);
  on(mnWelcome, this, &frmQuran::OpenAbout);
  on(mnViewMushaf, this, &frmQuran::ViewMushaf);
  // The menu-bar Mushaf item and the Al-Quran menu item both open the same view.
  on(mnQuranMushaf, this, &frmQuran::ViewMushaf);
  on(mnMushafSurah, this, [this] { OpenMushaf(&frmMushaf::SelectSurah); });
  on(mnMushafPage, this, [this] { OpenMushaf(&frmMushaf::ViewPage); });
  on(mnMushafVerse, this, [this] { OpenMushaf(&frmMushaf::SelectVerse); });
  on(mnLocateMushaf, this, &frmQuran::LocateInMushaf);
  on(mnQuranSingle, this, &frmQuran::OpenSingle);
  // The `quran`, `lookup` and `hadith` tabs must already exist, since they serve as receivers
  // here.
  on(mnClearHistory, quran, &QuranTab::ClearHistory);
  on(mnShowMap, quran, &QuranTab::ShowMap);
  on(mnPrint, quran, &QuranTab::PrintVerse);
  on(mnCopy, quran, &QuranTab::CopyVerse);
  on(mnPrintPage, this, &frmQuran::PrintShown);
  // Previous and Next pass -1 and +1 to `StepShown`. The tab's own buttons below are wired to the
  // same calls, so the menu, the shortcut and the button all move the same way.
  on(mnPrevious, this, [this] { StepShown(-1); });
  on(mnNext, this, [this] { StepShown(1); });
  connect(quran->Command3, &QPushButton::clicked, this, [this] { StepShown(-1); });
  connect(quran->Command4, &QPushButton::clicked, this, [this] { StepShown(1); });
  // The tab's copy and print buttons go to the window-level handlers, not to `QuranTab::CopyVerse`
  // or `QuranTab::PrintVerse`.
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
  // One search window serves both items; `true` selects merge search.
  on(mnSearchHadith, this, [this] { OpenHadithSearch(false); });
  on(mnMergeSearch, this, [this] { OpenHadithSearch(true); });
  on(mnFavorite, this, &frmQuran::OpenFavorites);
  // Bookmark passes `true` and the pop-up's Mark as My Favorite passes `false` to the same
  // handler.
  on(mnBookmark, this, [this] { OpenBookmark(true); });
  on(mnMarkThis, this, [this] { OpenBookmark(false); });
  on(mngMark, this, &frmQuran::MarkBySystem);
  on(mnNotes, this, &frmQuran::OpenVerseNotes);
  on(mnGroup, this, &frmQuran::OpenGroups);
  // The pop-up's Assign to Folder shares the handler of the Al-Quran menu's Add to My Folder.
  on(mnAddGroup, this, &frmQuran::OpenGroups);
  // The pop-up's Flag for Linkage calls `FloatVerse`, while the Tools menu item of the same
  // caption calls `FlagForLinkage`.
  on(mnFLink, this, &frmQuran::FloatVerse);
  on(mnFlagLinkage, this, &frmQuran::FlagForLinkage);
  on(mnBackup, this, &frmQuran::BackupData);
  on(mnShowHistory, this, &frmQuran::ShowHistory);
  on(mnExtractLookup, this, &frmQuran::ExtractLookup);
  // Keeps the menu item's enabled state in step with the lookup page's `Command10` button.
  FollowEnabled(mnExtractLookup, lookup->Command10);
  on(mnMyList, this, &frmQuran::OpenMyList);
  on(mnSearchKalimah, this, &frmQuran::SearchKalimah);
  on(mnGotoMark, this, &frmQuran::GotoSystemMark);
  on(mnInitialSetting, this, &frmQuran::OpenInitialSetting);
  // `toggled` fires on every change of the check mark, including a `setChecked` from code, not
  // only on a click.
  connect(mnNightReading, &QAction::toggled, this, &frmQuran::NightReadingToggled);
  on(mnRestore, this, &frmQuran::RestoreData);
  on(mnImportSufran, this, &frmQuran::ImportSufran);
  on(mnRecompile, this, &frmQuran::RecompileData);
  // Each toolbar look passes its `ToolbarButtons` value to one handler.
  on(mnToolbarIcons, this, [this] { ChooseToolbarButtons(ToolbarButtons::kIcons); });
  on(mnToolbarText, this, [this] { ChooseToolbarButtons(ToolbarButtons::kText); });
  on(mnToolbarBoth, this, [this] { ChooseToolbarButtons(ToolbarButtons::kBoth); });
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
    // Qt flips a checkable action's check mark before emitting `triggered`. Flipping it back here
    // restores the state from before the click, leaving `MujamArab` as the only place that changes
    // it. For example, an unchecked item clicked becomes checked, is reset to unchecked, and then
    // `MujamArab` decides.
    mnmujamArab->setChecked(!mnmujamArab->isChecked());
    MujamArab();
  });
  on(mnhelp, this, &frmQuran::OpenHelp);
  on(mnWeb, this, &frmQuran::OpenWebsite);
  on(mnSavedLookup, this, &frmQuran::OpenSavedLookups);
  on(mnFilterSurah, this, &frmQuran::OpenLookupFilter);
  on(mnLookupWiz, this, &frmQuran::OpenLookupEditor);
  // Makiyyah passes "1" and Madaniyyah passes "2" to the same lookup filter.
  on(mnFilterMak, lookup, [this] { lookup->FilterSurahType("1"); });
  on(mnFilterMad, lookup, [this] { lookup->FilterSurahType("2"); });
  // Hadith print and copy are handled by the hadith tab itself.
  on(mnPrintHadith, hadith, &HadithTab::PrintHadith);
  on(mnCopyHadith, hadith, &HadithTab::CopyHadith);

  QWidget* surahTree = quran->TreeView1;
  // The tree only emits `customContextMenuRequested` under `Qt::CustomContextMenu`, which is set
  // here.
  surahTree->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(surahTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // For a scroll area such as the tree, the requested position is in viewport coordinates, so it
    // is mapped from the viewport and not from the tree.
    mnSurahTreePopup->popup(quran->TreeView1->viewport()->mapToGlobal(at));
  });
  // The verse view's position is mapped from the widget itself.
  connect(quran->WebBrowser1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { mnVersePopup->popup(quran->WebBrowser1->mapToGlobal(at)); });
  // Only a hadith, not a kitab or bab heading, has the hadith menu.
  connect(hadith->wowCHadith, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // When no hadith is showing, a right-click shows no menu at all.
    if (hadith->HadithOnShow()) mnPOPH->popup(hadith->wowCHadith->mapToGlobal(at));
  });
  // Tab switches are routed to `TabChanged`.
  connect(SSTab1, &TabFrame::currentChanged, this, &frmQuran::TabChanged);
}

}  // namespace qalamora
