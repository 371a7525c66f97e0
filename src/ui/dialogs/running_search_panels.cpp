/*
 * Collects a running search's position and count and writes them to the two labels only when
 * paced_ calls Show. The destructor calls Show once more so the labels end with the last state.
 */
#include "ui/dialogs/running_search_panels.h"

#include <QLabel>

#include "ui/widgets/plain_text.h"
#include "ui/widgets/program_text.h"

namespace qalamora {
namespace {
QString FoundSoFar(int64_t count) {
  return QStringLiteral("Found so far: ") + QString::number(count);
}
}  // namespace

RunningSearchPanels::RunningSearchPanels(QLabel& where, QLabel& found)
    : where_(where), found_(found), paced_([this] { Show(); }) {
  Plain(&where_);
  Plain(&found_);
  found_.setText(FoundSoFar(0));
}

RunningSearchPanels::~RunningSearchPanels() { Show(); }

void RunningSearchPanels::At(const VerseProgress& progress) {
  verse_ = progress.verse;
  surah_ = progress.surah;
  // The same text pointer again skips the name copy; a new one copies its name once.
  if (progress.text == lastText_) return;
  lastText_ = progress.text;
  textName_ = progress.text ? progress.text->name : std::string();
}

void RunningSearchPanels::Show() {
  // Nothing is known of the search's position before its first item.
  if (lastText_) {
    // The copied name is wrapped in a local SearchText, so VerseProgressText never reads the
    // search's own text object.
    const SearchText text{"", textName_};
    where_.setText(ToQString(VerseProgressText({verse_, surah_, &text})));
  } else if (!text_.empty())
    where_.setText(ToQString(text_));
  // The count label is set only when the count has changed since the last Show.
  if (count_ != shownCount_) found_.setText(FoundSoFar(count_));
  shownCount_ = count_;
}

}  // namespace qalamora
