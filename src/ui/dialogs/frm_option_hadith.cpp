/*
 * Edits the hadith page's settings: five colours and a text size. The constructor fills the
 * controls from LoadHadithTextSettings. Save converts every box, lets CheckHadithTextSettings
 * judge the whole set and focuses the control it names, and writes with SaveHadithTextSettings
 * only when nothing is refused. SetDefault shows the defaults after a Yes and saves them through
 * Save. PickColour writes one box's text with HadithColourText.
 */
#include "ui/dialogs/frm_option_hadith.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "hadith/hadith_store.h"
#include "ui/widgets/named.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/prompter.h"

namespace qalamora {
frmOptionHadith::frmOptionHadith(const ProgramFolder& folder, Prompter& prompter, QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter) {
  setObjectName(QStringLiteral("frmOptionHadith"));
  setWindowTitle(QStringLiteral("Text Settings - Riwana"));
  Frame1 = Named(new QGroupBox(QStringLiteral("Sufran Text Setting"), this), "Frame1");
  // Created without a parent; they are reparented under Frame1 once the form attached to Frame1
  // takes them.
  SanadTextColor = Named(new QLineEdit, "SanadTextColor");
  MatanTextColor = Named(new QLineEdit, "MatanTextColor");
  bgcolor = Named(new QLineEdit, "bgcolor");
  TahqiqTextColor = Named(new QLineEdit, "TahqiqTextColor");
  GEneralTExt = Named(new QLineEdit, "GEneralTExt");
  Combo3 = Named(new QComboBox, "Combo3");
  Combo3->setEditable(true);
  // Editable, so a stored size that is not in HadithTextSizes still shows through setCurrentText.
  for (const std::string& size : HadithTextSizes()) Combo3->addItem(ToQString(size));
  Command2 = Named(new QPushButton(QStringLiteral("...")), "Command2");
  Command3 = Named(new QPushButton(QStringLiteral("...")), "Command3");
  Command5 = Named(new QPushButton(QStringLiteral("...")), "Command5");
  Command4 = Named(new QPushButton(QStringLiteral("...")), "Command4");
  Command7 = Named(new QPushButton(QStringLiteral("...")), "Command7");
  Command1 = Named(new QPushButton(QStringLiteral("&Save"), this), "Command1");
  Command6 = Named(new QPushButton(QStringLiteral("Set &Default"), this), "Command6");

  auto* form = new QFormLayout(Frame1);
  // Adds one labelled form row: the box, then a 32-pixel button that opens PickColour for that
  // box.
  const auto colourRow = [this, form](const char* label, QLineEdit* box, QPushButton* button) {
    auto* row = new QHBoxLayout;
    row->addWidget(box, 1);
    button->setFixedWidth(32);
    row->addWidget(button);
    form->addRow(QString::fromLatin1(label), row);
    connect(button, &QPushButton::clicked, this, [this, box] { PickColour(box); });
  };
  colourRow("Sanad Text Color:", SanadTextColor, Command2);
  colourRow("Matan Text Color", MatanTextColor, Command3);
  colourRow("Tahqiq Text Color", TahqiqTextColor, Command4);
  colourRow("Background Color", bgcolor, Command5);
  colourRow("General Text:", GEneralTExt, Command7);
  form->addRow(QStringLiteral("Font Size"), Combo3);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command6);
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);
  setMinimumWidth(340);

  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &frmOptionHadith::Save);
  connect(Command6, &QPushButton::clicked, this, &frmOptionHadith::SetDefault);
  // The controls start with the stored settings.
  ShowValues(LoadHadithTextSettings(folder_));
}

void frmOptionHadith::ShowValues(const HadithTextSettings& settings) {
  SanadTextColor->setText(ToQString(settings.sanad));
  MatanTextColor->setText(ToQString(settings.matan));
  bgcolor->setText(ToQString(settings.bg));
  TahqiqTextColor->setText(ToQString(settings.notes));
  GEneralTExt->setText(ToQString(settings.gentext));
  Combo3->setCurrentText(ToQString(settings.textsize));
}

// Maps the field named by a failed check to its control. None gives nullptr, so Save moves the
// focus nowhere.
QWidget* frmOptionHadith::FieldControl(HadithSettingField field) const {
  switch (field) {
    case HadithSettingField::Sanad:
      return SanadTextColor;
    case HadithSettingField::Matan:
      return MatanTextColor;
    case HadithSettingField::Tahqiq:
      return TahqiqTextColor;
    case HadithSettingField::Background:
      return bgcolor;
    case HadithSettingField::General:
      return GEneralTExt;
    case HadithSettingField::Size:
      return Combo3;
    case HadithSettingField::None:
      break;
  }
  return nullptr;
}

void frmOptionHadith::Save() {
  // A value the settings file cannot hold is refused, never stored changed.
  HadithTextSettings settings;
  // Each entry pairs a settings field with its control's text. Together they overwrite every field
  // of the default-constructed settings.
  const std::pair<std::string*, QString> boxes[] = {
      {&settings.sanad, SanadTextColor->text()}, {&settings.matan, MatanTextColor->text()},
      {&settings.bg, bgcolor->text()},           {&settings.notes, TahqiqTextColor->text()},
      {&settings.gentext, GEneralTExt->text()},  {&settings.textsize, Combo3->currentText()},
  };
  for (const auto& [value, text] : boxes) {
    const std::optional<std::string> bytes = ToProgramText(text);
    // The loop stops at the first text that cannot be converted, so nothing is checked or written.
    if (!bytes) {
      prompter_.Warn(QStringLiteral("\"%1\" holds characters that cannot be stored.").arg(text),
                     QStringLiteral("Invalid Entry"));
      return;
    }
    *value = *bytes;
  }
  const HadithSettingsCheck check = CheckHadithTextSettings(settings);
  // The dialog stays open on a refused set, with the focus on the control the check names.
  if (check.notice) {
    ShowNotice(prompter_, *check.notice);
    if (QWidget* control = FieldControl(check.focus)) control->setFocus();
    return;
  }
  // A failed write keeps the dialog open with its values, so the reader can try again.
  if (!SaveHadithTextSettings(folder_, settings)) {
    ShowNotice(prompter_, kErrorSaving);
    return;
  }
  // The dialog closes before the success notice is shown.
  accept();
  ShowNotice(prompter_, kHadithSettingsSaved);
}

// The question comes first, so a No leaves the controls untouched. The defaults then go through
// the same checks in Save as typed values.
void frmOptionHadith::SetDefault() {
  if (ShowNotice(prompter_, kRestoreHadithDefault) != PromptAnswer::Yes) return;
  ShowValues(DefaultHadithTextSettings());
  Save();
}

void frmOptionHadith::PickColour(QLineEdit* box) {
  // The chooser starts at the last colour picked in any box, black at first. Cancelling leaves
  // both the box and lastColour_ unchanged.
  const std::optional<QColor> chosen = prompter_.ChooseColor(lastColour_);
  if (!chosen) return;
  lastColour_ = *chosen;
  box->setText(ToQString(HadithColourText(chosen->red(), chosen->green(), chosen->blue())));
}

}  // namespace qalamora
