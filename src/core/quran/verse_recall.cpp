#include "quran/verse_recall.h"

#include <algorithm>
#include <limits>

#include "quran/surah_table.h"
#include "text/before_after.h"
#include "text/number_rules.h"
#include "text/string_edit.h"

namespace qalamora {
namespace {

// A number typed as digits, blanks around it allowed. Too large a number stays
// a number (it is out of range, not "non numeric").
std::optional<int> TypedNumber(std::string_view text) {
  const std::optional<long long> value = DigitsNumber(Trim(text));
  if (!value) return std::nullopt;
  return static_cast<int>(std::min<long long>(*value, std::numeric_limits<int>::max()));
}

VerseTarget Refused(Notice notice, GoFocus focus = GoFocus::None) {
  return {"", std::move(notice), focus};
}

Notice NotUnderstood() {
  return {"Surah name or surah number could not be understood.", "Quick Recall",
          NoticeIcon::Information};
}

Notice OutOfRange(int surah) {
  return {"Sorry, your verse is out of range of Surah " + SurahName(surah) + "!", "No Such Verse",
          NoticeIcon::Exclamation};
}

VerseTarget Accepted(int surah, int verse) {
  return {std::to_string(surah) + "_" + std::to_string(verse), {}, {}};
}

}  // namespace

bool IsVerseBoxKey(int keyAscii) { return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8; }

VerseTarget CheckGo(std::string_view verseBox, int surah) {
  if (verseBox.empty())
    return Refused({"Sorry, your verse is null", "No verse specified", NoticeIcon::Exclamation},
                   GoFocus::VerseBox);
  if (surah == 0)
    return Refused({"Please select a surah.", "No Surah Specified", NoticeIcon::Exclamation},
                   GoFocus::SurahList);
  const std::optional<int> verse = TypedNumber(verseBox);
  if (!verse) return Refused({"Non numeric input detected!", "Error", NoticeIcon::Exclamation});
  if (*verse < 1 || *verse > SurahVerseCount(surah)) return Refused(OutOfRange(surah));
  return Accepted(surah, *verse);
}

VerseTarget QuickRecall(std::string_view reference) {
  // Without a colon the reference names no verse; an empty surah part would
  // match the first surah name.
  if (reference.find(':') == std::string_view::npos) return Refused(NotUnderstood());
  const std::string versePart = GetBefore(reference, ":");
  const std::string surahPart = GetAfter(reference, ":");
  int surah = 0;
  if (const std::optional<int> number = TypedNumber(surahPart))
    surah = *number;
  else if (!Trim(surahPart).empty())
    surah = MatchSurahName(surahPart);
  if (surah < 1 || surah > kSurahCount) return Refused(NotUnderstood());
  // A verse part that is not a number names no verse of the surah.
  const int verse = TypedNumber(versePart).value_or(0);
  if (verse < 1 || verse > SurahVerseCount(surah)) return Refused(OutOfRange(surah));
  return Accepted(surah, verse);
}

VerseTarget CheckGotoDialog(std::string_view verseBox, int surah) {
  if (!TypedNumber(verseBox))
    return Refused(
        {"Invalid verse number for Goto Function.", "Goto Error", NoticeIcon::Information});
  return QuickRecall(std::string(verseBox) + ":" + std::to_string(surah));
}

}  // namespace qalamora
