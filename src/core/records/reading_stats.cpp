/*
 * Computes the statistics window's figures afresh from the tracking records. A surah's or book's
 * count read is the number of keys in its section of the tracked file. Surah totals come from the
 * surah table, and book totals come from each book's `tos` value. CreateTrack builds the surah
 * rows, and CreateHadithTRack builds the book rows while summing them for the two hadith lines.
 * LoadStats adds the Quran-wide count over every section of the tracked file.
 */
#include "records/reading_stats.h"

#include "hadith/hadith_store.h"
#include "quran/surah_table.h"
#include "reading/reading_records.h"
#include "storage/folder_ini.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "text/before_after.h"
#include "text/percent_text.h"

namespace qalamora {
namespace {

// Every key counts, beyond what one 100,000-character enumeration lists.
int KeyCount(const ProgramFolder& folder, std::string_view file, std::string_view section) {
  return static_cast<int>(IniStore::Shared().keys(folder.Path(file), section).size());
}

// Below one percent a book shows "<1"; a book without a total shows "0"
// rather than a division by zero.
std::string BookPercent(int read, int total) {
  if (total == 0) return "0";
  // For example, read 3 of 1000 gives 3 < 10, so the result is "<1". Read 10 of 1000 reaches 10
  // and goes to PercentText.
  if (read >= total / 100.0) return PercentText(read, total);
  return "<1";
}

}  // namespace

int GetTrack(const ProgramFolder& folder, int surah) {
  return KeyCount(folder, kTrackedFile, std::to_string(surah));
}

int GetTrackedH(const ProgramFolder& folder, std::string_view book) {
  return KeyCount(folder, kTrackedHadithFile, book);
}

int GetComul(const ProgramFolder& folder, std::string_view book) {
  return HadithNumber(ReadIniValue(folder, kBookListFile, book, "tos")).value_or(0);
}

std::vector<StatsRow> CreateTrack(const ProgramFolder& folder) {
  std::vector<StatsRow> rows;
  for (int s = 1; s <= kSurahCount; ++s) {
    // The number is the text before the first colon of the surah row, and the name is the text
    // between the first and second colons.
    const std::string row = GetThisSurah(0, std::to_string(s), false);
    const std::string number = GetBefore(row, ":");
    const std::string name = GetBefore(GetAfter(row, ":"), ":");
    const int verses = SurahVerseCount(s);
    const int read = GetTrack(folder, s);
    rows.push_back({"root" + number, name, std::to_string(verses), std::to_string(read),
                    std::to_string(verses - read), PercentText(read, verses)});
  }
  return rows;
}

HadithTrack CreateHadithTRack(const ProgramFolder& folder) {
  HadithTrack track;
  // Books are taken as numbered 1 up to the count of sections in the book list, and each is looked
  // up under that number.
  const int books = static_cast<int>(IniSections(folder, kBookListFile).size());
  long long readSum = 0, totalSum = 0;
  for (int b = 1; b <= books; ++b) {
    const std::string book = std::to_string(b);
    const int read = GetTrackedH(folder, book);
    const int total = GetComul(folder, book);
    track.rows.push_back({"root" + book, GetConfigH(folder, book, "kitab"), std::to_string(total),
                          std::to_string(read), std::to_string(total - read),
                          BookPercent(read, total)});
    readSum += read;
    totalSum += total;
  }
  // With no hadith total at all, the summary reads "over 0%" rather than dividing by zero.
  const std::string percent = totalSum == 0 ? "0" : PercentText(readSum, totalSum);
  // For example, 5 read of 1000 gives 5 < 10, so the "less than 1%" line is shown. 10 of 1000
  // shows the percentage.
  if (totalSum == 0 || readSum >= totalSum / 100.0)
    track.percentText = "You have navigate over " + percent + "% of Hadith.";
  else
    track.percentText = "You have navigate less than 1% of Hadith.";
  track.countText =
      std::to_string(readSum) + " hadith over " + std::to_string(totalSum) + " of total hadith.";
  return track;
}

ReadingStats LoadStats(const ProgramFolder& folder) {
  ReadingStats stats;
  long long read = 0;
  // Every section of the tracked file counts here, not only the surahs 1 to 114 that CreateTrack
  // lists.
  for (const std::string& section : IniSections(folder, kTrackedFile))
    read += KeyCount(folder, kTrackedFile, section);
  stats.quranPercentText =
      "You have navigate over " + PercentText(read, kVerseCount) + "% of Al-Quran.";
  stats.quranCountText =
      std::to_string(read) + " verses over " + std::to_string(kVerseCount) + " total verses.";
  stats.surahs = CreateTrack(folder);
  stats.hadith = CreateHadithTRack(folder);
  return stats;
}

}  // namespace qalamora
