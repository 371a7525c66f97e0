/*
 * Builds the word index panel on the client widget and wires its three stages together. Choosing a
 * letter group in Combo2 lists that group's words into the word-list view. A word link lists the
 * word's verses into the verse-list view, and a verse link is passed to OpenVerse. The verse
 * list's context menu saves the word whose verses are on show, or opens the saved-word dialog,
 * whose choice relists verses. Word listing runs through listings_ and drives the main window's
 * progress bar and label, with repaints throttled; Frame8 starts hidden.
 */
#include "ui/main_window/word_index_panel.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>

#include "html_view.h"
#include "quran/quran_session.h"
#include "text/before_after.h"
#include "ui/dialogs/frm_mujam_list.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/named.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "wordindex/saved_word_list.h"
#include "wordindex/verse_list.h"
#include "wordindex/word_groups.h"
#include "wordindex/word_index_files.h"
#include "wordindex/word_list.h"

namespace qalamora {
namespace {

// The minimum gap between progress repaints: 40 ms is about 25 updates a second.
constexpr qint64 kProgressIntervalMs = 40;

// Both lists answer a link "?" + argument; other navigations go ahead.
void OnLink(HtmlView* view, std::function<void(const std::string&)> command) {
  view->BeforeNavigate = [command = std::move(command)](const std::string& url, bool& cancel) {
    if (url.find('?') == std::string::npos) return;
    // The navigation is cancelled before the command runs, so the view never loads the link
    // itself, even if the command redraws that same view.
    cancel = true;
    command(GetAfter(url, "?"));
  };
}

}  // namespace

WordIndexPanel::WordIndexPanel(const ProgramFolder& folder, Prompter& prompter,
                               const HtmlViewFactory& views, QWidget* client, QuranSession& session,
                               QProgressBar* progressBar, QLabel* progressLabel)
    : QObject(client),
      folder_(folder),
      prompter_(prompter),
      session_(session),
      progressBar_(progressBar),
      progressLabel_(progressLabel) {
  Frame8 = Named(new QGroupBox(QStringLiteral("Kalimora"), client), "Frame8");
  const ViewParts verses = views(Frame8);
  WOW2Ctl2 = Named(verses.widget, "WOW2Ctl2");
  verseListView_ = verses.view;
  // Frame5 is nested inside Frame8, so hiding Frame8 hides the word list and the group list as
  // well.
  Frame5 = Named(new QGroupBox(QStringLiteral("0 Word List"), Frame8), "Frame5");
  Combo2 = Named(new QComboBox(Frame5), "Combo2");
  const ViewParts words = views(Frame5);
  WOW2Ctl1 = Named(words.widget, "WOW2Ctl1");
  wordListView_ = words.view;
  WOW2Ctl2->setContextMenuPolicy(Qt::CustomContextMenu);
  Frame8->setVisible(false);
  // The verse list shows kMujamStartText until the first word is chosen.
  verseListView_->ShowString(std::string(kMujamStartText));
  BuildMenu();
  ConnectCommands();
}

void WordIndexPanel::BuildMenu() {
  MenuMujam = Named(new QMenu(Frame8), "MenuMujam");
  mnMujamAdd = Named(MenuMujam->addAction(QStringLiteral("Add into My Mu'jam List")), "mnMujamAdd");
  mnMujamManage =
      Named(MenuMujam->addAction(QStringLiteral("Manage my Mujam List")), "mnMujamManage");
  // Nothing to save until a word's verses are on show.
  mnMujamAdd->setEnabled(false);
}

void WordIndexPanel::ConnectCommands() {
  connect(Combo2, &QComboBox::activated, this,
          [this](int index) { CreateWordList(std::to_string(Combo2->itemData(index).toInt())); });
  OnLink(wordListView_, [this](const std::string& argument) { CreateVerseList(argument); });
  OnLink(verseListView_, [this](const std::string& reference) {
    if (OpenVerse) OpenVerse(reference);
  });
  connect(WOW2Ctl2, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { MenuMujam->popup(WOW2Ctl2->mapToGlobal(at)); });
  connect(mnMujamAdd, &QAction::triggered, this, &WordIndexPanel::SaveCurrentWord);
  connect(mnMujamManage, &QAction::triggered, this, &WordIndexPanel::ManageSavedWords);
}

void WordIndexPanel::MujamLetter() {
  Combo2->clear();
  // The namespace qualifier calls the free function, not this member of the same name.
  for (const WordGroup& group : qalamora::MujamLetter())
    Combo2->addItem(ToQString(group.name), group.number);
  Combo2->setCurrentIndex(0);
}

void WordIndexPanel::ShowProgress(bool on) {
  progressBar_->setVisible(on);
  progressLabel_->setVisible(on);
}

void WordIndexPanel::CreateWordList(const std::string& group) {
  listings_.Run([this, group] {
    ShowProgress(true);
    QElapsedTimer sinceShown;
    sinceShown.start();
    const WordList list = qalamora::CreateWordList(
        folder_, group,
        [this, &sinceShown](int value, int maximum, const std::string& label) {
          // A repaint per word would cost more than the listing itself: the
          // display follows a few dozen times a second, and shows the end.
          if (value != maximum && value != 1 && sinceShown.elapsed() < kProgressIntervalMs) return;
          sinceShown.restart();
          progressBar_->setMaximum(maximum);
          progressBar_->setValue(value);
          progressLabel_->setText(ToQString(label));
        },
        *wordListView_);
    // The caption is set only after the listing has finished.
    Frame5->setTitle(ToQString(list.caption));
    ShowProgress(false);
  });
}

void WordIndexPanel::CreateVerseList(const std::string& wordArgument) {
  currentWordEntry_ = wordArgument;
  qalamora::CreateVerseList(folder_, session_, wordArgument, *verseListView_);
  // Saving becomes possible with the first word chosen and stays enabled from then on.
  mnMujamAdd->setEnabled(true);
}

void WordIndexPanel::SaveCurrentWord() {
  // Without a word entry there is nothing to save, so no notice appears.
  if (currentWordEntry_.empty()) return;
  ShowNotice(prompter_, SaveListMujam(folder_, currentWordEntry_, "quran"));
}

void WordIndexPanel::ManageSavedWords() {
  frmMujamList dialog(folder_, Frame8->window());
  // Only an accepted dialog with a non-empty choice relists verses, and that choice becomes the
  // current word entry.
  if (RunModal(dialog) == QDialog::Accepted && !dialog.Chosen().empty())
    CreateVerseList(dialog.Chosen());
}

}  // namespace qalamora
