/*
 * Gathers four settings pages in one tabbed dialog. Three are existing dialogs turned into tab
 * pages by AsTab, and the fourth, for the start-up verse and night reading, is built here. Each
 * embedded dialog keeps its own checks and Save. Only the start-up tab's Save runs SaveStart,
 * which checks the fixed verse, stores it and the night-reading flag in the program folder, and
 * reports the result. Close only rejects this dialog, and nothing is saved on closing.
 */
#include "ui/dialogs/frm_initial_setting.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "night_reading.h"
#include "quran/start_verse.h"
#include "quran/verse_key.h"
#include "quran/verse_recall.h"
#include "ui/dialogs/frm_option.h"
#include "ui/dialogs/frm_option_hadith.h"
#include "ui/dialogs/frm_translation.h"
#include "ui/widgets/button_row.h"
#include "ui/widgets/mnemonic_check.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/prompter.h"

namespace qalamora {
namespace {

constexpr auto kTitle = "Initial Setting";

// A dialog shown as a tab: its own Save stays, its Cancel would only empty
// the tab, and closing itself after a save must not hide it.
template <typename Dialog>
Dialog* AsTab(Dialog* page, QPushButton* cancel) {
  // Without Qt::Widget the page would keep its dialog window flags and open as a separate
  // top-level window instead of sitting inside the tab.
  page->setWindowFlags(Qt::Widget);
  // A null cancel, as the hadith page passes, leaves every button shown.
  if (cancel) cancel->hide();
  // An embedded dialog that accepts or rejects hides itself; showing it again on finished keeps
  // its tab from going blank.
  QObject::connect(page, &QDialog::finished, page, &QWidget::show);
  return page;
}

}  // namespace

frmInitialSetting::frmInitialSetting(const ProgramFolder& folder, Prompter& prompter,
                                     VerseHost& host, QWidget* parent)
    : QDialog(parent), folder_(folder), prompter_(prompter) {
  setObjectName(QStringLiteral("frmInitialSetting"));
  setWindowTitle(QString::fromLatin1(kTitle));
  tabSettings = new QTabWidget(this);
  tabSettings->setObjectName(QStringLiteral("tabSettings"));
  Texts = new frmTranslation(folder, prompter, host, tabSettings);
  AsTab(Texts, Texts->Command2);
  VersePage = new frmOption(folder, prompter, host, tabSettings);
  AsTab(VersePage, VersePage->cmdCancel);
  HadithPage = new frmOptionHadith(folder, prompter, tabSettings);
  AsTab(HadithPage, nullptr);
  tabSettings->addTab(Texts, QStringLiteral("Texts with Each Verse"));
  tabSettings->addTab(VersePage, QStringLiteral("Verse Page"));
  tabSettings->addTab(HadithPage, QStringLiteral("Hadith Page"));
  // StartPage creates the start-up widgets and stores them in the members, so it must run here
  // before SaveStart can use them.
  tabSettings->addTab(StartPage(), QStringLiteral("Start-up and Night Reading"));

  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabSettings, 1);
  layout->addLayout(ButtonRow({cmdClose}));
  resize(520, 460);
}

QWidget* frmInitialSetting::StartPage() {
  auto* page = new QWidget;
  optLastVerse = new QRadioButton(QStringLiteral("Open on the &last verse read"), page);
  optLastVerse->setObjectName(QStringLiteral("optLastVerse"));
  optFixedVerse = new QRadioButton(QStringLiteral("Always open on this &verse:"), page);
  optFixedVerse->setObjectName(QStringLiteral("optFixedVerse"));
  for (QRadioButton* option : {optLastVerse, optFixedVerse}) ActOnMnemonic(option);
  txtStartVerse = new QLineEdit(page);
  txtStartVerse->setObjectName(QStringLiteral("txtStartVerse"));
  txtStartVerse->setPlaceholderText(QStringLiteral("for example 255:2 or 34:yaasin"));
  chkNightReading = new QCheckBox(QStringLiteral("&Night reading"), page);
  chkNightReading->setObjectName(QStringLiteral("chkNightReading"));
  ActOnMnemonic(chkNightReading);
  cmdSave = new QPushButton(QStringLiteral("&Save"), page);
  cmdSave->setObjectName(QStringLiteral("cmdSave"));

  const std::string fixed = FixedStartVerse(folder_);
  (fixed.empty() ? optLastVerse : optFixedVerse)->setChecked(true);
  // The stored value is a key; the box shows it in reference form, as the reader would type it.
  if (!fixed.empty()) txtStartVerse->setText(ToQString(KeyToReference(fixed)));
  txtStartVerse->setEnabled(!fixed.empty());
  chkNightReading->setChecked(NightReading(folder_));
  // The verse box can be edited only while the fixed-verse option is chosen.
  connect(optFixedVerse, &QRadioButton::toggled, txtStartVerse, &QWidget::setEnabled);
  connect(txtStartVerse, &QLineEdit::returnPressed, this, &frmInitialSetting::SaveStart);
  connect(cmdSave, &QPushButton::clicked, this, &frmInitialSetting::SaveStart);

  auto* fixedRow = new QHBoxLayout;
  fixedRow->addWidget(optFixedVerse);
  fixedRow->addWidget(txtStartVerse, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(optLastVerse);
  layout->addLayout(fixedRow);
  layout->addSpacing(12);
  layout->addWidget(chkNightReading);
  layout->addStretch(1);
  layout->addLayout(ButtonRow({cmdSave}));
  return page;
}

void frmInitialSetting::SaveStart() {
  std::string key;
  // With the last-verse option the key stays empty, and saving that empty key clears any fixed
  // verse.
  if (optFixedVerse->isChecked()) {
    const QString typed = txtStartVerse->text().trimmed();
    if (typed.isEmpty()) {
      prompter_.Warn(QStringLiteral("Please enter the verse to open on, for example 255:2 or "
                                    "34:yaasin."),
                     QString::fromLatin1(kTitle));
      txtStartVerse->setFocus();
      return;
    }
    // The typed text goes through the same quick recall as the verse board; a rejected entry shows
    // that recall's own notice.
    const VerseTarget target = QuickRecall(ToProgramTextMarked(typed));
    if (!target.accepted()) {
      ShowNotice(prompter_, *target.notice);
      txtStartVerse->setFocus();
      return;
    }
    key = target.key;
  }
  // The two settings are written in turn. If the first write fails, the second is not tried, and
  // either failure shows the same error.
  if (!SetFixedStartVerse(folder_, key) ||
      !SetNightReading(folder_, chkNightReading->isChecked())) {
    prompter_.Message(QStringLiteral("Your start-up setting could not be saved. Please make sure "
                                     "you have privileges to write on this system."),
                      QString::fromLatin1(kTitle), PromptIcon::Critical, PromptButtons::Ok);
    return;
  }
  // After saving, the box is rewritten in the reference form of the accepted key, showing how the
  // typed text was read.
  if (!key.empty()) txtStartVerse->setText(ToQString(KeyToReference(key)));
  prompter_.Inform(QStringLiteral("Your start-up setting has been saved."),
                   QString::fromLatin1(kTitle));
}

}  // namespace qalamora
