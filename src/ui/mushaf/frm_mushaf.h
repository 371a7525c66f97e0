#pragma once
// The Mushaf window: the Quran as its 604 printed pages, one page or two
// facing pages, in the Uthmani text. Verses on the page name themselves on
// hovering, are marked by a click and open in the verse view on a double-click.
#include <QDialog>
#include <string>

#include "mushaf/mushaf_layout.h"
#include "storage/program_folder.h"
#include "ui/widgets/view_factory.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;

namespace qalamora {

class Prompter;
class VerseHost;

class frmMushaf : public QDialog {
  Q_OBJECT

 public:
  frmMushaf(const ProgramFolder& folder, Prompter& prompter, VerseHost& host,
            const HtmlViewFactory& views, MushafLayout layout, QWidget* parent = nullptr);

  // Shows `page` (1..604) with the verse `marked` (an ordinal, -1 for none) marked.
  void ShowPage(int page, int marked = -1);
  // The commands of the window's menus.
  void NextPage();
  void PreviousPage();
  void ViewPage();
  void SelectSurah();
  void SelectVerse();
  void ZoomBy(int steps);
  void ZoomFit();
  void MarkNextVerse(int direction);
  void OpenMarkedVerse();
  void CopyMarkedVerse();

  int page() const { return page_; }
  int marked() const { return marked_; }
  int zoom() const { return zoom_; }
  bool facingPages() const { return facing_; }
  HtmlView* view() const { return view_; }

  // Commands of the main window that the verse pop-up menu offers for the
  // marked verse (tag, note, folder, print); the verse is shown first.
  void AddVerseCommands(std::initializer_list<QAction*> commands);

  QMenuBar* mnMushafBar;
  QWidget* wowMushaf;  // the page view
  QLabel* lblPage;     // page, juz and the marked verse
  QMenu* mnMushafPopup;
  QAction *mnNextPage, *mnPreviousPage, *mnFirstPage, *mnLastPage, *mnViewPage, *mnSelectSurah,
      *mnSelectVerse, *mnNextVerse, *mnPreviousVerse, *mnOpenVerse, *mnVerseMenu, *mnCopyVerse,
      *mnZoomIn, *mnZoomOut, *mnZoomFit, *mnCloseMushaf;
  QTimer* tmrRead;  // a page the reader stays on counts as read

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void Refresh();
  // Page, juz and, while its page is in front, the marked verse.
  void ShowCaption();
  void OnLink(const std::string& url);
  void PopupVerseMenu(const QPoint& at);
  void RecordRead();
  // Shows the marked verse in the main window, so its commands act on it.
  bool RecallMarked();
  std::string MarkedKey() const;

  const ProgramFolder& folder_;
  Prompter& prompter_;
  VerseHost& host_;
  MushafLayout layout_;
  HtmlView* view_;
  int page_ = 1, marked_ = -1, zoom_ = 100;
  bool facing_ = false;
};

}  // namespace qalamora
