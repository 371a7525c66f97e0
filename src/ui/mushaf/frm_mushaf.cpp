/*
 * Runs the Mushaf dialog, which shows one page or a facing spread of two in an HTML view, with a
 * page label, a menu bar of page, verse and zoom commands, and a verse popup. Its state is page_,
 * marked_ (the ordinal of the marked verse, negative for none), zoom_ (a percentage) and facing_.
 * Page changes go through ShowPage and Refresh, which rebuild the page, redo the caption and
 * restart the reading timer. Links containing '?' come back through OnLink to mark, open, turn or
 * zoom, and opening hands the verse to the VerseHost as "verse:surah". An event filter dispatches
 * the shortcuts, and the page number is saved on close.
 */
#include "ui/mushaf/frm_mushaf.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

#include "mushaf/mushaf_files.h"
#include "mushaf/mushaf_input.h"
#include "mushaf/mushaf_page.h"
#include "quran/surah_table.h"
#include "quran/verse_ordinal.h"
#include "reading/reading_records.h"
#include "show_temp_page.h"
#include "storage/settings_table.h"
#include "text/before_after.h"
#include "text/number_rules.h"
#include "text/windows1256.h"
#include "ui/main_window/verse_host.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/prompter.h"

namespace qalamora {
namespace {

// The steps must stay in ascending order, because ZoomBy searches them with lower_bound.
constexpr std::array kZoomSteps{50, 60, 70, 80, 90, 100, 115, 130, 150, 175, 200, 250, 300};
// How long a page stays in front before its verses count as read.
constexpr int kReadingDwellMs = 3000;

// Builds a "surah_verse" key, e.g. surah 2 verse 255 gives "2_255".
std::string KeyOf(int ordinal) {
  const SurahVerse v = VerseAtOrdinal(ordinal);
  return std::to_string(v.surah) + "_" + std::to_string(v.verse);
}

int OrdinalOfKey(const std::string& key) {
  // A half that is not a number becomes -1. Callers treat a negative ordinal as no verse.
  return VerseOrdinal(WholeNumber(GetBefore(key, "_")).value_or(-1),
                      WholeNumber(GetAfter(key, "_")).value_or(-1));
}

}  // namespace

frmMushaf::frmMushaf(const ProgramFolder& folder, Prompter& prompter, VerseHost& host,
                     const HtmlViewFactory& views, MushafLayout layout, QWidget* parent)
    : QDialog(parent),
      folder_(folder),
      prompter_(prompter),
      host_(host),
      layout_(std::move(layout)) {
  setObjectName(QStringLiteral("frmMushaf"));
  setWindowTitle(QStringLiteral("Al-Quran Mushaf"));
  const ViewParts parts = views(this);
  wowMushaf = parts.widget;
  wowMushaf->setObjectName(QStringLiteral("wowMushaf"));
  view_ = parts.view;
  view_->BeforeNavigate = [this](const std::string& url, bool& cancel) {
    if (url.find('?') == std::string::npos) return;
    cancel = true;
    OnLink(url);
  };
  lblPage = new QLabel(this);
  lblPage->setObjectName(QStringLiteral("lblPage"));
  tmrRead = new QTimer(this);
  tmrRead->setObjectName(QStringLiteral("tmrRead"));
  // Single shot, restarted by every Refresh: a page counts as read only after it stays 3 s without
  // a page change, and any earlier change starts the count again.
  tmrRead->setSingleShot(true);
  tmrRead->setInterval(kReadingDwellMs);
  connect(tmrRead, &QTimer::timeout, this, &frmMushaf::RecordRead);

  BuildMenus();
  auto* layoutBox = new QVBoxLayout(this);
  layoutBox->setContentsMargins(0, 0, 0, 4);
  layoutBox->setMenuBar(mnMushafBar);
  layoutBox->addWidget(wowMushaf, 1);
  layoutBox->addWidget(lblPage);

  wowMushaf->setContextMenuPolicy(Qt::CustomContextMenu);
  // The page reports the verse under the pointer as a link first; the menu
  // waits for that report.
  connect(wowMushaf, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QTimer::singleShot(0, this, [this, at] { PopupVerseMenu(wowMushaf->mapToGlobal(at)); });
  });
  wowMushaf->installEventFilter(this);
  // This covers only the children that exist now. Children added later get the filter through the
  // ChildAdded case in eventFilter.
  for (QWidget* child : wowMushaf->findChildren<QWidget*>()) child->installEventFilter(this);
  // Most of the screen's height, which a fitted page follows, and two pages' width.
  const QRect screen = this->screen()->availableGeometry();
  // For an available 1920x1080 screen this gives min(1728, 1350) = 1350 wide by 972 high.
  resize(std::min(screen.width() * 9 / 10, screen.height() * 5 / 4), screen.height() * 9 / 10);

  const int saved = WholeNumber(ReadSetting(folder_, Setting::kMushafPage)).value_or(-1);
  // The saved page is used only within 1..kMushafPageCount. Otherwise the setting's default is
  // used.
  page_ = saved >= 1 && saved <= kMushafPageCount
              ? saved
              : WholeNumber(DefaultOf(Setting::kMushafPage)).value_or(-1);
  wowMushaf->setFocus();
}

void frmMushaf::BuildMenus() {
  mnMushafBar = new QMenuBar(this);
  mnMushafBar->setObjectName(QStringLiteral("mnMushafBar"));
  const auto item = [this](QMenu* menu, QAction*& action, const char* name, const QString& caption,
                           QList<QKeySequence> keys, auto command) {
    action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // The action is also added to the dialog, so its shortcut works anywhere in the window and
    // eventFilter can find it through actions().
    addAction(action);
    connect(action, &QAction::triggered, this, command);
  };
  QMenu* pages = mnMushafBar->addMenu(QStringLiteral("&Page"));
  // Left turns forward, as in a book read from right to left.
  item(pages, mnNextPage, "mnNextPage", QStringLiteral("Next Page"),
       {Qt::Key_Left, Qt::Key_PageDown}, &frmMushaf::NextPage);
  item(pages, mnPreviousPage, "mnPreviousPage", QStringLiteral("Previous Page"),
       {Qt::Key_Right, Qt::Key_PageUp}, &frmMushaf::PreviousPage);
  item(pages, mnFirstPage, "mnFirstPage", QStringLiteral("First Page"), {Qt::Key_Home},
       [this] { ShowPage(1); });
  item(pages, mnLastPage, "mnLastPage", QStringLiteral("Last Page"), {Qt::Key_End},
       [this] { ShowPage(kMushafPageCount); });
  pages->addSeparator();
  item(pages, mnViewPage, "mnViewPage", QStringLiteral("View Page..."),
       {QKeySequence(Qt::CTRL | Qt::Key_G)}, &frmMushaf::ViewPage);
  item(pages, mnSelectSurah, "mnSelectSurah", QStringLiteral("Select Surah"),
       {QKeySequence(Qt::CTRL | Qt::Key_U)}, &frmMushaf::SelectSurah);
  item(pages, mnSelectVerse, "mnSelectVerse", QStringLiteral("Select Verse"),
       {QKeySequence(Qt::CTRL | Qt::Key_L)}, &frmMushaf::SelectVerse);
  pages->addSeparator();
  item(pages, mnCloseMushaf, "mnCloseMushaf", QStringLiteral("&Close"), {}, &QDialog::accept);

  QMenu* verses = mnMushafBar->addMenu(QStringLiteral("&Verse"));
  item(verses, mnNextVerse, "mnNextVerse", QStringLiteral("Mark Next Verse"), {Qt::Key_Down},
       [this] { MarkNextVerse(1); });
  item(verses, mnPreviousVerse, "mnPreviousVerse", QStringLiteral("Mark Previous Verse"),
       {Qt::Key_Up}, [this] { MarkNextVerse(-1); });
  item(verses, mnOpenVerse, "mnOpenVerse", QStringLiteral("Open in Verse View"),
       {Qt::Key_Return, Qt::Key_Enter}, &frmMushaf::OpenMarkedVerse);
  item(verses, mnCopyVerse, "mnCopyVerse", QStringLiteral("&Copy"),
       {QKeySequence(QKeySequence::Copy)}, &frmMushaf::CopyMarkedVerse);
  item(verses, mnVerseMenu, "mnVerseMenu", QStringLiteral("Verse Menu"),
       {QKeySequence(Qt::SHIFT | Qt::Key_F10), Qt::Key_Menu},
       [this] { PopupVerseMenu(wowMushaf->mapToGlobal(wowMushaf->rect().center())); });

  QMenu* zoom = mnMushafBar->addMenu(QStringLiteral("&Zoom"));
  item(zoom, mnZoomIn, "mnZoomIn", QStringLiteral("Zoom In"),
       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
       [this] { ZoomBy(1); });
  item(zoom, mnZoomOut, "mnZoomOut", QStringLiteral("Zoom Out"),
       {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { ZoomBy(-1); });
  item(zoom, mnZoomFit, "mnZoomFit", QStringLiteral("Fit Page to Window"),
       {QKeySequence(Qt::CTRL | Qt::Key_0)}, &frmMushaf::ZoomFit);

  // The popup shares mnOpenVerse and mnCopyVerse themselves rather than copies of them.
  mnMushafPopup = new QMenu(this);
  mnMushafPopup->setObjectName(QStringLiteral("mnMushafPopup"));
  mnMushafPopup->addAction(mnOpenVerse);
  mnMushafPopup->addAction(mnCopyVerse);
}

void frmMushaf::AddVerseCommands(std::initializer_list<QAction*> commands) {
  mnMushafPopup->addSeparator();
  for (QAction* command : commands) {
    QAction* proxy = mnMushafPopup->addAction(command->text());
    proxy->setObjectName(command->objectName() + QStringLiteral("Mushaf"));
    connect(proxy, &QAction::triggered, this, [this, command] {
      // Each proxy first recalls the marked verse in the host, and the outside command fires only
      // when that recall succeeds.
      if (RecallMarked()) command->trigger();
    });
  }
}

void frmMushaf::ShowPage(int page, int marked) {
  // An out-of-range page is ignored, and the marked verse is left unchanged.
  if (page < 1 || page > kMushafPageCount) return;
  page_ = page;
  marked_ = marked;
  Refresh();
}

void frmMushaf::Refresh() {
  // The caption, the page turns, verse marking and RecordRead all derive the same spread from
  // page_ and facing_.
  const std::vector<int> pages = MushafSpread(page_, facing_);
  ShowTempPage(folder_, BuildMushafPage(folder_, layout_, {pages, marked_, zoom_}), kMushafPageFile,
               *view_);
  ShowCaption();
  tmrRead->start();
}

void frmMushaf::ShowCaption() {
  const std::vector<int> pages = MushafSpread(page_, facing_);
  QString text = pages.size() == 2 ? QStringLiteral("Pages %1-%2").arg(pages[0]).arg(pages[1])
                                   : QStringLiteral("Page %1").arg(pages[0]);
  // As each page's header names it; a spread over a juz's start names both.
  const int firstJuz = layout_.JuzOfPage(pages.front()), lastJuz = layout_.JuzOfPage(pages.back());
  text += QStringLiteral(" of %1 - Juz %2").arg(kMushafPageCount).arg(firstJuz);
  if (lastJuz != firstJuz) text += QStringLiteral("-%1").arg(lastJuz);
  // The verse is named only when the marked ordinal lies in [first verse of the first page, end of
  // the last page), with the end excluded.
  if (marked_ >= layout_.FirstOf(pages.front()) && marked_ < layout_.EndOf(pages.back()))
    text += QStringLiteral(" - ") + ToQString(TranslateKey(MarkedKey(), 2, "", "Surah"));
  lblPage->setText(text);
}

void frmMushaf::NextPage() {
  // Turning starts from the spread's last page, so a facing spread of 4-5 turns to 6. Previous
  // starts from the front, giving 3.
  const int next = MushafSpread(page_, facing_).back() + 1;
  if (next <= kMushafPageCount) ShowPage(next, marked_);
}

void frmMushaf::PreviousPage() {
  const int previous = MushafSpread(page_, facing_).front() - 1;
  if (previous >= 1) ShowPage(previous, marked_);
}

void frmMushaf::ViewPage() {
  const auto typed =
      prompter_.Input(QString::fromLatin1(kMushafPagePrompt.data(),
                                          static_cast<qsizetype>(kMushafPagePrompt.size())),
                      QStringLiteral("View Page"), QString::number(page_));
  // A cancelled prompt returns silently. The page text is checked by MushafPageInput.
  if (!typed) return;
  const MushafTarget target = MushafPageInput(typed->toStdString());
  if (!target.accepted()) {
    ShowNotice(prompter_, *target.notice);
    return;
  }
  ShowPage(target.page, marked_);
}

void frmMushaf::SelectSurah() {
  const auto typed =
      prompter_.Input(QString::fromLatin1(kMushafSurahPrompt.data(),
                                          static_cast<qsizetype>(kMushafSurahPrompt.size())),
                      QStringLiteral("Select Surah"), QString());
  if (!typed) return;
  const MushafTarget target = MushafSurahInput(layout_, typed->toStdString());
  if (!target.accepted()) {
    ShowNotice(prompter_, *target.notice);
    return;
  }
  ShowPage(target.page, marked_);
}

void frmMushaf::SelectVerse() {
  // The prefill is in "verse:surah" order, the same order that RecallMarked sends to the host.
  const QString current = marked_ >= 0 ? QStringLiteral("%1:%2")
                                             .arg(VerseAtOrdinal(marked_).verse)
                                             .arg(VerseAtOrdinal(marked_).surah)
                                       : QString();
  const auto typed =
      prompter_.Input(QString::fromLatin1(kMushafVersePrompt.data(),
                                          static_cast<qsizetype>(kMushafVersePrompt.size())),
                      QStringLiteral("Select Verse"), current);
  if (!typed) return;
  const auto reference = ToProgramText(*typed);
  const MushafTarget target =
      reference ? MushafVerseInput(layout_, *reference) : MushafVerseInput(layout_, "");
  if (!target.accepted()) {
    ShowNotice(prompter_, *target.notice);
    return;
  }
  ShowPage(target.page, target.marked);
}

void frmMushaf::ZoomBy(int steps) {
  // lower_bound finds the first step at or above zoom_. At 100 the index is 5, so +1 gives 115. A
  // zoom of 105 maps to 115's index, so zooming in jumps to 130. At either end the clamp repeats
  // the current step, and nothing is redrawn.
  const auto at = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoom_);
  const int index = std::clamp(static_cast<int>(at - kZoomSteps.begin()) + steps, 0,
                               static_cast<int>(kZoomSteps.size()) - 1);
  if (kZoomSteps[index] == zoom_) return;
  zoom_ = kZoomSteps[index];
  Refresh();
}

void frmMushaf::ZoomFit() {
  // Fitting the page means 100%, and nothing is redrawn when the zoom is already 100.
  if (zoom_ == 100) return;
  zoom_ = 100;
  Refresh();
}

void frmMushaf::MarkNextVerse(int direction) {
  const std::vector<int> pages = MushafSpread(page_, facing_);
  const int first = layout_.FirstOf(pages.front()), end = layout_.EndOf(pages.back());
  int marked = marked_;
  // With no mark inside the spread, moving forward marks the spread's first verse and moving back
  // marks its last (end - 1). Otherwise the mark steps by one within 0..kVerseCount-1. The view
  // turns to the verse's page only when the step leaves the spread.
  if (marked < first || marked >= end)
    marked = direction > 0 ? first : end - 1;
  else
    marked = std::clamp(marked + direction, 0, kVerseCount - 1);
  const int page = layout_.PageOf(marked);
  ShowPage(marked >= first && marked < end ? page_ : page, marked);
}

std::string frmMushaf::MarkedKey() const { return marked_ >= 0 ? KeyOf(marked_) : std::string(); }

bool frmMushaf::RecallMarked() {
  // Without a marked verse nothing is sent. Otherwise the host's answer is returned.
  if (marked_ < 0) return false;
  const SurahVerse v = VerseAtOrdinal(marked_);
  return host_.QuickRecall(std::to_string(v.verse) + ":" + std::to_string(v.surah));
}

void frmMushaf::OpenMarkedVerse() {
  if (!RecallMarked()) return;
  host_.ShowQuranTab();
  // The dialog closes only after a successful recall.
  accept();
}

void frmMushaf::CopyMarkedVerse() {
  // Without a mark, the view's own selection is copied. With a mark, the verse text plus "
  // (verse:surah)" is copied. The notice appears in both cases.
  if (marked_ < 0) {
    view_->Copy();
  } else {
    const SurahVerse v = VerseAtOrdinal(marked_);
    const std::string text = MushafVerseText(folder_, v);
    QGuiApplication::clipboard()->setText(QString::fromStdString(text) +
                                          QStringLiteral(" (%1:%2)").arg(v.verse).arg(v.surah));
  }
  prompter_.Inform(QStringLiteral("The text has been copied to clipboard."),
                   QStringLiteral("Copy Text"));
}

void frmMushaf::OnLink(const std::string& url) {
  const std::string command = GetAfter(url, "?");
  // A bare "mark=" clears the mark. Both prefixes are five characters long, which is why substr(5)
  // leaves only the key.
  if (command == "mark=") {
    marked_ = -1;  // the reader selected text instead
    ShowCaption();
  } else if (command.starts_with("mark=") || command.starts_with("open=")) {
    const int ordinal = OrdinalOfKey(command.substr(5));
    if (ordinal < 0) return;
    marked_ = ordinal;
    // Opening hands off to OpenMarkedVerse, which closes the dialog only when the recall succeeds.
    if (command.starts_with("open=")) return OpenMarkedVerse();
    // The page marked the verse itself; only the caption follows.
    ShowCaption();
  } else if (command == "next") {
    NextPage();
  } else if (command == "previous") {
    PreviousPage();
  } else if (command == "zoomin") {
    ZoomBy(1);
  } else if (command == "zoomout") {
    ZoomBy(-1);
  }
}

void frmMushaf::PopupVerseMenu(const QPoint& at) {
  for (QAction* action : mnMushafPopup->actions())
    if (!action->isSeparator()) action->setEnabled(marked_ >= 0 || action == mnCopyVerse);
  mnMushafPopup->popup(at);
}

void frmMushaf::RecordRead() {
  const std::vector<int> pages = MushafSpread(page_, facing_);
  // Every verse from the first page's first verse up to, but not including, the last page's end is
  // recorded under its surah.
  for (int ordinal = layout_.FirstOf(pages.front()); ordinal < layout_.EndOf(pages.back());
       ++ordinal)
    TrackedRead(folder_, VerseAtOrdinal(ordinal).surah, KeyOf(ordinal));
}

void frmMushaf::done(int result) {
  // The timer is stopped so that nothing is recorded after closing. The page is saved whatever the
  // result.
  tmrRead->stop();
  WriteSetting(folder_, Setting::kMushafPage, std::to_string(page_));
  QDialog::done(result);
}

void frmMushaf::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Two facing pages when the view is wide enough for both at the window's height.
  const bool facing = wowMushaf->width() >= wowMushaf->height() * 13 / 10;
  if (facing == facing_) return;
  facing_ = facing;
  Refresh();
}

bool frmMushaf::eventFilter(QObject* watched, QEvent* event) {
  // The engine's drawing widget arrives with the first page and takes the keys.
  if (event->type() == QEvent::ChildAdded) {
    if (auto* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
      child->installEventFilter(this);
  }
  // The page keeps arrow and page keys for scrolling; here they turn pages.
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Claiming ShortcutOverride keeps the page widget from using the key, and the action fires
    // once, on KeyPress. Returning true stops the widget from seeing either event.
    const QKeySequence pressed(key->keyCombination());
    for (QAction* action : actions()) {
      // The first enabled action holding this key wins. Disabled actions let the key through.
      if (!action->isEnabled() || !action->shortcuts().contains(pressed)) continue;
      key->accept();
      if (event->type() == QEvent::KeyPress) action->trigger();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qalamora
