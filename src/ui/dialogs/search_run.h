#pragma once
// One search of a search window, from the button to the closing message: the
// running flag, the stop question, the caption, the hit list and count, the
// panels, the closing notices and the close guard. The windows give what to
// search and how a hit becomes a row.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "search/verse_search.h"
#include "ui/dialogs/running_search_panels.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace qalamora {

class Prompter;

// "Search end with N result for 'query'.", the query as the reader typed it.
void ShowSearchEnd(Prompter& prompter, int64_t count, const QString& query);

struct SearchRunParts {
  QPushButton* button = nullptr;  // "&Search" idle, "&Stop" while running
  QTreeWidget* hits = nullptr;
  QLabel* where = nullptr;  // panel 1
  QLabel* found = nullptr;  // panel 2
  // Enabled after a search with hits, disabled otherwise.
  std::vector<QWidget*> resultCommands;
  // The window's ControlOverSEarch.
  std::function<void(bool searching)> controlOverSearch;
};

class SearchRun {
 public:
  SearchRun(Prompter& prompter, SearchRunParts parts);

  bool running() const { return running_; }

  // While running, the search button asks whether to stop; true when it did
  // (the caller starts nothing then).
  bool AskToStopIfRunning();

  // The search itself: given the stop flag and the panels, it walks its scope
  // and adds its rows.
  using Search = std::function<SearchOutcome(const bool& stop, RunningSearchPanels& panels)>;
  // What the window says when a search has ended (by default "Search end
  // with N result for 'query'.").
  using Closing = std::function<void(int64_t count)>;
  // Clears the list, runs `search` with the window's controls off, then the
  // closing notices, the panels and the result commands.
  SearchOutcome Run(const QString& query, const Search& search, const Closing& closing = {});

  // A checkable row of the hit list keyed by `key`.
  QTreeWidgetItem* AddRow(const QStringList& columns, const std::string& key);

  // The window's reject(): true when the window may close; while a search
  // runs the reader is told to stop it first.
  bool MayClose();

 private:
  void SetRunning(bool running);

  Prompter& prompter_;
  SearchRunParts parts_;
  bool running_ = false;
  bool stop_ = false;
};

}  // namespace qalamora
