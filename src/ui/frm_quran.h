#pragma once
// The main window: the verse navigators, the verse view, the history, and the
// commands of the menus and the toolbar.
#include <QMainWindow>
#include <string>

#include "quran/quran_session.h"
#include "storage/program_folder.h"
#include "ui/anchor_object_list.h"
#include "ui/verse_host.h"
#include "ui/view_factory.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolBar;
class QTreeWidgetItem;

namespace qalamora {

class Prompter;
class TabFrame;
class VerseBox;
class VerseTree;

class frmQuran : public QMainWindow, public VerseHost {
  Q_OBJECT

 public:
  frmQuran(const ProgramFolder& folder, Prompter& prompter, HtmlViewFactory views,
           QWidget* parent = nullptr);

  // The start-up steps, in order; the window shows the saved verse afterwards.
  void Start();

  // VerseHost
  std::string GetKey() const override { return session_.currentKey; }
  bool QuickRecall(const std::string& reference) override;
  void ShowQuranTab() override;

  const QuranSession& session() const { return session_; }
  HtmlView* verseView() const { return verseView_; }

  // Commands.
  void Go();
  void AskQuickRecall();
  void PreviousVerse();
  void NextVerse();
  void PreviousSurah();
  void NextSurah();
  void TreeNodeClicked(VerseTree* tree, QTreeWidgetItem* item);
  void HistoryDoubleClicked(QListWidgetItem* item);
  void ClearHistory();
  // Asks, then builds the surah tree afresh.
  void createQuranDir2();
  void JuzDirectory();
  void SurahDirectory();
  void ShowMap();
  void CopyVerse();
  void PrintVerse();
  void OpenGoto();
  void OpenTranslation();
  void OpenTextSettings();
  void OpenAbout();
  void OpenSingle();
  void ViewMushaf();
  // The single-verse window showing `key` in `text` (main verse view links).
  void OpenSingleVerse(const std::string& key, const std::string& text);
  // The detailed verse window: a word-index verse, or a search hit.
  void viewVerseX(const std::string& reference);
  void viewVerseY(const std::string& key, const std::string& text, const std::string& word);
  void ShowProgress(bool on);

  // Controls, named as the program names them.
  QGroupBox* Frame1;
  TabFrame* SSTab1;
  VerseTree* TreeView1;  // surah tree
  VerseTree* TreeView5;  // juz tree
  QLabel* Label5;        // "Verse Pointer": the quick recall box
  QLabel* Label2;
  QComboBox* Combo1;  // surah list
  QLabel* Label3;
  VerseBox* Text1;        // verse box
  QPushButton* Command1;  // Go
  QListWidget* List2;     // history
  QGroupBox* Frame2;      // verse frame
  QWidget* WebBrowser1;   // main verse view
  QLabel* Label1;         // navigation label
  QPushButton* Command2;  // previous surah
  QPushButton* Command3;  // previous verse
  QPushButton* Command4;  // next verse
  QPushButton* Command5;  // next surah
  QPushButton* Command6;  // copy
  QPushButton* Command7;  // print
  QProgressBar* ProgressBar1;
  QLabel* Label8;

  // Menu items and toolbar buttons; those whose windows come later are disabled.
  QAction *mnFavorite, *mnSavedLookup, *mnSAvedResult, *mnSurahDir, *mnJuzDir, *mnClearHistory,
      *mnQuit;
  QAction *mnBookmark, *mngMark, *mnNotes, *mnGroup, *mnLocate, *mnLookupWiz, *mnFilterSurah,
      *mnFilterMak, *mnFilterMad;
  QAction *mnmujamArab, *mnSEarchAr, *mnSearchTrans, *mnTracking, *mnShowMap, *mnTranslation,
      *mnConfig;
  QAction *mnHadithGoto, *mnOpenHadith, *mnSunan, *mnHadithTExtFormat, *mnSearchHadith,
      *mnMergeSearch;
  QAction *mnhelp, *mnWeb, *mnWelcome, *mnViewMushaf;
  QAction *mnQuranSingle, *mnPrint, *mnCopy, *mnAddGroup, *mnMarkThis, *mnFLink, *mnLink;
  QAction *BtnTranslation, *BtnMujam, *BtnStatistic, *BtnLookup, *BtnAbout, *BtnDocs,
      *BtnSearchQuran, *BtnMyFavo, *BtnSearchHadith, *BtnTbSearchMerge, *BtnQuranTextFormat,
      *BtnHadithTextFormat, *BtnGotoQuranVerse, *BtnGotoHadith, *BtnSearchResult, *BtnLookupQuery;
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
  void BuildVersePopup();
  void ConnectCommands();

  // The step every move to a verse ends in.
  void ShowVerseStep(const std::string& key);
  bool SelectInTrees(const std::string& key);
  void ControlVerseButton();
  VerseTree* ActiveTree() const;
  void VerseLinkClicked(const std::string& url);
  void TabChanged(int tab);

  ProgramFolder folder_;
  Prompter& prompter_;
  HtmlViewFactory views_;
  HtmlView* verseView_ = nullptr;
  QuranSession session_;
  AnchorObjectList anchors_;
  double dpi_ = 96;
};

}  // namespace qalamora
