/*
 * Tests the verse numbering and the two verse file formats. VerseOrdinal gives a verse's 0-based
 * place in reading order, or -1 when there is no such verse. ComposeTextFile writes an
 * ordinal-indexed vector as one CRLF INI section per surah. ReadVerseTsv reads surah, verse and
 * text columns with backslash escapes, in any order, and refuses a file unless it names every
 * verse exactly once.
 */
#include "texts/verse_file.h"

#include <gtest/gtest.h>

#include "quran/surah_table.h"
#include "support/temp_folder.h"

namespace qalamora::data {
namespace {

TEST(VerseOrdinal, ReadingOrderAndBounds) {
  EXPECT_EQ(VerseOrdinal(1, 1), 0);
  // Surah 1 has seven verses, taking ordinals 0 to 6, so 2:1 is ordinal 7.
  EXPECT_EQ(VerseOrdinal(2, 1), 7);
  EXPECT_EQ(VerseOrdinal(114, 6), kVerseCount - 1);
  // Surah 0, verse 0, 1:8, surah 115 and 2:287 all lie outside the table.
  for (auto [s, v] : {std::pair{0, 1}, {1, 0}, {1, 8}, {115, 1}, {2, 287}})
    EXPECT_EQ(VerseOrdinal(s, v), -1);
}

TEST(ComposeTextFile, OneSectionPerSurahWithVerseKeysAndCrlf) {
  std::vector<std::string> entries(kVerseCount, "x");
  entries[VerseOrdinal(2, 255)] = "Ayat al-Kursi";
  const std::string file = ComposeTextFile(entries);
  // 16 characters reach past the header and the first entry into the key of the second.
  EXPECT_EQ(file.substr(0, 16), "[1]\r\n1_1=x\r\n1_2=");
  EXPECT_NE(file.find("\r\n[2]\r\n2_1=x\r\n"), std::string::npos);
  EXPECT_NE(file.find("\r\n2_255=Ayat al-Kursi\r\n"), std::string::npos);
  EXPECT_EQ(file.substr(file.size() - 9), "114_6=x\r\n");
}

TEST(ComposeTextFile, LeavesOutVersesAndSurahsWithoutEntries) {
  std::vector<std::string> entries(kVerseCount);
  entries[VerseOrdinal(2, 255)] = "a";
  entries[VerseOrdinal(2, 256)] = "b";
  // Empty entries are left out, and so is every surah section that would have none.
  EXPECT_EQ(ComposeTextFile(entries), "[2]\r\n2_255=a\r\n2_256=b\r\n");
}

std::string CompleteTsv() {
  std::string tsv;
  for (int s = 1; s <= kSurahCount; ++s)
    for (int v = 1; v <= SurahVerseCount(s); ++v)
      tsv += std::to_string(s) + "\t" + std::to_string(v) + "\tverse " + std::to_string(v) + "\n";
  return tsv;
}

TEST(ReadVerseTsv, CompleteFileInAnyOrderWithEscapes) {
  test::TempFolder folder;
  std::string tsv = CompleteTsv();
  // The 15 characters of "2\t255\tverse 255" become a text holding escaped tab, backslash and
  // newline, which must read back as the real characters.
  tsv.replace(tsv.find("2\t255\tverse 255"), 15, "2\t255\ta\\tb\\\\c\\nd");
  // The 12-character line of 2:1 is removed and written first instead, showing that line order
  // does not matter.
  folder.write("/x.tsv", "2\t1\tmoved first\n" + tsv.replace(tsv.find("2\t1\tverse 1\n"), 12, ""));
  std::vector<std::string> verses;
  std::string error;
  ASSERT_TRUE(ReadVerseTsv(folder.fs("/x.tsv"), verses, error)) << error;
  EXPECT_EQ(verses[VerseOrdinal(2, 1)], "moved first");
  EXPECT_EQ(verses[VerseOrdinal(2, 255)], "a\tb\\c\nd");
  EXPECT_EQ(verses[VerseOrdinal(114, 6)], "verse 6");
}

TEST(ReadVerseTsv, RefusesIncompleteOrRepeatedVerses) {
  test::TempFolder folder;
  const std::string tsv = CompleteTsv();
  const std::pair<const char*, std::string> cases[] = {
      {"missing verse", tsv.substr(0, tsv.rfind("114\t6\t"))},
      {"repeated verse", tsv + "1\t1\tagain\n"},
      {"no such verse", tsv + "1\t8\tnone\n"},
      {"no text column", "1\t1\n"},
  };
  for (const auto& [name, bytes] : cases) {
    folder.write("/x.tsv", bytes);
    std::vector<std::string> verses;
    std::string error;
    EXPECT_FALSE(ReadVerseTsv(folder.fs("/x.tsv"), verses, error)) << name;
    // Every refusal must name the file it came from.
    EXPECT_NE(error.find("x.tsv"), std::string::npos) << name << ": " << error;
  }
}

}  // namespace
}  // namespace qalamora::data
