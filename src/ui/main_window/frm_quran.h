#pragma once
// The main window: the frame with its tab control, the menus, the toolbar and
// the progress display. Each tab's content is a part of its own.
#include <QMainWindow>
#include <functional>
#include <string>

#include "search/hadith_match.h"
#include "storage/program_folder.h"
#include "toolbar_buttons.h"
#include "ui/layout/anchor_object_list.h"
#include "ui/main_window/hadith_host.h"
#include "ui/main_window/verse_host.h"
#include "ui/widgets/view_factory.h"

class QAction;
class QDialog;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;

namespace qalamora {

class HadithTab;
class frmMushaf;
class LookupTab;
class Prompter;
class QuranTab;
class TabFrame;
class WordIndexPanel;

class frmQuran : public QMainWindow, public VerseHost, public HadithHost {
  Q_OBJECT

 public:
  frmQuran(const ProgramFolder& folder, Prompter& prompter, HtmlViewFactory views,
           QWidget* parent = nullptr);

  // The start-up steps, in order; the window shows the saved verse afterwards.
  void Start();

  // VerseHost
  std::string GetKey() const override;
  bool QuickRecall(const std::string& reference) override;
  void ShowQuranTab() override;

  // HadithHost
  void RecallHadith(const std::string& reference, bool colonForm) override;
  void ReloadHadithTrees() override;

  // Commands of the menus and the toolbar.
  void JuzDirectory();
  void SurahDirectory();
  void OpenGoto();
  void OpenTranslation();
  void OpenTextSettings();
  void OpenAbout();
  void OpenSingle();
  // The Mushaf window on the reader's last page; with `command` (View Page..., Select Surah or
  // Select Verse) run first. Without the Mushaf data the reader is told so.
  void ViewMushaf();
  void OpenMushaf(void (frmMushaf::*command)());
  // The Mushaf window on the page of the current verse, the verse marked.
  void LocateInMushaf();
  // The single-verse window showing `key` in `text` (main verse view links).
  void OpenSingleVerse(const std::string& key, const std::string& text);
  // The detailed verse window: a word-index verse, or a search hit.
  void viewVerseX(const std::string& reference);
  void viewVerseY(const std::string& key, const std::string& text, const std::string& word);
  void ShowProgress(bool on);
  // "Index of Al-Quran (Kalimora)": shows the word index panel, or hides it.
  void MujamArab();
  // "Open Hadith...": asks, then makes the Hadith tab available and builds the book tree.
  void OpenHadith();
  void OpenHadithGoto();
  void OpenSufranOptions();
  void OpenHadithTextSettings();
  void OpenTracking();
  // The search windows.
  void OpenKeyboardSearch();
  void OpenTranslationSearch();
  void OpenSavedResults();
  void OpenHadithSearch(bool merged);
  // Study records of the current verse or hadith.
  void OpenBookmark(bool withVerseCaption);  // mnBookmark, mnMarkThis
  void OpenHadithTag();
  void MarkBySystem();
  void OpenFavorites();
  // The user folder window at a tag of a verse or hadith (`item`), as a tag at
  // the verse page's end opens it.
  void OpenTag(const std::string& item, const std::string& tagKey);
  void FloatVerse();
  // Records a float of the current verse and tells the reader; true when saved.
  bool FloatSave(const std::string& topic, const std::string& desc);
  void OpenVerseNotes();
  void OpenHadithNotes();
  void OpenGroups();
  // "Properties": what is known of the current verse, or hadith, and the
  // reader's records on it.
  void ShowVerseProperties();
  void ShowHadithProperties();
  // "Edit Current Content": the reader's correction of the hadith on show.
  void EditHadithContent();
  // The hadith display window, as the folder window opens a hadith tag and
  // the hadith searches a hit: named in its caption, with what the search
  // matched highlighted. The reading counts. True when the reader asked to
  // read on in the reader.
  bool ShowHadithDetail(const std::string& hadithKey, const HadithMatch& match = {});
  // Opens the hadith in the hadith reader with its trees, opening the module
  // first (the reader is asked); false when it could not be placed there.
  bool ReadHadith(const std::string& hadithKey);
  // The commands below the verse frame and their keys act on what the frame
  // shows: the hadith page when it stands there, else the verse.
  void PrintShown();
  void CopyShown();
  void StepShown(int step);
  void OpenHelp();
  // "Website...": the maker's home page in the system's browser.
  void OpenWebsite();
  // The lookup windows: saved lookups, the surah filter, the lookup editor.
  void OpenSavedLookups();
  void OpenLookupFilter();
  void OpenLookupEditor();
  // Verse links: flag the current verse, link it to the flagged one, or link
  // it to a verse the reader names.
  void FlagForLinkage();
  void LinkToFlagged();
  void LinkWith();
  // "Backup Data": every record to a file the reader picks; "Restore Data...":
  // a backup merged back, with its report.
  void BackupData();
  void RestoreData();
  // "Show History": the history tab to the front, its list focused.
  void ShowHistory();
  // "Extract Lookup": the lookup page's extract button, enabled as it is.
  void ExtractLookup();
  // "My List": the saved word list; a chosen word's verses in the word index.
  void OpenMyList();
  // "Search Kalimah in Al-Quran": the words of the index that hold a typed word.
  void SearchKalimah();
  // "Night Reading": dark pages and windows, kept as a setting.
  void NightReadingToggled(bool on);
  // "Go to Software Mark": the verse the system mark holds.
  void GotoSystemMark();
  // "Initial Setting...": texts, page looks, start-up verse and night reading.
  void OpenInitialSetting();
  // "Import New Sufran...": a hadith book from a CSV file; the book tree shows it at once.
  void ImportSufran();
  // "Recompile Data": the word index and the books' paging files rebuilt, after a question.
  void RecompileData();
  // "Toolbar Buttons": icons only, text only or both, kept as a setting.
  void ChooseToolbarButtons(ToolbarButtons look);

  // Controls, named as the program names them.
  QGroupBox* Frame1;
  TabFrame* SSTab1;
  QuranTab* quran;        // the Quran tab, the history and the verse frame
  HadithTab* hadith;      // the Hadith tab, and the bab tree and hadith page in the verse frame
  LookupTab* lookup;      // the Lookup tab: the lookup box and the result tree
  WordIndexPanel* mujam;  // the word index, over the verse frame
  QProgressBar* ProgressBar1;
  QLabel* Label8;

  // Menu items; those whose windows come later are disabled. The toolbar's
  // buttons (BtnTranslation, ...) show some of them.
  QAction *mnFavorite, *mnSavedLookup, *mnSAvedResult, *mnSurahDir, *mnJuzDir, *mnClearHistory,
      *mnQuit;
  QAction *mnBookmark, *mngMark, *mnNotes, *mnGroup, *mnLocate, *mnLookupWiz, *mnFilterSurah,
      *mnFilterMak, *mnFilterMad;
  QAction *mnmujamArab, *mnSEarchAr, *mnSearchTrans, *mnTracking, *mnShowMap, *mnTranslation,
      *mnConfig;
  QAction *mnHadithGoto, *mnOpenHadith, *mnSunan, *mnHadithTExtFormat, *mnSearchHadith,
      *mnMergeSearch;
  QAction *mnhelp, *mnWeb, *mnWelcome, *mnViewMushaf;
  QAction *mnQuranMushaf, *mnMushafSurah, *mnMushafPage, *mnMushafVerse, *mnLocateMushaf;
  QAction *mnPrintPage, *mnPrevious, *mnNext;  // what the verse frame shows
  QAction *mnQuranSingle, *mnPrint, *mnCopy, *mnAddGroup, *mnMarkThis, *mnFLink, *mnLink;
  QAction *mnFlagLinkage, *mnLinkFlagged, *mnBackup, *mnRestore;
  QAction *mnImportSufran, *mnRecompile;
  QAction *mnShowHistory, *mnExtractLookup, *mnMyList, *mnSearchKalimah, *mnNightReading,
      *mnGotoMark, *mnInitialSetting, *mnProperties;
  QAction *mnToolbarIcons, *mnToolbarText, *mnToolbarBoth;
  // The hadith view's pop-up menu.
  QAction *mnPrintHadith, *mnCopyHadith, *mnHadithTag, *mnHadithNotes, *mnHadithFolder,
      *mnHadithProp, *mnHadithCont;
  QMenu* mnPOPH;
  QMenu* mnVersePopup;
  QAction* mnSurahNodes;  // the surah tree's pop-up menu: createQuranDir2
  QMenu* mnSurahTreePopup;
  QToolBar* Toolbar1;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void BuildToolbar();
  // The toolbar's buttons as `look` says, its menu item checked, and the
  // window never narrower than the toolbar.
  void ShowToolbarButtons(ToolbarButtons look);
  void BuildPopups();
  void ConnectCommands();
  void TabChanged(int tab);
  // "< Verse" and "Verse >" name what they move through.
  void NameStepButtons(bool hadithOnFront);
  // The window where the reader left it, and keeping it for the next start.
  void RestorePlacement();
  void PlaceFirstTime();
  void SavePlacement();
  // A window of hadith hits shows each in the viewer; when the reader asks to
  // read on, `readOn` names the hadith and the window closes.
  std::function<void(const std::string&, const HadithMatch&)> ReadOnFrom(QDialog& window,
                                                                         std::string& readOn);
  // The module opened from a link of the loading window closes that window first.
  void OpenHadithModule(QWidget* closing);
  // CrHadithTw under the loading window, which shows its progress.
  void BuildHadithTree();
  // Opens the Mushaf window on `page` with `marked` (an ordinal) marked, after `command`.
  void RunMushaf(int page, int marked, void (frmMushaf::*command)());
  // Asks for a link's caption and links the two verses; true when linked.
  bool LinkVerses(const std::string& from, const std::string& to);
  // The day's automatic backup of the records, as the window closes.
  void BackupAtExit();
  // The word index panel shown, with the verse list of a word argument.
  void ShowWordVerses(const std::string& wordArgument);
  // The user folder window, at a tag when `item` is not empty; the verse page
  // shows what changed there afterwards.
  void RunFolderWindow(const std::string& item, const std::string& tagKey);

  ProgramFolder folder_;
  Prompter& prompter_;
  HtmlViewFactory views_;
  AnchorObjectList anchors_;
  double dpi_ = 96;
};

}  // namespace qalamora
