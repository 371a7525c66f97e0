#pragma once
// The figures of the statistics window: how much of the Quran and of each
// hadith book the reader has opened, computed afresh from the records.
#include <string>
#include <string_view>
#include <vector>

namespace qalamora {

class ProgramFolder;

// One row of either list: the item key ("root" + number), the first column and
// the four sub-items (total, read, unread, percent).
struct StatsRow {
  std::string key, text, total, read, unread, percent;
};

struct HadithTrack {
  std::vector<StatsRow> rows;
  std::string percentText, countText;
};

struct ReadingStats {
  std::string quranPercentText;  // "You have navigate over 0.01% of Al-Quran."
  std::string quranCountText;    // "1 verses over 6236 total verses."
  std::vector<StatsRow> surahs;  // ListView1: Surah, Verses, Read, Unread, Percent (%)
  HadithTrack hadith;            // ListView2: Kitab, Hadith, Read, Unread, Percent (%)
};

inline constexpr const char* kSurahColumns[] = {"Surah", "Verses", "Read", "Unread", "Percent (%)"};
inline constexpr const char* kBookColumns[] = {"Kitab", "Hadith", "Read", "Unread", "Percent (%)"};

// Number of verses read in one surah; of hadith read in one book.
int GetTrack(const ProgramFolder& folder, int surah);
int GetTrackedH(const ProgramFolder& folder, std::string_view book);
// A book's hadith total: `tos` of e-books.ini; 0 when missing or not a number.
int GetComul(const ProgramFolder& folder, std::string_view book);

// One row per surah, 1 to 114.
std::vector<StatsRow> CreateTrack(const ProgramFolder& folder);
// One row per book of e-books.ini (listed or not) and the hadith totals.
HadithTrack CreateHadithTRack(const ProgramFolder& folder);
ReadingStats LoadStats(const ProgramFolder& folder);

}  // namespace qalamora
