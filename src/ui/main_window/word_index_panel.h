#pragma once
// The word index panel of the main window (Kalimora): the letter groups, the
// word list of a group and the verse list of a word. It lies over the verse
// frame while the reader has it switched on.
#include <QObject>
#include <functional>
#include <string>

#include "storage/program_folder.h"
#include "ui/widgets/latest_request.h"
#include "ui/widgets/view_factory.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;

namespace qalamora {

class HtmlView;
class Prompter;
struct QuranSession;

class WordIndexPanel : public QObject {
  Q_OBJECT

 public:
  // The panel goes on `client`; the progress display is the main window's.
  WordIndexPanel(const ProgramFolder& folder, Prompter& prompter, const HtmlViewFactory& views,
                 QWidget* client, QuranSession& session, QProgressBar* progressBar,
                 QLabel* progressLabel);

  // Called with a verse reference when a link of the verse list is clicked.
  std::function<void(const std::string& reference)> OpenVerse;

  // MujamLetter: fills the group list and selects its first entry.
  void MujamLetter();
  void CreateWordList(const std::string& group);
  // A word link: remembers the argument as the current word entry.
  void CreateVerseList(const std::string& wordArgument);
  // "Add into My Mu'jam List": saves the current word entry.
  void SaveCurrentWord();
  // "Manage my Mujam List": the saved words, one of which can be opened.
  void ManageSavedWords();
  const std::string& currentWordEntry() const { return currentWordEntry_; }

  QGroupBox* Frame8;
  QGroupBox* Frame5;  // caption: the number of words listed
  QComboBox* Combo2;  // letter groups
  QWidget* WOW2Ctl1;  // word list
  QWidget* WOW2Ctl2;  // verse list
  QMenu* MenuMujam;
  QAction *mnMujamAdd, *mnMujamManage;

 private:
  void BuildMenu();
  void ConnectCommands();
  void ShowProgress(bool on);

  ProgramFolder folder_;
  Prompter& prompter_;
  QuranSession& session_;
  QProgressBar* progressBar_;
  QLabel* progressLabel_;
  HtmlView* wordListView_ = nullptr;
  HtmlView* verseListView_ = nullptr;
  LatestRequest listings_;  // a group chosen while one is listed waits for it
  std::string currentWordEntry_;
};

}  // namespace qalamora
