/*
 * Turns juz starts into the table's stretch values, checks a table given as those values, and
 * writes it as an INI file. Each value is "first-last:surah@juz", and all three routines work on
 * verse ordinals from VerseOrdinal. CheckJuzTable records how many stretches cover each ordinal
 * and then reports runs of bad counts by surah:verse name.
 */
#include "texts/juz_table.h"

#include <algorithm>
#include <string_view>

#include "quran/surah_table.h"
#include "storage/data_files.h"
#include "storage/ini_writer.h"
#include "text/number_rules.h"
#include "texts/verse_file.h"

namespace qalamora::data {
namespace {

struct Stretch {
  int first = 0, last = 0, surah = 0, juz = 0;
};

// Needs '-', ':' and '@' in that order, and a number that does not parse becomes -1 and fails the
// range test. "1-141:2@1" splits at 1, 5 and 7 into first 1, last 141, surah 2 and juz 1. The
// VerseOrdinal test also rejects a surah that does not exist and a last verse beyond its end.
bool ParseStretch(std::string_view value, Stretch& out) {
  const size_t dash = value.find('-'), colon = value.find(':'), at = value.find('@');
  if (dash == value.npos || colon == value.npos || at == value.npos ||
      !(dash < colon && colon < at))
    return false;
  out.first = WholeNumber(value.substr(0, dash)).value_or(-1);
  out.last = WholeNumber(value.substr(dash + 1, colon - dash - 1)).value_or(-1);
  out.surah = WholeNumber(value.substr(colon + 1, at - colon - 1)).value_or(-1);
  out.juz = WholeNumber(value.substr(at + 1)).value_or(-1);
  return out.juz >= 1 && out.juz <= 30 && out.first >= 1 && out.first <= out.last &&
         VerseOrdinal(out.surah, out.last) >= 0;
}

// Walks on while the next surah starts at or before the ordinal; VerseOrdinal(115, 1) is -1, which
// stops the walk at the last surah. If surah 2 started at ordinal 7, ordinal 9 would give "2:3".
std::string VerseName(int ordinal) {
  int surah = 1;
  while (VerseOrdinal(surah + 1, 1) >= 0 && VerseOrdinal(surah + 1, 1) <= ordinal) ++surah;
  return std::to_string(surah) + ":" + std::to_string(ordinal - VerseOrdinal(surah, 1) + 1);
}

// Runs of verses with the same fault, as "2:5-2:9" or "2:5".
void ReportRuns(const std::vector<int>& count, bool (*faulty)(int), const std::string& what,
                std::vector<std::string>& problems) {
  for (int i = 0; i < static_cast<int>(count.size());) {
    if (!faulty(count[i])) {
      ++i;
      continue;
    }
    int j = i;
    while (j + 1 < static_cast<int>(count.size()) && faulty(count[j + 1])) ++j;
    problems.push_back("verse" + std::string(i == j ? " " : "s ") + VerseName(i) +
                       (i == j ? "" : "-" + VerseName(j)) + " " + what);
    i = j + 1;
  }
}

}  // namespace

std::vector<std::string> JuzStretches(const std::vector<VersePosition>& starts,
                                      std::string& error) {
  std::vector<int> first;  // ordinal of each juz's first verse, then the end
  for (const auto& start : starts) first.push_back(VerseOrdinal(start.surah, start.verse));
  first.push_back(kVerseCount);
  // A start that is no verse gives -1, and a repeated start gives an equal neighbour; either
  // breaks the strict increase the loop below needs so that each juz ends after it starts.
  bool ordered = starts.size() == 30 && first[0] == 0;
  for (size_t j = 1; ordered && j < first.size(); ++j) ordered = first[j - 1] < first[j];
  if (!ordered) {
    error = "the juz starts are not 30 verses in reading order from 1:1";
    return {};
  }
  std::vector<std::string> values;
  for (int juz = 1; juz <= 30; ++juz) {
    int ordinal = first[juz - 1];
    while (ordinal < first[juz]) {
      // Finds the surah holding the ordinal, then cuts the stretch at whichever comes first, the
      // next juz or one past that surah's last verse. If juz 2 starts at 2:142, juz 1 gives all of
      // surah 1 and then "1-141:2@1".
      int surah = 1;
      while (VerseOrdinal(surah, SurahVerseCount(surah)) < ordinal) ++surah;
      const int surahStart = VerseOrdinal(surah, 1);
      const int end = std::min(first[juz], VerseOrdinal(surah, SurahVerseCount(surah)) + 1);
      values.push_back(std::to_string(ordinal - surahStart + 1) + "-" +
                       std::to_string(end - surahStart) + ":" + std::to_string(surah) + "@" +
                       std::to_string(juz));
      ordinal = end;
    }
  }
  return values;
}

std::vector<std::string> CheckJuzTable(const std::vector<std::string>& values) {
  std::vector<std::string> problems;
  std::vector<int> count(kVerseCount, 0);
  int lastOrdinal = -1, lastJuz = 1;
  for (size_t k = 0; k < values.size(); ++k) {
    const std::string key = "key " + std::to_string(k + 1) + " (" + values[k] + ")";
    Stretch s;
    if (!ParseStretch(values[k], s)) {
      problems.push_back(key + ": not first-last:surah@juz with a real stretch of verses");
      continue;
    }
    const int first = VerseOrdinal(s.surah, s.first), last = VerseOrdinal(s.surah, s.last);
    // A stretch must start after the furthest verse any earlier one reached, and its juz may not
    // go down. A value that does not parse is skipped, so its verses are later reported as in no
    // stretch.
    if (first <= lastOrdinal || s.juz < lastJuz) problems.push_back(key + ": out of reading order");
    lastOrdinal = std::max(lastOrdinal, last);
    lastJuz = std::max(lastJuz, s.juz);
    for (int i = first; i <= last; ++i) ++count[i];
  }
  ReportRuns(
      count, [](int n) { return n == 0; }, "in no stretch", problems);
  ReportRuns(
      count, [](int n) { return n > 1; }, "in more than one stretch", problems);
  return problems;
}

std::string ComposeJuzFile(const std::vector<std::string>& values) {
  IniFileWriter out;
  out.Section(kJuzSection);
  for (size_t k = 0; k < values.size(); ++k) out.Key(std::to_string(k + 1), values[k]);
  return out.Take();
}

}  // namespace qalamora::data
