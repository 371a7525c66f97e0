/*
 * A viewer dialog that shows one hadith page in an HTML view made by the given factory, with a
 * context menu for printing, copying and the study records. ShowHadith stores the hadith's key and
 * builds the page through CreateHadithSearchedPage, passing it a callback that applies
 * HighlightHadithMatch to the text. The record commands use that stored key and do nothing until a
 * hadith has been shown. The Continue Reading button sets a flag before accepting, and the caller
 * reads it through ReadOnAsked.
 */
#include "ui/dialogs/frm_hadith_search_show.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "hadith/book_choice.h"
#include "hadith/hadith_page.h"
#include "html_view.h"
#include "records/item_properties.h"
#include "storage/shipped_pages.h"
#include "ui/dialogs/frm_bookmarking.h"
#include "ui/dialogs/frm_notes.h"
#include "ui/dialogs/frm_properties.h"
#include "ui/widgets/button_row.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"

namespace qalamora {
namespace {

// Makes a menu action owned by owner, with its object name, caption and enabled state.
QAction* Item(QWidget* owner, const char* name, const char* caption, bool enabled) {
  auto* action = new QAction(QString::fromLatin1(caption), owner);
  action->setObjectName(QString::fromLatin1(name));
  action->setEnabled(enabled);
  return action;
}

}  // namespace

frmHadithSearchShow::frmHadithSearchShow(const ProgramFolder& folder, Prompter& prompter,
                                         const HtmlViewFactory& views, QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter) {
  setObjectName(QStringLiteral("frmHadithSearchShow"));
  const ViewParts page = views(this);
  wowHadithShow = page.widget;
  wowHadithShow->setObjectName(QStringLiteral("wowHadithShow"));
  view_ = page.view;
  cmdReadOn = new QPushButton(QStringLiteral("&Continue Reading"), this);
  cmdReadOn->setObjectName(QStringLiteral("cmdReadOn"));
  cmdReadOn->setToolTip(QStringLiteral("Read on from this hadith in the Hadith tab"));
  connect(cmdReadOn, &QPushButton::clicked, this, [this] {
    // The flag is set before accept so it is already readable when the dialog's exec returns.
    readOnAsked_ = true;
    accept();
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(wowHadithShow);
  layout->addLayout(ButtonRow({cmdReadOn}));
  resize(720, 560);

  mnPrintHadith2 = Item(this, "mnPrintHadith2", "Print", true);
  mnCopyHadith2 = Item(this, "mnCopyHadith2", "Copy", true);
  mnHadithTag2 = Item(this, "mnHadithTag2", "Mark as My Favorite", true);
  mnHadithNotes2 = Item(this, "mnHadithNotes2", "Attach Notes", true);
  mnHadithFolder2 = Item(this, "mnHadithFolder2", "Assign into folder...", true);
  mnHadithProp2 = Item(this, "mnHadithProp2", "Properties", true);
  mnMenuHadith2 = new QMenu(QStringLiteral("Menu2"), this);
  mnMenuHadith2->setObjectName(QStringLiteral("mnMenuHadith2"));
  mnMenuHadith2->addActions({mnPrintHadith2, mnCopyHadith2});
  mnMenuHadith2->addSeparator();
  mnMenuHadith2->addActions({mnHadithTag2, mnHadithNotes2, mnHadithFolder2, mnHadithProp2});

  connect(mnPrintHadith2, &QAction::triggered, this, &frmHadithSearchShow::PrintHadith);
  connect(mnCopyHadith2, &QAction::triggered, this, &frmHadithSearchShow::CopyHadith);
  connect(mnHadithTag2, &QAction::triggered, this, &frmHadithSearchShow::TagHadith);
  // A hadith joins the user folder by a tag.
  connect(mnHadithFolder2, &QAction::triggered, this, &frmHadithSearchShow::TagHadith);
  connect(mnHadithNotes2, &QAction::triggered, this, &frmHadithSearchShow::HadithNotes);
  connect(mnHadithProp2, &QAction::triggered, this, &frmHadithSearchShow::HadithProperties);
  // With this policy the widget emits customContextMenuRequested at a widget-local point, which
  // must be mapped to screen coordinates for popup.
  wowHadithShow->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(wowHadithShow, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { mnMenuHadith2->popup(wowHadithShow->mapToGlobal(at)); });
}

// The key is stored before the page is built, so the record commands refer to this hadith even
// when notices are returned. The highlight callback holds match by reference and is only used
// during this call.
std::vector<Notice> frmHadithSearchShow::ShowHadith(const std::string& hadithKey,
                                                    const HadithMatch& match) {
  hadithKey_ = hadithKey;
  return CreateHadithSearchedPage(folder_, hadithKey, *view_, [&match](std::string_view text) {
    return HighlightHadithMatch(text, match);
  });
}

void frmHadithSearchShow::PrintHadith() { view_->PrintWithTemplate(PrintTemplatePath(folder_)); }

void frmHadithSearchShow::CopyHadith() {
  view_->SelectAll();
  view_->Copy();
  ShowNotice(prompter_, kViewerHadithCopied);
}

void frmHadithSearchShow::TagHadith() {
  if (hadithKey_.empty()) return;
  // The record commands pass the key with a leading asterisk.
  frmBookmarking dialog(folder_, prompter_, "*" + hadithKey_, this);
  RunModal(dialog);
}

void frmHadithSearchShow::HadithNotes() {
  if (hadithKey_.empty()) return;
  // The notes dialog also gets TranslateKeyHadith's text for the hadith.
  frmNotes dialog(folder_, prompter_, "*" + hadithKey_,
                  ToQString(TranslateKeyHadith(folder_, hadithKey_)), this);
  RunModal(dialog);
}

void frmHadithSearchShow::HadithProperties() {
  if (hadithKey_.empty()) return;
  frmProperties dialog(qalamora::HadithProperties(folder_, hadithKey_), this);
  RunModal(dialog);
}

}  // namespace qalamora
