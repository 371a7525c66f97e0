/*
 * Holds where pages, juz, hizb quarters and prostrations fall as sorted verse ordinals, and finds
 * which of them holds a verse by binary search. One table of sections drives reading the layout
 * file, checking it and writing it back, so the three stay in step. LoadMushafLayout reads each
 * section's numbered keys, turns each "surah_verse" value into an ordinal, and keeps the layout
 * only when CheckMushafLayout finds nothing wrong.
 */
#include "mushaf/mushaf_layout.h"

#include <algorithm>

#include "mushaf/mushaf_files.h"
#include "quran/surah_table.h"
#include "quran/verse_ordinal.h"
#include "storage/folder_ini.h"
#include "storage/ini_writer.h"
#include "storage/program_folder.h"
#include "text/before_after.h"
#include "text/number_rules.h"

namespace qalamora {
namespace {

// The member pointer lets one loop fill, check or write any of the four vectors by its section
// name and expected count.
struct Section {
  const char* name;
  std::vector<int> MushafLayout::*starts;
  int count;
};

constexpr Section kSections[] = {
    {"page", &MushafLayout::pageStarts, kMushafPageCount},
    {"juz", &MushafLayout::juzStarts, kJuzCount},
    {"quarter", &MushafLayout::quarterStarts, kQuarterCount},
    {"sajdah", &MushafLayout::sajdahVerses, kSajdahCount},
};

std::string KeyOf(int ordinal) {
  const SurahVerse v = VerseAtOrdinal(ordinal);
  return std::to_string(v.surah) + "_" + std::to_string(v.verse);
}

// A value with no "_" gives -1, which the check then reports as no such verse.
int OrdinalOfKey(const std::string& key) {
  if (key.find('_') == std::string::npos) return -1;
  return VerseOrdinal(WholeNumber(GetBefore(key, "_")).value_or(-1),
                      WholeNumber(GetAfter(key, "_")).value_or(-1));
}

}  // namespace

int MushafLayout::PageOf(int ordinal) const {
  if (ordinal < 0 || ordinal >= kVerseCount || pageStarts.empty() || ordinal < pageStarts[0])
    return 0;
  // Counts the starts at or before the verse, and that count is its 1-based page. With starts {0,
  // 7, ...}, ordinal 7 is past two starts and so is on page 2.
  return static_cast<int>(std::upper_bound(pageStarts.begin(), pageStarts.end(), ordinal) -
                          pageStarts.begin());
}

int MushafLayout::FirstOf(int page) const {
  if (page < 1 || page > static_cast<int>(pageStarts.size())) return 0;
  return pageStarts[page - 1];
}

int MushafLayout::EndOf(int page) const {
  if (page < 1 || page > static_cast<int>(pageStarts.size())) return 0;
  // The last page ends at kVerseCount, and every other page ends where the next one starts.
  return page == static_cast<int>(pageStarts.size()) ? kVerseCount : pageStarts[page];
}

int MushafLayout::JuzOf(int ordinal) const {
  return static_cast<int>(std::upper_bound(juzStarts.begin(), juzStarts.end(), ordinal) -
                          juzStarts.begin());
}

// For a page FirstOf refuses, EndOf is 0, so this asks JuzOf for -1, which is 0 when every start
// is 0 or more.
int MushafLayout::JuzOfPage(int page) const { return JuzOf(EndOf(page) - 1); }

int MushafLayout::QuarterStartingAt(int ordinal) const {
  const auto it = std::lower_bound(quarterStarts.begin(), quarterStarts.end(), ordinal);
  // Only an exact start counts, and the index found is made 1-based.
  return it != quarterStarts.end() && *it == ordinal
             ? static_cast<int>(it - quarterStarts.begin()) + 1
             : 0;
}

int MushafLayout::QuarterOf(int ordinal) const {
  if (ordinal < 0 || ordinal >= kVerseCount) return 0;
  return static_cast<int>(std::upper_bound(quarterStarts.begin(), quarterStarts.end(), ordinal) -
                          quarterStarts.begin());
}

bool MushafLayout::IsSajdah(int ordinal) const {
  return std::binary_search(sajdahVerses.begin(), sajdahVerses.end(), ordinal);
}

std::vector<std::string> CheckMushafLayout(const MushafLayout& layout) {
  std::vector<std::string> problems;
  for (const Section& section : kSections) {
    const std::vector<int>& starts = layout.*section.starts;
    const std::string name = section.name;
    // A wrong count is the only report for that section, and its entries are not checked further.
    if (static_cast<int>(starts.size()) != section.count) {
      problems.push_back(name + ": " + std::to_string(starts.size()) + " entries, not " +
                         std::to_string(section.count));
      continue;
    }
    for (size_t i = 0; i < starts.size(); ++i) {
      if (starts[i] < 0 || starts[i] >= kVerseCount)
        problems.push_back(name + " " + std::to_string(i + 1) + ": no such verse");
      else if (i > 0 && starts[i] <= starts[i - 1])
        problems.push_back(name + " " + std::to_string(i + 1) + ": out of reading order");
    }
    // The sajdah section is the only one that need not begin at the first verse.
    if (name != "sajdah" && !starts.empty() && starts[0] != 0)
      problems.push_back(name + " 1: does not start at 1:1");
  }
  return problems;
}

std::string ComposeMushafLayoutSections(const MushafLayout& layout) {
  IniFileWriter out;
  for (const Section& section : kSections) {
    out.Section(section.name);
    const std::vector<int>& starts = layout.*section.starts;
    for (size_t i = 0; i < starts.size(); ++i) out.Key(std::to_string(i + 1), KeyOf(starts[i]));
  }
  return out.Take();
}

std::optional<MushafLayout> LoadMushafLayout(const ProgramFolder& folder) {
  if (!FileExists(folder.Path(kMushafLayoutFile))) return std::nullopt;
  MushafLayout layout;
  for (const Section& section : kSections) {
    std::vector<int>& starts = layout.*section.starts;
    for (int i = 1; i <= section.count; ++i) {
      const std::string key =
          ReadIniValue(folder, kMushafLayoutFile, section.name, std::to_string(i));
      // An empty value ends the section, so a gap leaves it short and the count check then refuses
      // the layout.
      if (key.empty()) break;
      starts.push_back(OrdinalOfKey(key));
    }
  }
  if (!CheckMushafLayout(layout).empty()) return std::nullopt;
  return layout;
}

}  // namespace qalamora
