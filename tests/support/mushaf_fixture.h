#pragma once
// A Mushaf of even pages in a test folder: page p starts at verse ordinal
// (p - 1) * 6236 / 604, juz and quarters likewise, and each verse's text is
// "TEXT" followed by its key. Enough for the window and the command line;
// the real page layout is tested on the data packages.
#include <string>

#include "mushaf/mushaf_files.h"
#include "mushaf/mushaf_layout.h"
#include "quran/surah_table.h"
#include "quran/verse_ordinal.h"
#include "support/temp_folder.h"

namespace qalamora::test {

inline MushafLayout EvenMushafLayout() {
  MushafLayout layout;
  const auto even = [](std::vector<int>& starts, int count) {
    for (int i = 0; i < count; ++i) starts.push_back(i * kVerseCount / count);
  };
  even(layout.pageStarts, kMushafPageCount);
  even(layout.juzStarts, kJuzCount);
  even(layout.quarterStarts, kQuarterCount);
  for (int i = 0; i < kSajdahCount; ++i) layout.sajdahVerses.push_back(100 + i * 400);
  return layout;
}

inline void WriteMushafFixture(const TempFolder& folder) {
  std::string layout = ComposeMushafLayoutSections(EvenMushafLayout()) + "[surah]\r\n";
  for (int s = 1; s <= kSurahCount; ++s)
    layout += std::to_string(s) + "=name" + std::to_string(s) + "\r\n";
  folder.write(std::string(kMushafLayoutFile), layout);
  std::string text;
  for (int ordinal = 0; ordinal < kVerseCount; ++ordinal) {
    const SurahVerse v = VerseAtOrdinal(ordinal);
    const std::string key = std::to_string(v.surah) + "_" + std::to_string(v.verse);
    if (v.verse == 1) text += "[" + std::to_string(v.surah) + "]\r\n";
    text += key + "=TEXT" + key + "\r\n";
  }
  folder.write(std::string(kMushafTextFile), text);
  folder.write(std::string(kFontFolder) + std::string(kMushafFontName), "font");
}

}  // namespace qalamora::test
