#include "texts/verse_file.h"

#include <array>
#include <string_view>

#include "quran/surah_table.h"
#include "storage/atomic_file.h"
#include "storage/ini_writer.h"

namespace qalamora::data {
namespace {

const std::array<int, kSurahCount + 2>& FirstOrdinals() {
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
  size_t start = 0;
  int line = 0, count = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    const std::string_view row(bytes.data() + start, end - start);
    start = end + 1;
    ++line;
    const size_t tab1 = row.find('\t');
    const size_t tab2 = tab1 == std::string_view::npos ? tab1 : row.find('\t', tab1 + 1);
    const int ordinal = tab2 == std::string_view::npos
                            ? -1
                            : VerseOrdinal(ParseNumber(row.substr(0, tab1)),
                                           ParseNumber(row.substr(tab1 + 1, tab2 - tab1 - 1)));
    if (ordinal < 0 || seen[ordinal]) {
      error = fsPath + ":" + std::to_string(line) + ": not a new verse of the Quran";
      return false;
    }
    seen[ordinal] = true;
    verses[ordinal] = Unescape(row.substr(tab2 + 1));
    ++count;
  }
  if (count != kVerseCount) {
    error = fsPath + ": " + std::to_string(count) + " verses, not " + std::to_string(kVerseCount);
    return false;
  }
  return true;
}

}  // namespace qalamora::data
