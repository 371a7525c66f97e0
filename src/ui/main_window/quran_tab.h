#pragma once
// The Quran part of the main window: the surah and juz navigators, the surah
// list and verse box, the history, and the verse frame with its view and
// buttons. It holds the reading session and every move to a verse.
#include <QObject>
#include <functional>
#include <string>

#include "quran/quran_session.h"
#include "storage/program_folder.h"
#include "ui/widgets/view_factory.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidgetItem;
class QWidget;

namespace qalamora {

class FittedLabel;
class HtmlView;
class Prompter;
class TabFrame;
class VerseBox;
class VerseTree;

class QuranTab : public QObject {
  Q_OBJECT

 public:
  // The navigators go on tab `quranTab` of `tabs`, the history on `historyTab`;
  // the verse frame and its buttons on `client`.
  QuranTab(const ProgramFolder& folder, Prompter& prompter, const HtmlViewFactory& views,
           QWidget* client, TabFrame* tabs, int quranTab, int historyTab);

  // Called with a verse key and text when a link of the verse view names a verse.
  std::function<void(const std::string& key, const std::string& text)> OpenSingleVerse;
  // Called with a hadith entry of the history ("*book:number").
  std::function<void(const std::string& entry)> RecallHadith;
  // Called with the verse key and tag key of a tag at the verse page's end.
  std::function<void(const std::string& verseKey, const std::string& tagKey)> OpenTag;
  // Called after every verse shown in the verse view.
  std::function<void()> VerseShown;
  // Called with the lookup text of a history entry the reader chose to run again.
  std::function<void(const std::string& query)> RunLookup;

  // Start-up: the navigators, then the remembered session and its verse.
  void FillNavigators();
  void ShowRememberedVerse();
  void FillSurahList();
  // Arrow keys move through the verses from the start.
  void FocusNavigator();

  const QuranSession& session() const { return session_; }
  QuranSession& session() { return session_; }
  HtmlView* verseView() const { return verseView_; }

  bool QuickRecall(const std::string& reference);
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
  // Shows the juz tree (true) or the surah tree in the navigator.
  void ShowJuzTree(bool juz);
  void ShowMap();
  void CopyVerse();
  void PrintVerse();
  // The verse caption, as the Quran tab shows it when it comes to the front.
  void ShowCaption();
  // The step every move to a verse ends in.
  void ShowVerseStep(const std::string& key);
  // Enables the previous / next verse buttons to fit the position.
  void ControlVerseButton();
  // The current verse's page built again (after its records changed), with
  // no new history entry and no reading counted.
  void RefreshVersePage();

  QLabel* Label5;        // "Verse Pointer": the quick recall box
  VerseTree* TreeView1;  // surah tree
  VerseTree* TreeView5;  // juz tree
  QLabel* Label2;
  QComboBox* Combo1;  // surah list
  QLabel* Label3;
  VerseBox* Text1;        // verse box
  QPushButton* Command1;  // Go
  QListWidget* List2;     // history
  QGroupBox* Frame2;      // verse frame
  QWidget* WebBrowser1;   // main verse view
  FittedLabel* Label1;    // navigation label: the whole path, whatever the width
  QPushButton* Command2;  // previous surah
  QPushButton* Command3;  // previous verse
  QPushButton* Command4;  // next verse
  QPushButton* Command5;  // next surah
  QPushButton* Command6;  // copy
  QPushButton* Command7;  // print

 private:
  void BuildControls(const HtmlViewFactory& views, QWidget* client, int quranTab, int historyTab);
  void ConnectCommands();
  // Names the current verse's path in the navigator in use.
  void ShowNavigationPath();
  bool SelectInTrees(const std::string& key);
  VerseTree* ActiveTree() const;
  void VerseLinkClicked(const std::string& url);
  void SetWindowCaption(const std::string& caption);

  ProgramFolder folder_;
  Prompter& prompter_;
  TabFrame* tabs_;
  HtmlView* verseView_ = nullptr;
  QuranSession session_;
};

}  // namespace qalamora
