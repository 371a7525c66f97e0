#pragma once
// While a search runs, panel 1 says where it is and panel 2 "Found so far: N".
// The search reports every verse or hadith, but the panels are set only when
// window events are let through (see PacedYield): a label set per verse cost
// a search window more than the search itself, and nobody sees the texts
// between two repaints.
#include <QString>
#include <cstdint>
#include <string>

#include "paced_yield.h"
#include "search/verse_search.h"

class QLabel;

namespace qalamora {

class RunningSearchPanels {
 public:
  // Shows "Found so far: 0" at once.
  RunningSearchPanels(QLabel& where, QLabel& found);
  // Leaves the panels as the search ended, for the messages that follow it.
  ~RunningSearchPanels();
  RunningSearchPanels(const RunningSearchPanels&) = delete;
  RunningSearchPanels& operator=(const RunningSearchPanels&) = delete;

  // The text's name is copied once per text: the panels outlast the search's scope.
  void At(const VerseProgress& progress);
  void At(const std::string& progressText) { text_ = progressText; }
  void Found(int64_t count) { count_ = count; }

 private:
  void Show();

  QLabel& where_;
  QLabel& found_;
  int verse_ = 0, surah_ = 0;
  const SearchText* lastText_ = nullptr;  // compared, never read: the name is in textName_
  std::string textName_;
  std::string text_;
  int64_t count_ = 0;
  int64_t shownCount_ = 0;
  // Last: installed once the panels are ready, removed first.
  PacedYield paced_;
};

}  // namespace qalamora
