/*
 * Turns the reader's typed page, surah or verse reference into a MushafTarget. A surah or a verse
 * goes through MushafLayout::PageOf to find its page, and a refusal carries its notice in place of
 * a page.
 */
#include "mushaf/mushaf_input.h"

#include "mushaf/mushaf_files.h"
#include "mushaf/mushaf_layout.h"
#include "quran/surah_table.h"
#include "quran/verse_ordinal.h"
#include "quran/verse_recall.h"
#include "text/before_after.h"
#include "text/number_rules.h"
#include "text/string_edit.h"

namespace qalamora {
namespace {

// Leaves page 0 and marked -1. The set notice is what makes accepted() false.
MushafTarget Refused(const Notice& notice) {
  MushafTarget target;
  target.notice = notice;
  return target;
}

MushafTarget Page(int page, int marked = -1) {
  MushafTarget target;
  target.page = page;
  target.marked = marked;
  return target;
}

}  // namespace

MushafTarget MushafPageInput(std::string_view text) {
  const int page = WholeNumber(Trim(text)).value_or(-1);
  if (page < 1 || page > kMushafPageCount) return Refused(kMushafPageRefused);
  return Page(page);
}

MushafTarget MushafSurahInput(const MushafLayout& layout, std::string_view text) {
  const std::string typed = Trim(text);
  // Text that is not a whole number gives -1 and is then tried as a name. A typed 0 stays 0 and is
  // refused without any name match.
  int surah = WholeNumber(typed).value_or(-1);
  // A name is matched as the quick recall matches it; digits are only a number.
  if (surah < 0 && !typed.empty()) surah = MatchSurahName(typed);
  if (surah < 1 || surah > kSurahCount) return Refused(kMushafSurahRefused);
  return Page(layout.PageOf(VerseOrdinal(surah, 1)));
}

MushafTarget MushafVerseInput(const MushafLayout& layout, std::string_view reference) {
  const VerseTarget target = QuickRecall(Trim(reference));
  if (!target.accepted()) return Refused(*target.notice);
  // QuickRecall's key is "surah_verse", for example "2_255", and is split at "_" into the two
  // numbers of the ordinal.
  const int ordinal = VerseOrdinal(WholeNumber(GetBefore(target.key, "_")).value_or(-1),
                                   WholeNumber(GetAfter(target.key, "_")).value_or(-1));
  return Page(layout.PageOf(ordinal), ordinal);
}

}  // namespace qalamora
