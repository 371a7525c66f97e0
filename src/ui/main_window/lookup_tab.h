#pragma once
// The Lookup part of the main window: the lookup box with its execute button,
// the result tree and the save and extract buttons of the current result. It
// holds the current lookup, the text of the last run.
#include <QObject>
#include <functional>
#include <string>

#include "storage/program_folder.h"
#include "ui/widgets/view_factory.h"

class QLineEdit;
class QPushButton;
class QTreeWidgetItem;

namespace qalamora {

class Prompter;
class TabFrame;
class VerseTree;
struct LookupResult;

class LookupTab : public QObject {
  Q_OBJECT

 public:
  // The controls go on tab `lookupTab` of `tabs`.
  LookupTab(const ProgramFolder& folder, Prompter& prompter, const HtmlViewFactory& views,
            TabFrame* tabs, int lookupTab);

  // A verse node clicked: shows the verse of that key.
  std::function<void(const std::string& key)> OpenVerse;
  // A hadith node clicked: opens the hadith of that key ("*book_number").
  std::function<void(const std::string& key)> OpenHadith;
  // Every run of the execute button adds its entry to the history list.
  std::function<void(const std::string& entry)> AddHistory;

  // Command8: the execute button. True when a lookup ran.
  bool Execute();
  // Running a lookup text: into the box, the execute button, then the lookup tab.
  void RunLookup(const std::string& text);
  void RunLookup(const QString& typed);
  void NodeClicked(QTreeWidgetItem* item);
  // Command9: saves the current lookup under a name the reader gives.
  void SaveLookup();
  // Command10: the result's verses and hadith to tick, into one printable page.
  void Extract();
  // mnFilterMak ("1") and mnFilterMad ("2").
  void FilterSurahType(const std::string& type);
  // The surah filter dialog's run: as the execute button, but leaves neither
  // button usable. True when it ran.
  bool RunFiltered(const std::string& text);

  const std::string& CurrentLookup() const { return currentLookup_; }

  QLineEdit* txtLookup;
  QPushButton* Command8;   // execute
  VerseTree* TreeView2;    // result tree
  QPushButton* Command9;   // save the lookup
  QPushButton* Command10;  // extract

 private:
  void BuildControls(int lookupTab);
  void ConnectCommands();
  void ShowResult(LookupResult result);
  // "#**amend$<name>": asks, then opens the named INI file in the repair window.
  void ExpertRepair(const std::string& boxText);

  ProgramFolder folder_;
  Prompter& prompter_;
  HtmlViewFactory views_;
  TabFrame* tabs_;
  int lookupTab_;
  std::string currentLookup_;
};

}  // namespace qalamora
