/*
 * Drives one search of a search window. Run clears the hits, resets stop_ and marks the search
 * running, then runs the given search with RunningSearchPanels alive only inside an inner scope.
 * Afterwards it shows the closing notices, resets the panels and enables the result commands when
 * there was at least one hit. AskToStopIfRunning and MayClose read running_, which is true only
 * during Run; stop_ is passed by reference, so a Yes given while the search runs is seen by it.
 */
#include "ui/dialogs/search_run.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "search/search_notices.h"
#include "ui/dialogs/search_scope_lists.h"
#include "ui/widgets/notice_prompt.h"
#include "ui/widgets/program_text.h"
#include "ui/widgets/prompter.h"

namespace qalamora {

void ShowSearchEnd(Prompter& prompter, int64_t count, const QString& query) {
  // The query is put in as Qt text: a query in a script the code page lacks shows as typed.
  const Notice end = SearchEndNotice(count, "%1");
  prompter.Message(ToQString(end.text).arg(query), ToQString(end.title), PromptIcon::Information,
                   PromptButtons::Ok);
}

SearchRun::SearchRun(Prompter& prompter, SearchRunParts parts)
    : prompter_(prompter), parts_(std::move(parts)) {
  // Result commands start disabled until a search has found hits.
  for (QWidget* command : parts_.resultCommands) command->setEnabled(false);
}

bool SearchRun::AskToStopIfRunning() {
  if (!running_) return false;
  // Only a Yes sets the flag; the search sees it at its next check.
  if (ShowNotice(prompter_, kStopSearchQuestion) == PromptAnswer::Yes) stop_ = true;
  return true;
}

void SearchRun::SetRunning(bool running) {
  running_ = running;
  parts_.button->setText(running ? kStopCaption : kSearchCaption);
  if (parts_.controlOverSearch) parts_.controlOverSearch(running);
}

SearchOutcome SearchRun::Run(const QString& query, const Search& search, const Closing& closing) {
  parts_.hits->clear();
  stop_ = false;
  SetRunning(true);
  SearchOutcome outcome;
  {
    // The panels' scope ends before SetRunning(false), so their destructor's final Show runs
    // before "Ready" and "Overall found" overwrite the labels.
    RunningSearchPanels panels(*parts_.where, *parts_.found);
    outcome = search(stop_, panels);
  }
  SetRunning(false);
  // A stopped search still gets its closing message after this notice.
  if (outcome.endedByUser) ShowNotice(prompter_, kSearchEndedByUser);
  if (closing)
    closing(outcome.count);
  else
    ShowSearchEnd(prompter_, outcome.count, query);
  parts_.where->setText(QStringLiteral("Ready"));
  parts_.found->setText(QStringLiteral("Overall found: ") + QString::number(outcome.count));
  for (QWidget* command : parts_.resultCommands) command->setEnabled(outcome.count >= 1);
  return outcome;
}

QTreeWidgetItem* SearchRun::AddRow(const QStringList& columns, const std::string& key) {
  auto* row = new QTreeWidgetItem(parts_.hits, columns);
  row->setData(0, Qt::UserRole, QByteArray::fromStdString(key));
  // Rows are checkable so SaveCheckedResults can pick the checked ones.
  row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
  row->setCheckState(0, Qt::Unchecked);
  return row;
}

bool SearchRun::MayClose() {
  if (!running_) return true;
  ShowNotice(prompter_, kStopBeforeExit);
  return false;
}

}  // namespace qalamora
