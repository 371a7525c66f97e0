/*
 * Tests the reading records in tracked.ini and trackedh.ini and the statistics built from them by
 * LoadStats, CreateHadithTRack and PercentText. StatsFolder gives each test a program root with a
 * data folder. Its books method writes the book list, the book titles and the read records
 * together, so totals and counts stay consistent. The expectations compare whole display strings,
 * the program's exact wording included.
 */
#include "records/reading_stats.h"

#include <gtest/gtest.h>

#include "reading/reading_records.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "support/temp_folder.h"
#include "text/percent_text.h"

namespace qalamora {
namespace {

using test::TempFolder;

struct StatsFolder {
  // data/ must exist first, because INI writes fail when their folder is missing.
  StatsFolder() { dir.write("/data/readme.txt", ""); }

  TempFolder dir;
  // Declared after dir, so dir is built first and its root is ready when the ProgramFolder is
  // constructed.
  ProgramFolder folder{dir.root()};

  // Books of e-books.ini with their totals, and how many hadith of each were read.
  void books(const std::vector<std::pair<std::string, int>>& totalsAndRead) {
    // Book i+1 gets the total from .first in e-books.ini and .second read keys in trackedh.ini,
    // key k holding k*7. For {"500", 4}, book 1 gets tos=500 and keys 1 to 4 holding 7, 14, 21 and
    // 28.
    TempFolder::Sections list, config, read;
    for (size_t i = 0; i < totalsAndRead.size(); ++i) {
      const std::string book = std::to_string(i + 1);
      list.push_back({book, {{"inuse", "1"}, {"tos", totalsAndRead[i].first}}});
      config.push_back({book, {{"kitab", "Book " + book}}});
      TempFolder::Keys keys;
      for (int k = 1; k <= totalsAndRead[i].second; ++k)
        keys.push_back({std::to_string(k), std::to_string(k * 7)});
      read.push_back({book, keys});
    }
    dir.writeIni("/data/hadith/e-books.ini", list);
    dir.writeIni("/data/hadith/config.ini", config);
    dir.writeIni("/data/trackedh.ini", read);
  }
};

// A repeated reading is dropped, and new verses are numbered in order of first reading. A hadith
// number of 0 or an empty one is not recorded. ClearStatQ empties only the verse records; the
// hadith records stay until ClearHadith.
TEST(ReadingRecords, EachReadingIsRecordedOnce) {
  StatsFolder data;
  TrackedRead(data.folder, 2, "2_255");
  TrackedRead(data.folder, 2, "2_1");
  TrackedRead(data.folder, 2, "2_255");
  TrackHadith(data.folder, "1", "12");
  TrackHadith(data.folder, "1", "0");  // a heading
  TrackHadith(data.folder, "1", "12");
  TrackHadith(data.folder, "1", "");  // an entry without a number
  EXPECT_EQ(data.dir.read("/data/tracked.ini"), "[2]\r\n1=2_255\r\n2=2_1\r\n");
  EXPECT_EQ(data.dir.read("/data/trackedh.ini"), "[1]\r\n1=12\r\n");

  EXPECT_TRUE(ClearStatQ(data.folder));
  EXPECT_EQ(data.dir.read("/data/tracked.ini"), "");
  EXPECT_EQ(data.dir.read("/data/trackedh.ini"), "[1]\r\n1=12\r\n");
  EXPECT_TRUE(ClearHadith(data.folder));
  EXPECT_EQ(LoadStats(data.folder).hadith.countText, "0 hadith over 0 of total hadith.");
}

// The repeated 39999 must not be added again, and the two new numbers take keys 40001 and 40002.
// The count therefore reaches 40002 instead of stopping at a 16-bit limit.
TEST(ReadingRecords, ABookOfMoreThan32767HadithKeepsCounting) {
  StatsFolder data;
  // More keys than one enumeration of 100,000 characters lists.
  TempFolder::Keys read;
  for (int k = 1; k <= 40000; ++k) read.push_back({std::to_string(k), std::to_string(k)});
  data.dir.writeIni("/data/trackedh.ini", {{"1", read}});
  TrackHadith(data.folder, "1", "39999");  // already read, near the end
  TrackHadith(data.folder, "1", "40001");
  TrackHadith(data.folder, "1", "40002");
  EXPECT_EQ(GetTrackedH(data.folder, "1"), 40002);
  EXPECT_EQ(ReadIniValue(data.folder, "/data/trackedh.ini", "1", "40001"), "40001");
  EXPECT_EQ(ReadIniValue(data.folder, "/data/trackedh.ini", "1", "40002"), "40002");
}

// Digits are cut, not rounded. 3/7 is 42.857% and shows 42.8; 1/6236 is 0.016% and shows 0.01;
// 12.3456% shows 12.3. Whole results drop the decimal point, as in 100 and 0.
TEST(ReadingStats, PercentagesAreCutNotRounded) {
  const std::tuple<double, double, const char*> cases[] = {
      {3, 7, "42.8"}, {1, 1, "100"}, {1, 6236, "0.01"}, {123456, 1000000, "12.3"}, {0, 5, "0"}};
  for (const auto& [part, whole, text] : cases) EXPECT_EQ(PercentText(part, whole), text);
}

// Four verses of 6236 is 0.064%, cut to 0.06. The first surah has 7 verses and 3 are read, leaving
// 4 unread at 42.8. One verse of the second surah's 286 is 0.349%, cut to 0.34. Row keys are root
// plus the surah number.
TEST(ReadingStats, QuranFigures) {
  StatsFolder data;
  for (const char* key : {"1_1", "1_2", "1_3"}) TrackedRead(data.folder, 1, key);
  TrackedRead(data.folder, 2, "2_255");
  const ReadingStats stats = LoadStats(data.folder);
  EXPECT_EQ(stats.quranPercentText, "You have navigate over 0.06% of Al-Quran.");
  EXPECT_EQ(stats.quranCountText, "4 verses over 6236 total verses.");
  ASSERT_EQ(stats.surahs.size(), 114u);
  const StatsRow& fatihah = stats.surahs[0];
  EXPECT_EQ(fatihah.key, "root1");
  EXPECT_EQ(fatihah.text, "al-Fatihah");
  EXPECT_EQ(
      (std::vector<std::string>{fatihah.total, fatihah.read, fatihah.unread, fatihah.percent}),
      (std::vector<std::string>{"7", "3", "4", "42.8"}));
  EXPECT_EQ(stats.surahs[1].percent, "0.34");
  EXPECT_EQ(stats.surahs[113].percent, "0");
}

// An empty data folder gives zero counts and no hadith rows, yet still reports the fixed 6236
// total.
TEST(ReadingStats, NothingRecordedReadsAsZero) {
  StatsFolder data;
  const ReadingStats stats = LoadStats(data.folder);
  EXPECT_EQ(stats.quranPercentText, "You have navigate over 0% of Al-Quran.");
  EXPECT_EQ(stats.quranCountText, "0 verses over 6236 total verses.");
  EXPECT_TRUE(stats.hadith.rows.empty());
  EXPECT_EQ(stats.hadith.percentText, "You have navigate over 0% of Hadith.");
}

// 29 of 3000 is 0.97%, which shows as <1 with the less-than wording, while 30 of 3000 is exactly
// 1%. Reads from books without a total still count toward the sum: 102 read over 200 gives 51%,
// while the rows show 0, 0 and 50. 400 of 40000 checks totals wider than 16 bits.
TEST(ReadingStats, HadithFiguresBelowAndFromOnePercent) {
  struct Case {
    std::vector<std::pair<std::string, int>> books;
    std::vector<std::string> percents;
    const char* percentText;
    const char* countText;
  } cases[] = {
      {{{"3000", 29}},
       {"<1"},
       "You have navigate less than 1% of Hadith.",
       "29 hadith over 3000 of total hadith."},
      {{{"3000", 30}},
       {"1"},
       "You have navigate over 1% of Hadith.",
       "30 hadith over 3000 of total hadith."},
      {{{"500", 4}, {"500", 5}},
       {"<1", "1"},
       "You have navigate less than 1% of Hadith.",
       "9 hadith over 1000 of total hadith."},
      // A book without a total shows 0, whatever was read of it.
      {{{"0", 2}, {"", 0}, {"200", 100}},
       {"0", "0", "50"},
       "You have navigate over 51% of Hadith.",
       "102 hadith over 200 of total hadith."},
      {{{"0", 3}},
       {"0"},
       "You have navigate over 0% of Hadith.",
       "3 hadith over 0 of total hadith."},
      // Wider than 16 bits.
      {{{"40000", 400}},
       {"1"},
       "You have navigate over 1% of Hadith.",
       "400 hadith over 40000 of total hadith."},
  };
  // A fresh StatsFolder per case keeps one case's books out of the next.
  for (const Case& c : cases) {
    StatsFolder data;
    data.books(c.books);
    const HadithTrack track = CreateHadithTRack(data.folder);
    ASSERT_EQ(track.rows.size(), c.percents.size());
    for (size_t i = 0; i < c.percents.size(); ++i)
      EXPECT_EQ(track.rows[i].percent, c.percents[i]) << c.countText << " row " << i;
    EXPECT_EQ(track.percentText, c.percentText);
    EXPECT_EQ(track.countText, c.countText);
  }
  // The row key is root plus the book number, and the title comes from config.ini. Unread is total
  // minus read, 500 - 4 = 496.
  StatsFolder data;
  data.books({{"500", 4}});
  const StatsRow row = CreateHadithTRack(data.folder).rows[0];
  EXPECT_EQ((std::vector<std::string>{row.key, row.text, row.total, row.read, row.unread}),
            (std::vector<std::string>{"root1", "Book 1", "500", "4", "496"}));
}

}  // namespace
}  // namespace qalamora
