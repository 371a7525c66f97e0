/*
 * Maps surah and verse to a reading-order ordinal, writes a text file from entries held by
 * ordinal, and reads the extraction script's TSV into that same ordinal layout. Reading and
 * writing both index through VerseOrdinal, whose table of each surah's first ordinal is built
 * once, on first use.
 */
#include "texts/verse_file.h"

#include <array>
#include <string_view>
#include <vector>

#include "quran/surah_table.h"
#include "storage/atomic_file.h"
#include "storage/ini_writer.h"
#include "text/number_rules.h"
#include "text/string_edit.h"

namespace qalamora::data {
namespace {

const std::array<int, kSurahCount + 2>& FirstOrdinals() {
  // first[s] is the ordinal of s:1: first[1] is 0, each surah adds its verse count, and
  // first[kSurahCount + 1] is the total; index 0 is unused.
  static const auto table = [] {
    std::array<int, kSurahCount + 2> first{};
    for (int s = 1; s <= kSurahCount; ++s) first[s + 1] = first[s] + SurahVerseCount(s);
    return first;
  }();
  return table;
}

// Undoes the escapes of the extraction script: \\, \t, \n and \r.
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out.push_back(text[i]);
      continue;
    }
    const char next = text[++i];
    out.push_back(next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next);
  }
  return out;
}

}  // namespace

int VerseOrdinal(int surah, int verse) {
  if (surah < 1 || surah > kSurahCount || verse < 1 || verse > SurahVerseCount(surah)) return -1;
  return FirstOrdinals()[surah] + verse - 1;
}

std::string ComposeTextFile(const std::vector<std::string>& entries) {
  IniFileWriter out;
  for (int s = 1; s <= kSurahCount; ++s) {
    bool header = false;
    for (int v = 1; v <= SurahVerseCount(s); ++v) {
      const auto ordinal = static_cast<size_t>(VerseOrdinal(s, v));
      if (ordinal >= entries.size() || entries[ordinal].empty()) continue;
      // The section header is written only just before the surah's first non-empty entry.
      if (!header) out.Section(std::to_string(s));
      header = true;
      out.Key(std::to_string(s) + "_" + std::to_string(v), entries[ordinal]);
    }
  }
  return out.Take();
}

bool ReadVerseTsv(const std::string& fsPath, std::vector<std::string>& verses, std::string& error) {
  std::string bytes;
  if (!ReadWholeFile(fsPath, bytes)) {
    error = fsPath + ": cannot be read";
    return false;
  }
  verses.assign(kVerseCount, std::string());
  std::vector<bool> seen(kVerseCount, false);
  std::vector<std::string_view> rows = SplitViews(bytes, "\n");
  if (rows.back().empty()) rows.pop_back();  // the last line's end
  int line = 0, count = 0;
  for (const std::string_view row : rows) {
    ++line;
    const size_t tab1 = row.find('\t');
    const size_t tab2 = tab1 == std::string_view::npos ? tab1 : row.find('\t', tab1 + 1);
    const int ordinal =
        tab2 == std::string_view::npos
            ? -1
            : VerseOrdinal(WholeNumber(row.substr(0, tab1)).value_or(-1),
                           WholeNumber(row.substr(tab1 + 1, tab2 - tab1 - 1)).value_or(-1));
    // A line without two tabs, or with an unknown surah or verse, gives -1. A verse already seen
    // is refused too, and the message gives the 1-based line number.
    if (ordinal < 0 || seen[ordinal]) {
      error = fsPath + ":" + std::to_string(line) + ": not a new verse of the Quran";
      return false;
    }
    seen[ordinal] = true;
    verses[ordinal] = Unescape(row.substr(tab2 + 1));
    ++count;
  }
  // Since out-of-range and repeated verses are refused, a count of kVerseCount means every verse
  // is present.
  if (count != kVerseCount) {
    error = fsPath + ": " + std::to_string(count) + " verses, not " + std::to_string(kVerseCount);
    return false;
  }
  return true;
}

}  // namespace qalamora::data
