/*
 * Checks the hadith store. LocateHadithEntry turns a "book_entry" key into a file and section. An
 * entry below the book's tos value in config.ini lies in tosh1.ini, and the rest lie in tosh2.ini.
 * The value readers, the text builder and the kitab title editor all go through that lookup, so a
 * key it cannot place reads as empty or as Error with a notice. The index writers that append to
 * loc.ini and paging.ini are checked too.
 */
#include "hadith/hadith_store.h"

#include <gtest/gtest.h>

#include "hadith/hadith_index_writers.h"
#include "storage/folder_ini.h"
#include "support/hadith_fixture.h"

namespace qalamora {
namespace {

using test::HadithFolder;

TEST(HadithStore, EntryBelowTosIsInFirstFileFromTosOnInSecond) {
  HadithFolder data;
  // A book whose entries pass 32767: the split is the same comparison, wider.
  data.dir.writeIni("/data/hadith/config.ini",
                    {{"1", {{"tos", "5"}}}, {"3", {{"tos", "40000"}}}, {"4", {{"tos", " 7 "}}}});
  // Book 1 splits at 5. For book 3, 32768 still lies in tosh1, so the value is not cut to 16 bits.
  // Book 4's " 7 " is read as 7 despite the spaces. The section is always the entry part of the
  // key.
  const std::pair<const char*, const char*> cases[] = {
      {"1_4", "/data/hadith/1/tosh1.ini"},     {"1_5", "/data/hadith/1/tosh2.ini"},
      {"1_6", "/data/hadith/1/tosh2.ini"},     {"3_39999", "/data/hadith/3/tosh1.ini"},
      {"3_40000", "/data/hadith/3/tosh2.ini"}, {"3_32768", "/data/hadith/3/tosh1.ini"},
      {"4_6", "/data/hadith/4/tosh1.ini"},
  };
  for (const auto& [key, file] : cases) {
    const auto place = LocateHadithEntry(data.folder, key);
    ASSERT_TRUE(place) << key;
    EXPECT_EQ(place->file, file) << key;
    EXPECT_EQ(place->section, SplitHadithKey(key).entry);
  }
  // No tos for the book, a non-numeric entry, an empty entry, one too large for 32 bits, or no
  // underscore: nothing is located.
  for (const char* key : {"2_1", "1_abc", "1_", "1_99999999999", "nokey"})
    EXPECT_FALSE(LocateHadithEntry(data.folder, key)) << key;
}

TEST(HadithStore, ValuesComeFromTheEntrysFile) {
  HadithFolder data;
  // Values come from the located file, and a missing key gives an empty string. GetIDocCount
  // returns the count as text.
  EXPECT_EQ(GetHadithValue(data.folder, "1_4", "hadno"), "13");
  EXPECT_EQ(GetHadithValue(data.folder, "1_5", "hadno"), "14");
  EXPECT_EQ(GetHadithKitabName(data.folder, "1_1"), "Kitab of Tests");
  EXPECT_EQ(GetHadithValue(data.folder, "1_5", "none"), "");
  EXPECT_EQ(GetHadithValue(data.folder, "2_1", "hadno"), "");  // no tos: not located
  EXPECT_EQ(GetConfigH(data.folder, "1", "arab"), "ARAB");
  EXPECT_EQ(GetConfigH(data.folder, "1", "none"), "");
  EXPECT_EQ(GetIDocCount(data.folder, "1"), "2");
}

TEST(HadithStore, HadithTextForms) {
  HadithFolder data;
  // Entry 5 has no hadno, entry 6 has hadno 0 and so is a heading, and entry 7 has hadno 12.
  data.dir.writeIni("/data/hadith/1/tosh2.ini", {{"5", {{"tost", "no number"}}},
                                                 {"6", {{"hadno", "0"}, {"tost", "Second Bab"}}},
                                                 {"7", {{"hadno", "12"}, {"tost", "abc"}}}});
  const std::pair<const char*, const char*> cases[] = {
      {"1_7", "12 - abc"},
      {"1_6", "Second Bab"},  // a heading: the text alone
      {"1_3", "12 - #SANAD#chain#MATAN#body#NOTAS#note"},
      {"1_5", " - no number"},  // a missing number is not "0"
  };
  for (const auto& [key, text] : cases) {
    const HadithText got = GetHadithText(data.folder, key);
    EXPECT_EQ(got.text, text) << key;
    EXPECT_FALSE(got.error) << key;
  }
}

TEST(HadithStore, MalformedEntriesGiveTheErrorAndTextError) {
  HadithFolder data;
  data.dir.writeIni("/data/hadith/config.ini",
                    {{"1", {{"tos", "5"}}}, {"3", {{"tos", "many"}}}, {"4", {{"tos", "9"}}}});
  // Book 2 has no tos, book 3 a tos that is no number; 1_99 is beyond the book;
  // 1_x12 and 1_99999999999 are no 32-bit numbers.
  for (const char* key : {"2_1", "3_1", "1_99", "1_x12", "1_99999999999", "4_1", ""}) {
    const HadithText got = GetHadithText(data.folder, key);
    EXPECT_EQ(got.text, "Error") << key;
    ASSERT_TRUE(got.error) << key;
    EXPECT_EQ(*got.error,
              (Notice{"Error detected while executing procedure 'GetHadithTExt' with '" +
                          std::string(key) + "'",
                      "Error", NoticeIcon::Exclamation}));
  }
}

TEST(HadithStore, KitabTitleEditWritesTheEntrysFile) {
  HadithFolder data;
  // A located entry has its kitab value rewritten in its own file. A key that cannot be located
  // returns false and writes nothing.
  EXPECT_TRUE(SaveKitabName(data.folder, "1_1", "Renamed"));
  EXPECT_EQ(GetHadithKitabName(data.folder, "1_1"), "Renamed");
  EXPECT_NE(data.dir.read("/data/hadith/1/tosh1.ini").find("kitab=Renamed"), std::string::npos);
  EXPECT_FALSE(SaveKitabName(data.folder, "2_1", "Lost"));
  EXPECT_EQ(data.dir.read("/data/hadith/2/tosh1.ini").find("Lost"), std::string::npos);
}

TEST(HadithIndexWriters, NewLocAppendsAfterTheKeysThere) {
  HadithFolder data;
  // Each call appends the next xN key, holding the second argument, to the section named by the
  // first, in the book given by the third. A new section starts at x1. A book without a folder
  // fails and gets no loc.ini.
  EXPECT_TRUE(CreateNewLoc(data.folder, "2", "9", "1"));
  EXPECT_TRUE(CreateNewLoc(data.folder, "40", "11", "1"));  // a bab not yet listed
  EXPECT_TRUE(CreateNewLoc(data.folder, "40", "12", "1"));
  EXPECT_FALSE(CreateNewLoc(data.folder, "1", "3", "5"));  // a book without a folder
  EXPECT_EQ(data.dir.read("/data/hadith/1/loc.ini"),
            "[2]\r\nx1=3\r\nx2=4\r\nx3=5\r\nx4=9\r\n[6]\r\nx1=7\r\n[40]\r\nx1=11\r\nx2=12\r\n");
  EXPECT_FALSE(data.dir.exists("/data/hadith/5/loc.ini"));  // its folder does not exist
  // Writes key 16 = 8 in the page section of book 1's paging.ini.
  EXPECT_TRUE(CreateSufranPaging(data.folder, "16", "8", "1"));
  EXPECT_EQ(ReadIniValue(data.folder, "/data/hadith/1/paging.ini", "page", "16"), "8");
}

TEST(HadithIndexWriters, CreateLocPagesEveryHadithOfBookOne) {
  HadithFolder data;
  // The existing 99=1 is kept. Printed 12 is written first for entry 3 and overwritten in place by
  // entry 7, giving 12=7 ahead of 13 and 14. Entry 6, with hadith=0, is skipped.
  data.dir.writeIni("/data/hadith/1/paging.ini", {{"page", {{"99", "1"}}}});
  // Entry 7 shares printed number 12 with entry 3: the later one wins.
  data.dir.writeIni("/data/hadith/1/tosh2.ini", {{"5", {{"hadith", "1"}, {"hadno", "14"}}},
                                                 {"6", {{"hadith", "0"}, {"hadno", "0"}}},
                                                 {"7", {{"hadith", "1"}, {"hadno", "12"}}}});
  std::vector<std::string> labels;
  EXPECT_TRUE(CreateLoc(data.folder, [&](int value, int maximum, const std::string& label) {
    EXPECT_LE(value, maximum);
    labels.push_back(label);
  }));
  EXPECT_EQ(data.dir.read("/data/hadith/1/paging.ini"),
            "[page]\r\n99=1\r\n12=7\r\n13=4\r\n14=5\r\n");
  // Two passes: the first in steps of 25% and the second in thirds shown to one decimal, truncated
  // to 66.6.
  const std::vector<std::string> expected = {
      "25%, please wait... (1)",  "50%, please wait... (1)",   "75%, please wait... (1)",
      "100%, please wait... (1)", "33.3%, please wait... (1)", "66.6%, please wait... (1)",
      "100%, please wait... (1)"};
  EXPECT_EQ(labels, expected);
}

}  // namespace
}  // namespace qalamora
