#pragma once
// The reader's reading records: each verse and each hadith opened, once.
// "/data/tracked.ini" holds verse keys by surah, "/data/trackedh.ini" printed
// hadith numbers by book, under keys "1", "2", ... in order of first reading.
#include <string_view>

#include "notice.h"
#include "storage/data_files.h"

namespace qalamora {

class ProgramFolder;

// Records a verse in the section of the current surah.
void TrackedRead(const ProgramFolder& folder, int currentSurah, std::string_view verseKey);

// Records a hadith's printed number in the section of its book; a heading
// (hadno "0") and an entry without a number are not readings.
void TrackHadith(const ProgramFolder& folder, std::string_view book, std::string_view hadno);

// Whether a verse (in its surah's section) or a hadith's printed number (in
// its book's) is in the reading records.
bool VerseRead(const ProgramFolder& folder, int surah, std::string_view verseKey);
bool HadithRead(const ProgramFolder& folder, std::string_view book, std::string_view hadno);

// Erase every verse, or every hadith, record. False when a file cannot be written.
bool ClearStatQ(const ProgramFolder& folder);
bool ClearHadith(const ProgramFolder& folder);

// The clear dialog's messages.
inline const Notice kSelectStatistic{"You need to select a statistic to be cleared.", "Clear Stats",
                                     NoticeIcon::Information};
inline const Notice kClearQuranQuestion{"Are you sure to clear all statistics for Al-Quran verses?",
                                        "Confirm Clear Al-Quran Stats", NoticeIcon::Question};
inline const Notice kQuranCleared{
    "All statistics information for Al-Quran has been cleared and reset.", "Stats Cleared",
    NoticeIcon::Information};
inline const Notice kClearHadithQuestion{"Are you sure to clear all statistics for Al-Hadith?",
                                         "Confirm Clear Al-Hadith Stats", NoticeIcon::Question};
inline const Notice kHadithCleared{
    "All statistics information for Al-Hadith has been cleared and reset.", "Stats Cleared",
    NoticeIcon::Information};

}  // namespace qalamora
