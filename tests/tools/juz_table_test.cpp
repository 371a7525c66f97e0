/*
 * Tests JuzStretches, which turns the first verse of each of the 30 juz into stretches written
 * "first-last:surah@juz", each a run of one surah's verses inside one juz. It also tests
 * ComposeJuzFile and CheckJuzTable, which validates a list of such stretches. The Madani starts
 * give 135 stretches that CheckJuzTable accepts, and each kind of fault is planted in a copy of
 * them.
 */
#include "texts/juz_table.h"

#include <gtest/gtest.h>

namespace qalamora::data {
namespace {

// The first verse of each juz in the Madani division.
const std::vector<VersePosition> kMadaniStarts = {
    {1, 1},   {2, 142}, {2, 253}, {3, 93},  {4, 24},  {4, 148}, {5, 82},  {6, 111},
    {7, 88},  {8, 41},  {9, 93},  {11, 6},  {12, 53}, {15, 1},  {17, 1},  {18, 75},
    {21, 1},  {23, 1},  {25, 21}, {27, 56}, {29, 46}, {33, 31}, {36, 28}, {39, 32},
    {41, 47}, {46, 1},  {51, 31}, {58, 1},  {67, 1},  {78, 1}};

TEST(JuzStretches, MadaniDivisionHas135StretchesInReadingOrder) {
  std::string error;
  const auto values = JuzStretches(kMadaniStarts, error);
  ASSERT_EQ(values.size(), 135u) << error;
  EXPECT_EQ(values[0], "1-7:1@1");
  EXPECT_EQ(values[1], "1-141:2@1");
  // Surah 2 crosses the starts of juz 2 and 3, so it splits into 1-141, 142-252 and 253-286.
  EXPECT_EQ(values[2], "142-252:2@2");
  EXPECT_EQ(values[3], "253-286:2@3");
  EXPECT_EQ(values[134], "1-6:114@30");
  EXPECT_TRUE(CheckJuzTable(values).empty());
  // The values become keys 1, 2 and so on of a [juz] section, with each line ending in CRLF.
  EXPECT_EQ(ComposeJuzFile({"1-7:1@1", "1-141:2@1"}), "[juz]\r\n1=1-7:1@1\r\n2=1-141:2@1\r\n");
}

TEST(JuzStretches, RefusesStartsThatAreNotThirtyInOrder) {
  std::string error;
  auto shuffled = kMadaniStarts;
  std::swap(shuffled[3], shuffled[4]);
  auto late = kMadaniStarts;
  late[0] = {1, 2};
  // Starts out of order, a first start other than 1:1, and only 29 starts must each give an empty
  // result and an error.
  for (const auto& starts :
       {shuffled, late,
        std::vector<VersePosition>(kMadaniStarts.begin(), kMadaniStarts.end() - 1)}) {
    error.clear();
    EXPECT_TRUE(JuzStretches(starts, error).empty());
    EXPECT_FALSE(error.empty());
  }
}

TEST(CheckJuzTable, FindsEveryKindOfFault) {
  std::string error;
  const auto good = JuzStretches(kMadaniStarts, error);
  struct Case {
    const char* name;
    std::vector<std::string> values;
    const char* expected;
  };
  // Both helpers change a copy of the good table, leaving it intact for the later cases.
  auto with = [&](size_t index, const char* value) {
    auto v = good;
    v[index] = value;
    return v;
  };
  auto without = [&](size_t index) {
    auto v = good;
    v.erase(v.begin() + index);
    return v;
  };
  auto swapped = good;
  std::swap(swapped[5], swapped[6]);
  // Keys in messages are 1-based. Surah 1 has 7 verses, so 1-8 runs past its end, and 31 is past
  // the last juz.
  const Case cases[] = {
      {"a stretch left out", without(134), "verses 114:1-114:6 in no stretch"},
      {"a verse cut off", with(1, "1-140:2@1"), "verse 2:141 in no stretch"},
      {"overlap", with(2, "141-252:2@2"), "verse 2:141 in more than one stretch"},
      {"malformed", with(0, "1-7"), "key 1 (1-7): not first-last:surah@juz"},
      {"past the surah's end", with(0, "1-8:1@1"), "key 1 (1-8:1@1): not first-last"},
      {"juz out of range", with(0, "1-7:1@31"), "key 1 (1-7:1@31): not first-last"},
      {"out of reading order", swapped, "out of reading order"},
  };
  for (const auto& c : cases) {
    const auto problems = CheckJuzTable(c.values);
    std::string all;
    // All problems are joined so that the expected text may appear in any one of them.
    for (const auto& p : problems) all += p + "\n";
    EXPECT_NE(all.find(c.expected), std::string::npos) << c.name << ":\n" << all;
  }
}

}  // namespace
}  // namespace qalamora::data
