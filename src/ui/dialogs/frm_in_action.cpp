/*
 * Hosts an HTML view in a framed dialog that shows one verse in three ways: from the word index,
 * from a verse key with a word, or as a search hit page. Each Show method stores the verse
 * reference in reference_ before rendering. "Load in Verse Board" passes that reference to the
 * host, closes the dialog and raises the Quran tab.
 */
#include "ui/dialogs/frm_in_action.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "quran/quran_session.h"
#include "quran/verse_key.h"
#include "quran/verse_popup_pages.h"
#include "search/detailed_verse_page.h"
#include "show_temp_page.h"
#include "ui/main_window/verse_host.h"
#include "ui/widgets/program_text.h"

namespace qalamora {

frmInAction::frmInAction(const ProgramFolder& folder, VerseHost& host, const HtmlViewFactory& views,
                         QWidget* parent)
    : QDialog(parent), folder_(folder), host_(host) {
  setObjectName(QStringLiteral("frmInAction"));
  setWindowTitle(ToQString(kDetailedVerseCaption));
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  // The factory builds the widget and its view inside the frame. The widget goes into the frame's
  // layout, and every Show method renders into the view.
  const ViewParts parts = views(Frame1);
  WOW2Ctl1 = parts.widget;
  WOW2Ctl1->setObjectName(QStringLiteral("WOW2Ctl1"));
  view_ = parts.view;
  cmdLoad = new QPushButton(QStringLiteral("&Load in Verse Board"), this);
  cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdFavourite = new QPushButton(QStringLiteral("&My Favourite"), this);
  cmdFavourite->setObjectName(QStringLiteral("cmdFavourite"));
  cmdFavourite->setEnabled(false);  // the favourites come with the study records

  auto* frameLayout = new QVBoxLayout(Frame1);
  frameLayout->addWidget(WOW2Ctl1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdFavourite);
  buttons->addStretch(1);
  buttons->addWidget(cmdLoad);
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1, 1);
  layout->addLayout(buttons);
  resize(600, 360);

  connect(cmdLoad, &QPushButton::clicked, this, &frmInAction::LoadInVerseBoard);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmInAction::ShowVerseX(const QuranSession& session, const std::string& reference) {
  reference_ = reference;
  Frame1->setTitle(ToQString(WordVerseCaption(reference)));
  viewVerseX(folder_, session, reference, *view_);
}

void frmInAction::ShowVerseY(const std::string& key, const std::string& text,
                             const std::string& word) {
  // Only the reference is stored here; the frame title is left as it was.
  reference_ = KeyToReference(key);
  viewVerseY(folder_, key, text, word, *view_);
}

void frmInAction::ShowHit(const std::string& rowKey, const std::string& utf8Query,
                          bool letterVariants) {
  const SearchHitPage hit = BuildDetailedVersePage(folder_, rowKey, utf8Query, letterVariants);
  reference_ = hit.verseReference;
  // Unlike the other Show methods, a hit retitles the window with the page's caption.
  setWindowTitle(ToQString(hit.caption));
  ShowTempPage(folder_, hit.html, kDetailedVersePage, *view_);
}

void frmInAction::LoadInVerseBoard() {
  // Before any Show call, or for a hit page without a verse reference, the button does nothing.
  if (reference_.empty()) return;
  host_.QuickRecall(reference_);
  // The host recalls the verse before the dialog is accepted and the Quran tab is raised.
  accept();
  host_.ShowQuranTab();
}

}  // namespace qalamora
