/*
 * Builds the correction dialog for one hadith: three boxes for sanad, matan and notes, filled by
 * PartsToEdit, plus Save, Undo Correction and Cancel buttons. ShowState reads any stored
 * correction to set the explaining label and to decide whether Undo is enabled. Save converts all
 * three boxes and passes them with today's date to the core, while Undo asks first. Either one, on
 * success, sets changed_ and closes the dialog, and the caller reads that through Changed().
 */
#include "ui/dialogs/frm_edit_content.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "hadith/hadith_corrections.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/plain_text.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/record_date.h"

namespace qalamora {
namespace {

QPlainTextEdit* PartBox(const char* name, QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  // Tab moves on to the next box, as in every other form.
  box->setTabChangesFocus(true);
  return box;
}

}  // namespace

frmEditContent::frmEditContent(const ProgramFolder& folder, Prompter& prompter,
                               std::string hadithKey, const QString& label, QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter), hadithKey_(std::move(hadithKey)) {
  setObjectName(QStringLiteral("frmEditContent"));
  // The title is kCorrectionTitle read as Latin-1 bytes, then " - ", then the label with
  // surrounding spaces trimmed.
  setWindowTitle(QString::fromLatin1(kCorrectionTitle.data(), kCorrectionTitle.size()) +
                 QStringLiteral(" - ") + label.trimmed());
  Label1 = Plain(new QLabel(this));
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  txtSanad = PartBox("txtSanad", this);
  txtMatan = PartBox("txtMatan", this);
  txtNotes = PartBox("txtNotes", this);
  const HadithParts parts = PartsToEdit(folder_, hadithKey_);
  txtSanad->setPlainText(ToQString(parts.sanad));
  txtMatan->setPlainText(ToQString(parts.matan));
  txtNotes->setPlainText(ToQString(parts.notes));
  Command1 = new QPushButton(QStringLiteral("&Save"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("&Undo Correction"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command3 = new QPushButton(QStringLiteral("&Cancel"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  auto* form = new QFormLayout;
  // Each caption label is the buddy of its box, so the mnemonics in "Sa&nad:", "&Matan:" and
  // "&Tahqiq:" move focus to that box.
  const auto row = [&](const char* caption, QPlainTextEdit* box) {
    auto* text = new QLabel(QString::fromLatin1(caption), this);
    text->setBuddy(box);
    form->addRow(text, box);
  };
  row("Sa&nad:", txtSanad);
  row("&Matan:", txtMatan);
  row("&Tahqiq:", txtNotes);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command2);
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  buttons->addWidget(Command3);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(form, 1);
  layout->addLayout(buttons);
  resize(640, 520);
  connect(Command1, &QPushButton::clicked, this, &frmEditContent::SaveCorrection);
  connect(Command2, &QPushButton::clicked, this, &frmEditContent::UndoCorrection);
  connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
  // ShowState runs only after Command2 and Label1 exist, since it enables the one and sets the
  // text of the other.
  ShowState();
  txtMatan->setFocus();
}

// Undo is enabled only while a correction is stored; a correction with an empty date leaves out
// the " on ..." part of the label.
void frmEditContent::ShowState() {
  const std::optional<HadithCorrection> correction = CorrectionOf(folder_, hadithKey_);
  Command2->setEnabled(correction.has_value());
  Label1->setText(
      correction
          ? QStringLiteral("You corrected this hadith") +
                (correction->date.empty() ? QString() : " on " + ToQString(correction->date)) +
                QStringLiteral(". The boxes hold your text; the book's own text is kept.")
          : QStringLiteral("The boxes hold the book's own text. Your correction is kept in your "
                           "records; the book stays as it is."));
}

void frmEditContent::SaveCorrection() {
  HadithParts parts;
  // Boxes are converted in the order sanad, matan, notes; the first one ToProgramText cannot
  // convert gets focus and nothing is saved.
  for (auto [box, part] : {std::pair{txtSanad, &parts.sanad}, std::pair{txtMatan, &parts.matan},
                           std::pair{txtNotes, &parts.notes}}) {
    std::optional<std::string> text = ToProgramText(box->toPlainText());
    if (!text) {
      ShowNotice(prompter_, kCorrectionCharset);
      box->setFocus();
      return;
    }
    *part = std::move(*text);
  }
  const CorrectionResult result =
      qalamora::SaveCorrection(folder_, hadithKey_, parts, RecordDate(QDate::currentDate()));
  ShowNotice(prompter_, result.notice);
  // A refused save keeps the dialog open and Changed() false.
  if (!result.saved) return;
  changed_ = true;
  accept();
}

void frmEditContent::UndoCorrection() {
  // Only a Yes answer goes on; a failed undo keeps the dialog open with its boxes unchanged.
  if (ShowNotice(prompter_, kUndoCorrectionQuestion) != PromptAnswer::Yes) return;
  if (!qalamora::UndoCorrection(folder_, hadithKey_)) {
    ShowNotice(prompter_, kCorrectionNotUndone);
    return;
  }
  changed_ = true;
  ShowNotice(prompter_, kCorrectionUndone);
  accept();
}

}  // namespace qalamora
