/*
 * Checks the surah table: single fields read by GetThisSurah, verse counts that must sum to the
 * whole, matching of typed surah names, and the building and parsing of "surah_verse" keys.
 */
#include "quran/surah_table.h"

#include <gtest/gtest.h>

namespace qalamora {
namespace {

TEST(SurahTable, FieldsOfARow) {
  // With the last argument true, the surah is taken from before the "_", so "2_255" reads the same
  // row as "2"; field 3 is the verse count and field 0 joins the row's fields with ":".
  EXPECT_EQ(GetThisSurah(3, "2_255", true), "286");
  EXPECT_EQ(GetThisSurah(3, "2", false), "286");
  EXPECT_EQ(GetThisSurah(0, "1", false), "1:al-Fatihah:7:1");
  EXPECT_EQ(GetThisSurah(2, "4", false), "al-Nisa\x92");
  EXPECT_EQ(GetThisSurah(2, "3", false), "Ali \x91Imran");
  EXPECT_EQ(GetThisSurah(4, "110", false), "2");
  EXPECT_EQ(GetThisSurah(1, "114", false), "114");
}

// A surah outside 1 to 114, a non-number and an empty key all give "", as does field 5.
TEST(SurahTable, OutOfRangeIsEmpty) {
  for (const char* surah : {"0", "115", "-1", "x", ""})
    EXPECT_EQ(GetThisSurah(2, surah, false), "") << surah;
  EXPECT_EQ(GetThisSurah(2, "115_1", true), "");
  EXPECT_EQ(GetThisSurah(5, "2", false), "");
}

TEST(SurahTable, VerseCountsAddUp) {
  int total = 0;
  for (int s = 1; s <= kSurahCount; ++s) total += SurahVerseCount(s);
  EXPECT_EQ(total, kVerseCount);
}

TEST(SurahTable, MatchSurahName) {
  const std::pair<const char*, int> cases[] = {
      {"yaasin", 36}, {"baqarah", 2}, {"a", 1},   {"nisa", 4},  {"NISA", 4},
      {"al-nisa", 4}, {"jumuah", 62}, {"zzz", 0}, {"Imran", 3}, {"naazi'at", 79},
  };
  // Matching ignores letter case and a leading "al-"; text that matches no surah gives 0.
  for (const auto& [text, surah] : cases) EXPECT_EQ(MatchSurahName(text), surah) << text;
}

TEST(SurahTable, TranslateKey) {
  // Style 2 gives prefix, a space, the name, then verse:surah, so a prefix ending in a blank
  // yields the double space; style 1 gives word, verse, word and name; style 3 gives "".
  EXPECT_EQ(TranslateKey("2_255", 2, "", "Surah "), "Surah  al-Baqarah 255:2");
  EXPECT_EQ(TranslateKey("2_255", 1, "Verse", "of"), "Verse 255 of al-Baqarah");
  EXPECT_EQ(TranslateKey("2_255", 3, "a", "b"), "");
}

TEST(SurahTable, GetSandV) {
  EXPECT_EQ(GetSandV("2_255", false), 2);
  EXPECT_EQ(GetSandV("2_255", true), 255);
  // Keys that are not a surah and verse joined by "_" give 0.
  EXPECT_EQ(GetSandV("root2", true), 0);
  EXPECT_EQ(GetSandV("j1_root_2", false), 0);
}

}  // namespace
}  // namespace qalamora
