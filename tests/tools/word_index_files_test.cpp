/*
 * Checks the text that FormatWordIndex and FormatSurahNames produce by parsing it back with
 * IniDocument. The word list and heading files get one section per group from 2 to 33, including
 * groups with no word. The map file gets a single "pos" section, and lines end in CRLF.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/ini_document.h"
#include "wordindex/word_index_format.h"

namespace qalamora::data {
namespace {

// Three entries in groups 2, 7 and 33. The last has 101 occurrences and an empty map, the case the
// formatter must still write as a present, empty key.
WordIndex SmallIndex() {
  WordIndex index;
  index.entries = {
      {"k1", 2, "\xC2\xC8", "\xC2\xC8", 1, "1:1,"},
      {"k2", 7, "\xC8\xF3", "\xC8", 2, "2:1,3:1,"},
      {"k3", 33, "\xED", "\xED", 101, ""},
  };
  return index;
}

TEST(WordIndexFiles, EveryGroupHasASectionAndEachKeyItsThreeValues) {
  const WordIndexFileTexts files = FormatWordIndex(SmallIndex());
  const IniDocument list(files.wordList), heading(files.wordHeading), map(files.wordMap);

  std::vector<std::string> groups;
  // Groups 3 through 6 and the others without entries must still appear, so the expected list is
  // every number from 2 to 33 in order.
  for (int group = 2; group <= 33; ++group) groups.push_back(std::to_string(group));
  EXPECT_EQ(list.sections(), groups);
  EXPECT_EQ(heading.sections(), groups);
  EXPECT_EQ(map.sections(), std::vector<std::string>{"pos"});

  EXPECT_EQ(list.keys("7"), std::vector<std::string>{"k2"});
  EXPECT_EQ(list.value("7", "k2"), "\xC8\xF3");
  EXPECT_EQ(heading.value("7", "k2"), "\xC8");
  EXPECT_EQ(map.keys("pos"), (std::vector<std::string>{"k1", "k2", "k3"}));
  EXPECT_EQ(map.value("pos", "k2"), "2:1,3:1,");
  EXPECT_EQ(map.value("pos", "k3"), "");  // present, and empty: over the limit
  EXPECT_TRUE(list.keys("3").empty());
  // Checks the raw bytes: group 3 has no keys, so its header follows group 2's only line directly,
  // with CRLF line ends.
  EXPECT_NE(files.wordList.find("[2]\r\nk1=\xC2\xC8\r\n[3]\r\n"), std::string::npos);
}

TEST(WordIndexFiles, SurahNamesAreNumberedFromOne) {
  EXPECT_EQ(FormatSurahNames({"\xC7", "\xC8"}), "[surah]\r\n1=\xC7\r\n2=\xC8\r\n");
}

}  // namespace
}  // namespace qalamora::data
