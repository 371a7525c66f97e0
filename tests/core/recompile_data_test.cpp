// "Recompile Data": the word index and the paging files rebuilt from the
// folder's own texts and books, the reader's records left byte for byte.
#include "recompile_data.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "storage/data_files.h"
#include "storage/folder_ini.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "support/hadith_fixture.h"
#include "support/temp_folder.h"
#include "support/word_index_texts.h"

namespace qalamora {
namespace {

using test::TempFolder;

const char* const kRecords[] = {"/data/bookmark.ini", "/data/tracked.ini", "/data/trackedh.ini",
                                "/data/group.ini", "\\data\\texture.ini"};

void WriteRecords(const TempFolder& folder) {
  for (const char* file : kRecords) folder.write(file, std::string("[1]\r\n2_255=mine ") + file);
}

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(RecompileData, RebuildsWhatIsStaleAndKeepsTheRecords) {
  TempFolder folder;
  test::WriteStandInQuranTexts(folder);
  test::WriteHadithFixture(folder);
  WriteRecords(folder);
  const std::string paging1 = folder.read("/data/hadith/1/paging.ini");
  folder.write("/data/hadith/1/paging.ini", "[page]\r\n12=999\r\n");

  const ProgramFolder program(folder.root());
  std::vector<std::string> labels;
  const RecompileReport report =
      RecompileData(program, [&](int, int, const std::string& label) { labels.push_back(label); });
  ASSERT_TRUE(report.ok()) << report.text();
  EXPECT_TRUE(Has(report.rebuilt, std::string(kMujamWordFile)));
  EXPECT_TRUE(Has(report.rebuilt, "/data/hadith/1/paging.ini"));
  EXPECT_TRUE(Has(report.rebuilt, "/data/hadith/2/paging.ini"));
  EXPECT_TRUE(Has(labels, "the paging file of book 2"));
  // The book's own paging file comes back byte for byte; book 2, a heading alone, gets an empty
  // one.
  EXPECT_EQ(folder.read("/data/hadith/1/paging.ini"), paging1);
  EXPECT_EQ(folder.read("/data/hadith/2/paging.ini"), "[page]\r\n");
  EXPECT_EQ(ReadIniValue(program, kMujamMapFile, kMujamMapSection,
                         IniStore::Shared().keys(program.Path(kMujamWordFile), "7").at(0))
                .back(),
            ',');
  for (const char* file : kRecords)
    EXPECT_EQ(folder.read(file), std::string("[1]\r\n2_255=mine ") + file) << file;

  // A second run finds everything in order and writes nothing.
  const RecompileReport again = RecompileData(program);
  EXPECT_TRUE(again.ok());
  EXPECT_TRUE(again.rebuilt.empty()) << again.text();
  EXPECT_EQ(again.unchanged.size(), 5u);
}

TEST(RecompileData, ATextMissingAVerseLeavesTheWordIndexAsItIs) {
  TempFolder folder;
  test::WriteStandInQuranTexts(folder, "2_255");
  folder.write(std::string(kMujamWordFile), "[2]\r\nk=old\r\n");
  const RecompileReport report = RecompileData(ProgramFolder(folder.root()));
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_NE(report.problems[0].find("lacks verse 255:2"), std::string::npos) << report.problems[0];
  EXPECT_EQ(folder.read(std::string(kMujamWordFile)), "[2]\r\nk=old\r\n");
}

// Whole printed numbers in ascending order, others after them in text order;
// of two hadith with one printed number the later wins, as in CreateLoc.
TEST(RecompileData, PagingFollowsTheTextFiles) {
  TempFolder folder;
  folder.writeIni(std::string(kBookListFile), {{"1", {{"inuse", "1"}, {"kitab", "B"}}}});
  folder.writeIni(std::string(kHadithConfigFile),
                  {{"indexdoc", {{"1", "2"}}}, {"1", {{"tos", "4"}}}});
  folder.writeIni("/data/hadith/1/tosh1.ini", {{"1", {{"hadith", "0"}, {"hadno", "0"}}},
                                               {"2", {{"hadith", "1"}, {"hadno", "12"}}},
                                               {"3", {{"hadith", "1"}, {"hadno", "12a"}}}});
  folder.writeIni("/data/hadith/1/tosh2.ini", {{"4", {{"hadith", "1"}, {"hadno", "3"}}},
                                               {"5", {{"hadith", "1"}, {"hadno", "012"}}},
                                               {"6", {{"hadith", "1"}, {"hadno", "12"}}}});
  ASSERT_TRUE(RecompileData(ProgramFolder(folder.root())).problems.size() == 1);  // no qur_a
  EXPECT_EQ(folder.read("/data/hadith/1/paging.ini"),
            "[page]\r\n3=4\r\n12=6\r\n12a=3\r\n012=5\r\n");
}

}  // namespace
}  // namespace qalamora
