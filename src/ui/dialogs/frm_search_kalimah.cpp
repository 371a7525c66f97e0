/*
 * Builds the word search dialog and runs it. Search converts the typed word to program text and
 * asks SearchKalimah for matches. It then fills lstWords with one bold row per bare spelling and,
 * under each, its vowelled words, and each word row keeps its argument under kArgumentRole.
 * OpenCurrent walks down from the current row to a word row, stores that row's argument in chosen_
 * and accepts, so Chosen() is only meaningful after the dialog closes as Accepted. cmdOpen is on
 * only while the list has a current row.
 */
#include "ui/dialogs/frm_search_kalimah.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/widgets/button_row.h"
#include "ui/widgets/named.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/prompter.h"
#include "wordindex/kalimah_search.h"

namespace qalamora {
namespace {

// The role under which each word row keeps its argument. Spelling rows set nothing there.
constexpr int kArgumentRole = Qt::UserRole;

}  // namespace

frmSearchKalimah::frmSearchKalimah(const ProgramFolder& folder, Prompter& prompter, QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter) {
  setObjectName(QStringLiteral("frmSearchKalimah"));
  setWindowTitle(QStringLiteral("Search Kalimah in Al-Quran"));
  auto* prompt =
      new QLabel(QStringLiteral("Type an Arabic word, with or without vowel marks:"), this);
  txtKalimah = Named(new QLineEdit(this), "txtKalimah");
  txtKalimah->setLayoutDirection(Qt::RightToLeft);
  prompt->setBuddy(txtKalimah);
  cmdSearch = Named(new QPushButton(QStringLiteral("&Search"), this), "cmdSearch");
  lblFound = Named(new QLabel(this), "lblFound");
  lstWords = Named(new QTreeWidget(this), "lstWords");
  lstWords->setHeaderHidden(true);
  lstWords->setLayoutDirection(Qt::RightToLeft);
  QFont font = lstWords->font();
  font.setPointSize(font.pointSize() + 4);
  lstWords->setFont(font);
  txtKalimah->setFont(font);
  cmdOpen = Named(new QPushButton(QStringLiteral("&Open"), this), "cmdOpen");
  cmdOpen->setEnabled(false);
  cmdClose = Named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  // Enter searches in the box and opens in the list, never a button besides.
  for (QPushButton* button : {cmdSearch, cmdOpen, cmdClose}) button->setAutoDefault(false);

  auto* query = new QHBoxLayout;
  query->addWidget(txtKalimah, 1);
  query->addWidget(cmdSearch);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addLayout(query);
  layout->addWidget(lblFound);
  layout->addWidget(lstWords, 1);
  layout->addLayout(ButtonRow({cmdOpen, cmdClose}));
  resize(420, 480);

  connect(cmdSearch, &QPushButton::clicked, this, &frmSearchKalimah::Search);
  connect(txtKalimah, &QLineEdit::returnPressed, this, &frmSearchKalimah::Search);
  connect(lstWords, &QTreeWidget::itemActivated, this, &frmSearchKalimah::OpenCurrent);
  connect(lstWords, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { cmdOpen->setEnabled(item != nullptr); });
  connect(cmdOpen, &QPushButton::clicked, this, &frmSearchKalimah::OpenCurrent);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSearchKalimah::Search() {
  lstWords->clear();
  lblFound->clear();
  cmdOpen->setEnabled(false);
  // The text is trimmed before conversion, so spaces around the word never reach the search. A
  // failed conversion gives no value.
  const std::optional<std::string> typed = ToProgramText(txtKalimah->text().trimmed());
  // A character the code page lacks is no Arabic letter: the core's own message says so.
  const KalimahResult result = SearchKalimah(folder_, typed.value_or("?"));
  // A refusal leaves the list empty and Open disabled, and puts the focus back in the box so the
  // word can be retyped.
  if (result.refused) {
    ShowNotice(prompter_, *result.refused);
    txtKalimah->setFocus();
    return;
  }
  for (const KalimahSpelling& spelling : result.spellings) {
    auto* group = new QTreeWidgetItem(lstWords, {ToQString(spelling.bare)});
    QFont bold = group->font(0);
    bold.setBold(true);
    group->setFont(0, bold);
    for (const KalimahWord& word : spelling.words) {
      auto* item = new QTreeWidgetItem(group, {ToQString(word.word)});
      item->setData(0, kArgumentRole, ToQString(word.argument));
    }
  }
  // Finding nothing is reported in the label, not with a notice, and the dialog stays ready for
  // another word.
  if (result.spellings.empty()) {
    lblFound->setText(QStringLiteral("No word of the index holds it."));
    return;
  }
  // The count of words from the core comes first, then the number of spelling groups, e.g. "5
  // word(s) in 2 spelling(s)".
  lblFound->setText(QString::number(result.words) + QStringLiteral(" word(s) in ") +
                    QString::number(result.spellings.size()) + QStringLiteral(" spelling(s)"));
  // The first spelling open, so its forms show at once, and the keys move
  // through the list.
  lstWords->topLevelItem(0)->setExpanded(true);
  // Making the first spelling current fires currentItemChanged, which turns cmdOpen on.
  lstWords->setCurrentItem(lstWords->topLevelItem(0));
  lstWords->setFocus();
}

void frmSearchKalimah::OpenCurrent() {
  QTreeWidgetItem* item = lstWords->currentItem();
  if (!item) return;
  // A spelling with a single form stands for that form, so one activation opens the word directly.
  if (item->childCount() == 1) item = item->child(0);
  // A spelling with several forms only expands and moves to its first form. A second activation on
  // a form then opens it.
  if (item->childCount() > 0) {
    item->setExpanded(true);
    lstWords->setCurrentItem(item->child(0));
    return;
  }
  // Only a word row reaches this line, so the argument read back is the one Search stored on it.
  chosen_ = ToProgramTextMarked(item->data(0, kArgumentRole).toString());
  accept();
}

}  // namespace qalamora
