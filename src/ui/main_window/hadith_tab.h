#pragma once
// The Hadith part of the main window: the book tree on the Hadith tab, and
// in the verse frame the bab tree and the hadith page view, which take the
// verse view's place while the tab is current. It holds the hadith session.
#include <QObject>
#include <functional>
#include <string>

#include "hadith/hadith_index_writers.h"
#include "hadith/hadith_session.h"
#include "search/hadith_match.h"
#include "storage/program_folder.h"
#include "ui/widgets/latest_request.h"
#include "ui/widgets/view_factory.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QTreeWidgetItem;

namespace qalamora {

class HadithNodeTree;
class HtmlView;
class Prompter;
class TabFrame;
struct Notice;

// The main window's controls the hadith reader shares with the Quran reader.
struct SharedControls {
  QGroupBox* pathFrame;  // Frame2: the verse frame, whose caption names the path
  QWidget* verseView;    // WebBrowser1, hidden while a hadith page is on show
  QListWidget* history;  // List2
  QProgressBar* progressBar;
  QLabel* progressLabel;
};

class HadithTab : public QObject {
  Q_OBJECT

 public:
  // The book tree goes on tab `hadithTab` of `tabs`; the bab tree and the page
  // view into the verse frame.
  HadithTab(const ProgramFolder& folder, Prompter& prompter, const HtmlViewFactory& views,
            TabFrame* tabs, int hadithTab, const SharedControls& shared);

  // Called before a kitab is opened.
  std::function<void()> KitabOpening;
  // Called when the bab tree and the page take the verse view's place (true)
  // or give it back (false).
  std::function<void(bool onFront)> PageOnFrontChanged;

  const HadithSession& session() const { return session_; }
  HadithSession& session() { return session_; }
  HtmlView* hadithView() const { return hadithView_; }

  // CrHadithTw: clears both trees and builds the book tree, reporting progress.
  void CrHadithTw(const HadithProgress& progress);
  void BookNodeClicked(QTreeWidgetItem* item);
  void BabNodeClicked(QTreeWidgetItem* item);
  // The reader renamed a kitab in the book tree (F2): its title is saved.
  void KitabTitleEdited(QTreeWidgetItem* item);
  void GetBabinKitab(const std::string& kitabKey);
  void CreateHadithPage(const std::string& hadithKey);
  // The page on show built again (after a correction): no history, no reading.
  void ShowPageAgain();
  // RecallHadith: the hadith a reference names, in the hadith viewer window.
  // True when the reader asked there to read on in the reader.
  bool RecallHadith(const std::string& reference, bool colonForm);
  // The hadith viewer for a hadith key under `caption`: the reading counts.
  // True when the reader asked to read on in the reader.
  // A search hit comes with what the search matched, to highlight.
  bool ShowInViewer(const std::string& hadithKey, const QString& caption,
                    const HadithMatch& match = {});
  // Opens the hadith's kitab, selects it in the bab tree and shows its page,
  // as the reader's clicks would. False when the book tree has no node for it.
  bool OpenInReader(const std::string& hadithKey);
  // The hadith `step` places before (negative) or after the one on show, in
  // the bab tree's order; nothing past either end.
  void StepHadith(int step);
  void PrintHadith();
  void CopyHadith();
  // True while the page on show is a hadith: the hadith menu acts on it.
  bool HadithOnShow() const { return hadithOnShow_; }
  // True while the bab tree and the page stand in the verse view's place.
  bool PageOnFront() const { return pageOnFront_; }
  // The tab came to the front (true) or the Quran tab did (false): the bab
  // tree and the page take or give back the verse view's place.
  void ShowOnFront(bool front);

  HadithNodeTree* TreeView3;  // book tree
  HadithNodeTree* TreeView4;  // bab tree
  QWidget* wowCHadith;        // hadith page view

 private:
  void ConnectCommands();
  // Opening a kitab: the page and path name it, and the bab tree fills.
  void OpenKitab(const std::string& key, const QString& path, const std::string& title);
  void ShowBabNode(QTreeWidgetItem* item);
  void AllowKitabTitleEdits();
  void ShowNotices(const std::vector<Notice>& notices);
  void ShowPageControls(bool shown);
  // SetSoftwareCaption(1): the window caption and the path caption.
  void SetSoftwareCaption();
  void SetWindowCaption();
  QString PathCaption() const;

  ProgramFolder folder_;
  Prompter& prompter_;
  HtmlViewFactory views_;
  SharedControls shared_;
  HtmlView* hadithView_ = nullptr;
  HadithSession session_;
  LatestRequest treeClicks_;  // clicks and keys in either tree, one build at a time
  bool kitabOpened_ = false;  // the page view has shown something in this run
  bool hadithOnShow_ = false;
  bool pageOnFront_ = false;
};

}  // namespace qalamora
