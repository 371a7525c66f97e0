/*
 * Builds the Lookup tab's controls, wires them, and carries out what the lookup box asks. Execute
 * converts the box text and classifies it: a credit or empty box only shows a notice, a repair
 * command goes to the repair window, and a real lookup fills the result tree, becomes
 * currentLookup_ and may open a report. Result nodes go out through the OpenVerse and OpenHadith
 * callbacks. SaveLookup works on currentLookup_, and Extract works on the tree's nodes. The owner
 * sets the callbacks, and any left unset is skipped.
 */
#include "ui/main_window/lookup_tab.h"

#include <QLineEdit>
#include <QPushButton>

#include "lookup/expert_repair.h"
#include "lookup/extract_page.h"
#include "lookup/lookup_box.h"
#include "lookup/lookup_history.h"
#include "lookup/lookup_run.h"
#include "lookup/saved_lookups.h"
#include "lookup/surah_type_filter.h"
#include "storage/software_info.h"
#include "ui/dialogs/frm_gen_selection.h"
#include "ui/dialogs/frm_hidden_refix.h"
#include "ui/dialogs/frm_lookup_report.h"
#include "ui/widgets/modal_runner.h"
#include "ui/widgets/named.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/tab_frame.h"
#include "ui/widgets/verse_tree.h"

namespace qalamora {
// The tab frame is the QObject parent, so this object lives as long as the frame. The controls
// must exist before ConnectCommands connects to them.
LookupTab::LookupTab(const ProgramFolder& folder, Prompter& prompter, const HtmlViewFactory& views,
                     TabFrame* tabs, int lookupTab)
    : QObject(tabs),
      folder_(folder),
      prompter_(prompter),
      views_(views),
      tabs_(tabs),
      lookupTab_(lookupTab) {
  BuildControls(lookupTab);
  ConnectCommands();
}

// The object names given here must match the design and anchor tables, which find controls by name
// with findChild.
void LookupTab::BuildControls(int lookupTab) {
  txtLookup = Named(new QLineEdit, "txtLookup");
  txtLookup->setToolTip(QStringLiteral("Lookup query, e.g. 255:2;1-7:1;*1:1"));
  // Alt+L belongs to the Lookup menu.
  Command8 = Named(new QPushButton(QStringLiteral("L&ookup")), "Command8");
  TreeView2 = Named(new VerseTree, "TreeView2");
  Command9 = Named(new QPushButton(QStringLiteral("&Save Lookup")), "Command9");
  Command10 = Named(new QPushButton(QStringLiteral("E&xtract")), "Command10");
  // Both act on a result: none before the first run.
  Command9->setEnabled(false);
  Command10->setEnabled(false);
  // All five controls go on the lookup tab; none is placed on the window itself.
  for (QWidget* control :
       std::initializer_list<QWidget*>{txtLookup, Command8, TreeView2, Command9, Command10})
    tabs_->place(control, lookupTab);
}

void LookupTab::ConnectCommands() {
  connect(Command8, &QPushButton::clicked, this, &LookupTab::Execute);
  connect(txtLookup, &QLineEdit::returnPressed, this, &LookupTab::Execute);
  connect(TreeView2, &QTreeWidget::itemClicked, this, &LookupTab::NodeClicked);
  connect(TreeView2, &VerseTree::chosenByKeyboard, this, &LookupTab::NodeClicked);
  connect(Command9, &QPushButton::clicked, this, &LookupTab::SaveLookup);
  connect(Command10, &QPushButton::clicked, this, &LookupTab::Extract);
}

// Returns true only when a lookup really ran. The credit, empty, repair and unconvertible cases
// return false, and the buttons stay as they were.
bool LookupTab::Execute() {
  const QString typed = txtLookup->text();
  const std::optional<std::string> text = ToProgramText(typed);
  // Text that has no program-text form gives no lookup; focus returns to the box so it can be
  // retyped.
  if (!text) {
    ShowNotice(prompter_, kLookupUnwritable);
    txtLookup->setFocus();
    return false;
  }
  switch (ClassifyLookupBox(*text)) {
    case LookupBoxCommand::kCredit:
      ShowNotice(prompter_, LookupCredit());
      return false;
    case LookupBoxCommand::kEmpty:
      ShowNotice(prompter_, kLookupBoxEmpty);
      txtLookup->setFocus();
      return false;
    case LookupBoxCommand::kRepair:
      ExpertRepair(*text);
      return false;
    case LookupBoxCommand::kRun:
      break;
  }
  // Each run makes saving and extracting possible again, after RunFiltered or a save turned them
  // off.
  Command9->setEnabled(true);
  LookupResult result = ExecuteLookup(folder_, *text);
  Command10->setEnabled(true);
  // These are copied out before result is moved into ShowResult, since the move may leave its
  // fields empty.
  const bool report = result.reportNeeded;
  const std::vector<std::string> log = result.log;
  const std::string verseFirst = result.verseFirstLookup;
  ShowResult(std::move(result));
  currentLookup_ = *text;
  if (AddHistory) AddHistory(LookupHistoryEntry(*text));
  // Choosing the verse-first run calls Execute again with that text, and that run may show its own
  // report.
  if (report) {
    FrmLookupReport dialog(log, verseFirst, TreeView2->window());
    if (RunModal(dialog) == FrmLookupReport::kRunVerseFirst) RunLookup(verseFirst);
  }
  return true;
}

// Only a Yes to the critical question opens the repair window, on the file OpenRepairFile finds
// for the box text.
void LookupTab::ExpertRepair(const std::string& boxText) {
  const Notice& question = kExpertRepairQuestion;
  if (prompter_.Message(ToQString(question.text), ToQString(question.title), PromptIcon::Critical,
                        PromptButtons::YesNo) != PromptAnswer::Yes)
    return;
  frmHiddenRefix dialog(folder_, prompter_, boxText, OpenRepairFile(folder_, boxText),
                        TreeView2->window());
  RunModal(dialog);
}

void LookupTab::RunLookup(const std::string& text) { RunLookup(ToQString(text)); }

// Switches to the lookup tab whether or not Execute ran a lookup, so its notice or focus is seen
// there.
void LookupTab::RunLookup(const QString& typed) {
  txtLookup->setText(typed);
  Execute();
  tabs_->setCurrentIndex(lookupTab_);
}

// Nodes with an empty parent are the top-level ones. Expanding them shows their children at once.
void LookupTab::ShowResult(LookupResult result) {
  // The verses and hadith are what the reader asked for: no root hides them.
  for (TreeNodeData& node : result.nodes)
    if (node.parent.empty()) node.expanded = true;
  TreeView2->Fill(std::move(result.nodes));
}

// A key containing "root" anywhere is a grouping node and opens nothing. A key starting with '*'
// is a hadith, and every other key is a verse.
void LookupTab::NodeClicked(QTreeWidgetItem* item) {
  if (!item) return;
  const std::string key = VerseTree::KeyOf(item);
  if (key.find("root") != std::string::npos) return;
  if (key.starts_with('*')) {
    if (OpenHadith) OpenHadith(key);
    return;
  }
  if (OpenVerse) OpenVerse(key);
}

// The loop asks again only when SaveLookup reports kTooLong. A check notice, a cancelled or empty
// answer, an unconvertible name, or any other outcome ends it.
void LookupTab::SaveLookup() {
  for (;;) {
    if (const std::optional<Notice> none = CheckLookupToSave(currentLookup_)) {
      ShowNotice(prompter_, *none);
      return;
    }
    const std::optional<QString> answer =
        prompter_.Input(ToQString(kSaveLookupPrompt), ToQString(kSaveLookupPromptTitle),
                        ToQString(kSaveLookupPromptDefault));
    if (!answer || answer->isEmpty()) return;
    const std::optional<std::string> name = ToProgramText(*answer);
    if (!name) {
      ShowNotice(prompter_, kInvalidLookupName);
      return;
    }
    const SaveLookupOutcome outcome = qalamora::SaveLookup(folder_, currentLookup_, *name);
    if (outcome.notice) ShowNotice(prompter_, *outcome.notice);
    // The save button stays off until the next run, so the same result is not saved twice.
    if (outcome.step == SaveLookupStep::kSaved) Command9->setEnabled(false);
    if (outcome.step != SaveLookupStep::kTooLong) return;
  }
}

// Needs a Yes first. An empty list shows kExtractNull and opens no selection dialog.
void LookupTab::Extract() {
  if (ShowNotice(prompter_, kConfirmExtract) != PromptAnswer::Yes) return;
  const std::string list = ExtractList(folder_, TreeView2->Nodes());
  if (list.empty()) {
    ShowNotice(prompter_, kExtractNull);
    return;
  }
  // A plain box under the program's name, as a message without a title shows.
  ShowNotice(prompter_, Notice{list, GetSoftwareInfo("softwarename"), NoticeIcon::None});
  frmGenSelection dialog(folder_, prompter_, views_, list, TreeView2->window());
  RunModal(dialog);
}

// The filter's result replaces the tree, but the box text is kept as the current lookup. Extract
// is turned off while Command9 keeps its state.
void LookupTab::FilterSurahType(const std::string& type) {
  SurahTypeFilter filter = CreateLookupMadMak(folder_, type);
  ShowResult(std::move(filter.result));
  // The batch runner keeps the box's own text as the current lookup.
  if (const std::optional<std::string> boxText = ToProgramText(txtLookup->text()))
    currentLookup_ = *boxText;
  tabs_->setCurrentIndex(lookupTab_);
  ShowNotice(prompter_, filter.notice);
  Command10->setEnabled(false);
}

// Execute turns both buttons on; they are turned off again only after a run that succeeded.
bool LookupTab::RunFiltered(const std::string& text) {
  txtLookup->setText(ToQString(text));
  if (!Execute()) return false;
  Command9->setEnabled(false);
  Command10->setEnabled(false);
  return true;
}

}  // namespace qalamora
