/*
 * Edits the verse pages' text settings: the translation font, two font sizes and three colours.
 * The constructor fills the controls from the stored settings through ShowValues. SaveChanges
 * checks every value with Refusal and writes only when all of them pass, then closes and calls
 * RecallCurrentVerse so the verse is drawn again. RestoreDefault puts the defaults in the controls
 * and saves them through the same path after a Yes. PickColour writes "#RRGGBB" text from the
 * colour chooser into one colour box.
 */
#include "ui/dialogs/frm_option.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "storage/folder_ini.h"
#include "storage/settings_table.h"
#include "ui/main_window/verse_host.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/prompter.h"

namespace qalamora {
namespace {

// Offers the sizes 12 through 25. The list is editable, so a stored size that is not among the
// items still shows, and a typed size is judged by Refusal when saving.
QComboBox* SizeList(QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  for (int size = 12; size <= 25; ++size) combo->addItem(QString::number(size));
  return combo;
}

// An editable list shows a stored value even when it is not one of its items.
void Show(QComboBox* combo, const QString& value) { combo->setCurrentText(value); }

// Why a typed value cannot be saved; empty when it can.
QString Refusal(Setting setting, const QString& value) {
  // Text that cannot be converted is refused before its kind is looked at.
  const auto bytes = ToProgramText(value);
  if (!bytes) return QStringLiteral("\"%1\" holds characters that cannot be stored.").arg(value);
  // The setting's kind decides both the check and which explanation is returned; a valid value
  // gives an empty string.
  const SettingKind kind = SettingRowOf(setting).kind;
  if (IsValidSettingValue(kind, *bytes)) return {};
  switch (kind) {
    case SettingKind::kFontSize:
      return QStringLiteral("\"%1\" is not a font size. Please enter a whole number from %2 to %3.")
          .arg(value)
          .arg(kMinFontSize)
          .arg(kMaxFontSize);
    case SettingKind::kColour:
      return QStringLiteral(
                 "\"%1\" is not a colour. Please enter a colour name such as blue, or # followed "
                 "by six hexadecimal digits such as #336699.")
          .arg(value);
    // Every kind other than font size and colour gets the font-name explanation.
    default:
      return QStringLiteral("\"%1\" is not a font name. Please choose a font from the list.")
          .arg(value);
  }
}

// Two uppercase hex digits, zero-padded: 10 gives "0A" and 255 gives "FF". Only unsigned char
// values reach it, so there are never more than two digits.
QString Hex2(int byte) { return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper(); }

}  // namespace

frmOption::frmOption(const ProgramFolder& folder, Prompter& prompter, VerseHost& host,
                     QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter), host_(host) {
  setObjectName(QStringLiteral("frmOption"));
  setWindowTitle(QStringLiteral("View Formatting"));

  // Editable, so a stored font that is not installed still shows as its name. Private system
  // families are left out of the items as well.
  AjamFontType = new QComboBox(this);
  AjamFontType->setEditable(true);
  // Fonts whose names the settings file cannot store are not offered.
  for (const QString& family : QFontDatabase::families())
    if (!QFontDatabase::isPrivateFamily(family) && ToProgramText(family))
      AjamFontType->addItem(family);
  Combo3 = SizeList(this);
  Combo4 = SizeList(this);
  ArabFontColor = new QLineEdit(this);
  AjamFontColor = new QLineEdit(this);
  BgArabColor = new QLineEdit(this);
  Command2 = new QPushButton(QStringLiteral("..."), this);
  Command5 = new QPushButton(QStringLiteral("..."), this);
  Command3 = new QPushButton(QStringLiteral("..."), this);
  Command1 = new QPushButton(QStringLiteral("OK"), this);
  Command6 = new QPushButton(QStringLiteral("Restore Default"), this);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);

  AjamFontType->setObjectName(QStringLiteral("AjamFontType"));
  Combo3->setObjectName(QStringLiteral("Combo3"));
  Combo4->setObjectName(QStringLiteral("Combo4"));
  ArabFontColor->setObjectName(QStringLiteral("ArabFontColor"));
  AjamFontColor->setObjectName(QStringLiteral("AjamFontColor"));
  BgArabColor->setObjectName(QStringLiteral("BgArabColor"));
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2->setObjectName(QStringLiteral("Command2"));
  Command3->setObjectName(QStringLiteral("Command3"));
  Command5->setObjectName(QStringLiteral("Command5"));
  Command6->setObjectName(QStringLiteral("Command6"));
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

  // Each colour box gets a 32-pixel "..." button beside it that opens PickColour for that box.
  auto colourRow = [this](QLineEdit* field, QPushButton* button) {
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    button->setFixedWidth(32);
    row->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, field] { PickColour(field); });
    return row;
  };
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Arabic font size:"), Combo3);
  form->addRow(QStringLiteral("Arabic font colour:"), colourRow(ArabFontColor, Command2));
  form->addRow(QStringLiteral("Translation font:"), AjamFontType);
  form->addRow(QStringLiteral("Translation font size:"), Combo4);
  form->addRow(QStringLiteral("Translation font colour:"), colourRow(AjamFontColor, Command5));
  form->addRow(QStringLiteral("Background colour:"), colourRow(BgArabColor, Command3));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command6);
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);

  // OK is the default button, so Enter saves.
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &frmOption::SaveChanges);
  connect(Command6, &QPushButton::clicked, this, &frmOption::RestoreDefault);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  // What the verse pages use: a missing or damaged setting shows its default.
  ShowValues([this](Setting setting) { return ToQString(ReadSetting(folder_, setting)); });
}

// Takes the value source as a function, so the same code shows the stored values from the
// constructor and the defaults from RestoreDefault.
void frmOption::ShowValues(const std::function<QString(Setting setting)>& value) {
  Show(AjamFontType, value(Setting::kAjamFontType));
  Show(Combo3, value(Setting::kArabFontSize));
  Show(Combo4, value(Setting::kAjamFontSize));
  ArabFontColor->setText(value(Setting::kArabFontColor));
  AjamFontColor->setText(value(Setting::kAjamFontColor));
  BgArabColor->setText(value(Setting::kBackgroundColor));
}

// False when the text cannot be converted or WriteSetting fails.
bool frmOption::SaveText(Setting setting, const QString& value) {
  const auto bytes = ToProgramText(value);
  return bytes && WriteSetting(folder_, setting, *bytes);
}

void frmOption::SaveChanges() {
  // Both loops walk this one array, so the check and the write cover the same six settings in the
  // same order.
  const std::pair<Setting, QString> values[] = {
      {Setting::kAjamFontType, AjamFontType->currentText()},
      {Setting::kArabFontSize, Combo3->currentText()},
      {Setting::kAjamFontSize, Combo4->currentText()},
      {Setting::kAjamFontColor, AjamFontColor->text()},
      {Setting::kArabFontColor, ArabFontColor->text()},
      {Setting::kBackgroundColor, BgArabColor->text()},
  };
  // Check first, so a refused value leaves the file as it was and never
  // reaches a page.
  for (const auto& [setting, value] : values) {
    if (const QString problem = Refusal(setting, value); !problem.isEmpty()) {
      prompter_.Warn(QStringLiteral("The text setting was not saved: ") + problem,
                     QStringLiteral("Text Setting"));
      return;
    }
  }
  bool saved = true;
  // SaveText is called before the && so that every setting is written even after one fails; the
  // other operand order would short-circuit and skip the rest. A partial failure can therefore
  // leave some settings written.
  for (const auto& [setting, value] : values) saved = SaveText(setting, value) && saved;
  if (!saved) {
    prompter_.Message(
        QStringLiteral("Your text setting could not be saved. Please make sure you have "
                       "privileges to write on this system."),
        QStringLiteral("Text Setting"), PromptIcon::Critical, PromptButtons::Ok);
    return;
  }
  prompter_.Inform(QStringLiteral("Your text setting has been saved."),
                   QStringLiteral("Text Setting"));
  // The dialog closes before RecallCurrentVerse, so the verse is redrawn from the settings just
  // written.
  accept();
  RecallCurrentVerse(host_);
}

// The defaults are shown before the question is asked. After a No, they stay in the controls
// unsaved, and Cancel still leaves the file unchanged.
void frmOption::RestoreDefault() {
  ShowValues([](Setting setting) { return ToQString(std::string(DefaultOf(setting))); });
  if (prompter_.Ask(QStringLiteral("Are you sure to restore the text setting default?."),
                    QStringLiteral("Restore Default")))
    SaveChanges();
}

void frmOption::PickColour(QLineEdit* field) {
  // picking_ keeps a second click from opening another chooser while one is open.
  if (picking_) return;
  picking_ = true;
  // The chooser starts at the last colour chosen, shared by all three boxes and black at first.
  // For example, picking (51, 102, 153) writes "#336699" into the box.
  const auto chosen = prompter_.ChooseColor(QColor(lastColour_[0], lastColour_[1], lastColour_[2]));
  if (chosen) {
    lastColour_ = {static_cast<unsigned char>(chosen->red()),
                   static_cast<unsigned char>(chosen->green()),
                   static_cast<unsigned char>(chosen->blue())};
    field->setText(QLatin1Char('#') + Hex2(lastColour_[0]) + Hex2(lastColour_[1]) +
                   Hex2(lastColour_[2]));
  }
  picking_ = false;
}

}  // namespace qalamora
