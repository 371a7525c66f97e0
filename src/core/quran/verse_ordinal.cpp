/*
 * Converts between a surah:verse pair and a zero-based position in reading order. Both directions
 * share one table of cumulative verse counts, built on first use.
 */
#include "quran/verse_ordinal.h"

#include <algorithm>
#include <array>

#include "quran/surah_table.h"

namespace qalamora {
namespace {

// Ordinal of each surah's first verse; entry 114 is the verse count.
const std::array<int, kSurahCount + 1>& SurahStarts() {
  static const std::array<int, kSurahCount + 1> starts = [] {
    std::array<int, kSurahCount + 1> table{};
    // Each start is the previous start plus the previous surah's verse count. So table[0] is 0,
    // and table[s] is the ordinal of verse 1 of surah s + 1.
    for (int s = 1; s <= kSurahCount; ++s) table[s] = table[s - 1] + SurahVerseCount(s);
    return table;
  }();
  return starts;
}

}  // namespace

int VerseOrdinal(int surah, int verse) {
  if (surah < 1 || surah > kSurahCount || verse < 1 || verse > SurahVerseCount(surah)) return -1;
  return SurahStarts()[surah - 1] + verse - 1;
}

SurahVerse VerseAtOrdinal(int ordinal) {
  if (ordinal < 0 || ordinal >= kVerseCount) return {};
  const auto& starts = SurahStarts();
  const auto next = std::upper_bound(starts.begin(), starts.end(), ordinal);
  // upper_bound finds the first start greater than the ordinal, and that index is the surah,
  // because starts[surah - 1] <= ordinal < starts[surah]. For ordinal 0 it lands on index 1, which
  // gives 1:1.
  const int surah = static_cast<int>(next - starts.begin());
  return {surah, ordinal - starts[surah - 1] + 1};
}

}  // namespace qalamora
