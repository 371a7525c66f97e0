#include "ui/main_window/frm_quran.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>

#include "hadith/book_choice.h"
#include "hadith/hadith_recall.h"
#include "hadith/hadith_session.h"
#include "night_reading.h"
#include "quran/exit_dialog.h"
#include "quran/verse_links.h"
#include "storage/software_info.h"
#include "ui/dialogs/frm_exit.h"
#include "ui/dialogs/frm_splash.h"
#include "ui/layout/twips.h"
#include "ui/main_window/frm_quran_messages.h"
#include "ui/main_window/hadith_tab.h"
#include "ui/main_window/lookup_tab.h"
#include "ui/main_window/main_tabs.h"
#include "ui/main_window/quran_layout.h"
#include "ui/main_window/quran_tab.h"
#include "ui/main_window/word_index_panel.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/plain_text.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/tab_frame.h"
#include "view/qt/font_aliases.h"

namespace qalamora {

frmQuran::frmQuran(const ProgramFolder& folder, Prompter& prompter, HtmlViewFactory views,
                   QWidget* parent)
    : QMainWindow(parent), folder_(folder), prompter_(prompter), views_(std::move(views)) {
  setObjectName(QStringLiteral("frmQuran"));
  setWindowTitle(ToQString(GetSoftwareInfo("softwarename")));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) dpi_ = screen->logicalDotsPerInch();
  BuildControls();
  BuildMenus();
  BuildToolbar();
  BuildPopups();
  ConnectCommands();
}

void frmQuran::BuildControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);

  Frame1 = new QGroupBox(client);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  SSTab1 = new TabFrame(Frame1);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SSTab1->addTab(QStringLiteral("Quran"));
  // Alt+H belongs to the Help menu.
  SSTab1->addTab(QStringLiteral("Ha&dith"));
  SSTab1->addTab(QStringLiteral("Lookup"));
  SSTab1->addTab(QStringLiteral("History"));
  // The hadith tab opens with "Open Hadith...".
  SSTab1->setTabEnabled(kHadithTab, false);

  quran = new QuranTab(folder_, prompter_, views_, client, SSTab1, kQuranTab, kHistoryTab);
  quran->OpenSingleVerse = [this](const std::string& key, const std::string& text) {
    OpenSingleVerse(key, text);
  };
  quran->RecallHadith = [this](const std::string& entry) { RecallHadith(entry, true); };
  quran->OpenTag = [this](const std::string& verseKey, const std::string& tagKey) {
    OpenTag(verseKey, tagKey);
  };
  lookup = new LookupTab(folder_, prompter_, views_, SSTab1, kLookupTab);
  quran->RunLookup = [this](const std::string& query) { lookup->RunLookup(query); };
  lookup->AddHistory = [this](const std::string& entry) {
    quran->List2->addItem(ToQString(entry));
  };
  lookup->OpenVerse = [this](const std::string& key) {
    // The verse takes the frame back from a hadith page left on show.
    hadith->ShowOnFront(false);
    quran->ShowVerseStep(key);
  };
  lookup->OpenHadith = [this](const std::string& key) {
    if (hadith->RecallHadith(key, false)) ReadHadith(hadith->session().viewerHadithKey);
  };

  ProgressBar1 = new QProgressBar(client);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  Label8 = Plain(new QLabel(client));
  Label8->setObjectName(QStringLiteral("Label8"));
  hadith = new HadithTab(folder_, prompter_, views_, SSTab1, kHadithTab,
                         {quran->Frame2, quran->WebBrowser1, quran->List2, ProgressBar1, Label8});
  mujam = new WordIndexPanel(folder_, prompter_, views_, client, quran->session(), ProgressBar1,
                             Label8);
  mujam->OpenVerse = [this](const std::string& reference) { viewVerseX(reference); };
  // A verse shown, or a kitab opened, takes the panel's place.
  const auto panelOff = [this] {
    if (mnmujamArab->isChecked()) MujamArab();
  };
  quran->VerseShown = [this, panelOff] {
    panelOff();
    // A verse asked for on the Hadith tab comes to the front with its tab.
    if (SSTab1->currentIndex() == kHadithTab && hadith->PageOnFront())
      SSTab1->setCurrentIndex(kQuranTab);
  };
  hadith->KitabOpening = panelOff;
  hadith->PageOnFrontChanged = [this](bool onFront) { NameStepButtons(onFront); };
  ShowProgress(false);

  PlaceDesignGeometry(client, dpi_);
  client->resize(TwipsToPixels(kDesignClientWidth, dpi_), TwipsToPixels(kDesignClientHeight, dpi_));
  client->setMinimumSize(TwipsToPixels(kLeastClientWidth, dpi_),
                         TwipsToPixels(kLeastClientHeight, dpi_));
}

void frmQuran::Start() {
  // 0. A reader's folder that cannot be made: verses are still shown, read-only.
  if (!folder_.StorageProblem().empty())
    ShowNotice(prompter_, frm_quran_messages::StorageProblem(folder_.StorageProblem()));
  // 1. The window font, for the windows opened later too.
  QFont tahoma = QApplication::font();
  tahoma.setFamilies({WidgetFontFamily(QStringLiteral("Tahoma"))});
  QApplication::setFont(tahoma);
  // Night reading before the first page, so no page shows in day colours.
  mnNightReading->setChecked(NightReading(folder_));
  // A verse flagged in an earlier run can still be linked.
  mnLinkFlagged->setEnabled(!FlaggedVerse(folder_).empty());
  // 2. The verse view was attached while the controls were made; 3. the navigators.
  quran->FillNavigators();
  // 4. What the last exit remembered; 5. the saved verse.
  quran->ShowRememberedVerse();
  QCoreApplication::processEvents();
  // 6. The navigator the reader left.
  if (quran->session().juzMode) JuzDirectory();
  // 7. The anchored layout, from the design-time geometry.
  RegisterQuranAnchors(anchors_, centralWidget(), dpi_);
  // 8. The surah list, the word groups and the first tab.
  quran->FillSurahList();
  mujam->MujamLetter();
  SSTab1->setCurrentIndex(kQuranTab);
  quran->FocusNavigator();
  ShowToolbarButtons(ReadToolbarButtons(folder_));
  resize(centralWidget()->size() +
         QSize(0, menuBar()->sizeHint().height() + Toolbar1->sizeHint().height()));
  RestorePlacement();
}

std::string frmQuran::GetKey() const { return quran->session().currentKey; }

bool frmQuran::QuickRecall(const std::string& reference) { return quran->QuickRecall(reference); }

void frmQuran::ShowQuranTab() { SSTab1->setCurrentIndex(kQuranTab); }

void frmQuran::JuzDirectory() {
  mnJuzDir->setChecked(true);
  mnSurahDir->setChecked(false);
  quran->ShowJuzTree(true);
}

void frmQuran::SurahDirectory() {
  mnSurahDir->setChecked(true);
  mnJuzDir->setChecked(false);
  quran->ShowJuzTree(false);
}

void frmQuran::TabChanged(int tab) {
  if (tab == kQuranTab) {
    hadith->ShowOnFront(false);
    quran->ShowCaption();
  }
  if (tab == kHadithTab) hadith->ShowOnFront(true);
}

void frmQuran::RecallHadith(const std::string& reference, bool colonForm) {
  // The reference dialog and the history open the hadith where the reader can
  // go on; the viewer stays for a book the trees do not hold.
  const HadithRecall recall = qalamora::RecallHadith(folder_, reference, colonForm);
  if (!recall.accepted()) {
    ShowNotice(prompter_, *recall.notice);
    return;
  }
  if (ReadHadith(recall.key)) return;
  hadith->session().viewerHadithKey = recall.key;
  if (hadith->ShowInViewer(recall.key, ToQString(recall.viewerCaption))) ReadHadith(recall.key);
}

bool frmQuran::ReadHadith(const std::string& hadithKey) {
  if (!hadith->session().moduleOpen) OpenHadithModule(nullptr);
  if (!hadith->session().moduleOpen) return false;
  SSTab1->setCurrentIndex(kHadithTab);
  return hadith->OpenInReader(hadithKey);
}

void frmQuran::PrintShown() {
  if (hadith->PageOnFront())
    hadith->PrintHadith();
  else
    quran->PrintVerse();
}

void frmQuran::CopyShown() {
  if (hadith->PageOnFront())
    hadith->CopyHadith();
  else
    quran->CopyVerse();
}

void frmQuran::StepShown(int step) {
  if (hadith->PageOnFront())
    hadith->StepHadith(step);
  else if (step < 0)
    quran->PreviousVerse();
  else
    quran->NextVerse();
}

void frmQuran::NameStepButtons(bool hadithOnFront) {
  quran->Command3->setText(hadithOnFront ? QStringLiteral("< Hadith") : QStringLiteral("< Verse"));
  quran->Command4->setText(hadithOnFront ? QStringLiteral("Hadith >") : QStringLiteral("Verse >"));
  quran->Command3->setToolTip(hadithOnFront ? QStringLiteral("Previous hadith")
                                            : QStringLiteral("Previous verse"));
  quran->Command4->setToolTip(hadithOnFront ? QStringLiteral("Next hadith")
                                            : QStringLiteral("Next verse"));
  if (hadithOnFront) {
    quran->Command3->setEnabled(true);
    quran->Command4->setEnabled(true);
  } else {
    quran->ControlVerseButton();
  }
}

void frmQuran::ReloadHadithTrees() { BuildHadithTree(); }

void frmQuran::OpenHadith() { OpenHadithModule(nullptr); }

void frmQuran::OpenHadithModule(QWidget* closing) {
  HadithSession& session = hadith->session();
  if (session.moduleOpen) {
    ShowNotice(prompter_, kHadithAlreadyOpen);
    return;
  }
  if (ShowNotice(prompter_, kOpenHadithQuestion) != PromptAnswer::Yes) return;
  if (closing) closing->close();
  // Marked open before the build, so a second request while it runs is told so.
  session.moduleOpen = true;
  SSTab1->setTabEnabled(kHadithTab, true);
  SSTab1->setCurrentIndex(kHadithTab);
  BuildHadithTree();
}

void frmQuran::BuildHadithTree() {
  frmSplash splash(folder_, views_, this);
  splash.JuzDirectory = [this] { JuzDirectory(); };
  splash.OpenHadith = [this, &splash] { OpenHadithModule(&splash); };
  splash.show();
  hadith->CrHadithTw([&splash](int value, int maximum, const std::string& label) {
    splash.Progress(value, maximum, label);
  });
  splash.close();
}

void frmQuran::ShowProgress(bool on) {
  ProgressBar1->setVisible(on);
  Label8->setVisible(on);
}

void frmQuran::MujamArab() {
  if (!mnmujamArab->isChecked()) {
    setWindowTitle(ToQString(GetSoftwareInfo("softwarename") + " - Kalimora"));
    // The verse frame is hidden, not only covered: its view would show through
    // the panel's views while they load.
    quran->Frame2->setVisible(false);
    mujam->Frame8->setVisible(true);
    mnmujamArab->setChecked(true);
    return;
  }
  mujam->Frame8->setVisible(false);
  quran->Frame2->setVisible(true);
  // The caption names again what the current tab shows in the verse frame.
  if (SSTab1->currentIndex() == kHadithTab)
    hadith->ShowOnFront(true);
  else if (SSTab1->currentIndex() != kLookupTab)
    quran->ShowCaption();
  mnmujamArab->setChecked(false);
}

void frmQuran::closeEvent(QCloseEvent* event) {
  QuranSession& session = quran->session();
  if (QuitNeedsExitDialog(folder_, session.currentKey)) {
    frmExit dialog(session.currentKey, this);
    RunModal(dialog);
    const ExitOutcome outcome = ApplyExitChoice(folder_, dialog.Choice(), session);
    if (outcome.notice) ShowNotice(prompter_, *outcome.notice);
    if (!outcome.endProgram) return event->ignore();
  }
  SavePlacement();
  BackupAtExit();
  event->accept();
}

}  // namespace qalamora
