/*
 * Keeps the reading records as INI sections of numbered keys: one file for verse keys by surah,
 * one for hadith numbers by book. Recording scans every key of the section for the value and, only
 * when it is absent, writes it under the name NextFreeName gives. This happens under a file lock
 * on that file. The read checks scan the same way without taking the lock. Clearing deletes each
 * section that enumeration reports.
 */
#include "reading/reading_records.h"

#include <string>
#include <vector>

#include "storage/cinifile.h"
#include "storage/file_lock.h"
#include "storage/folder_ini.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "storage/record_keys.h"

namespace qalamora {
namespace {

// Appends `value` as key (count + 1) unless the section already holds it.
// Every key is read, not the enumeration buffer's first 100,000 characters: a
// book of tens of thousands of hadith would otherwise overwrite its last key.
void RecordOnce(const ProgramFolder& folder, std::string_view file, std::string_view section,
                std::string_view value) {
  // The lock spans both the scan and the write, so the duplicate check and the choice of key name
  // cannot be split by another writer.
  const IniFileLock lock(folder.Path(file));
  const std::vector<std::string> keys = IniStore::Shared().keys(folder.Path(file), section);
  // Values are compared exactly, so the same verse written differently counts as a new record.
  for (const std::string& key : keys)
    if (ReadIniValue(folder, file, section, key) == value) return;
  WriteIniValue(folder, file, section, NextFreeName(keys), value);
}

bool Holds(const ProgramFolder& folder, std::string_view file, std::string_view section,
           std::string_view value) {
  for (const std::string& key : IniStore::Shared().keys(folder.Path(file), section))
    if (ReadIniValue(folder, file, section, key) == value) return true;
  return false;
}

bool ClearFile(const ProgramFolder& folder, std::string_view file) {
  cInifile ini;
  ini.path = folder.Path(file);
  const IniFileLock lock(ini.path);
  std::vector<std::string> sections;
  int count = 0;
  // The loop reads sections[1] through sections[count], so the enumerated list is used from index
  // 1.
  ini.EnumerateAllSections(sections, count);
  bool cleared = true;
  for (int i = 1; i <= count; ++i) {
    ini.Section = sections[i];
    ini.DeleteSection();
    // A failed delete does not stop the loop. The remaining sections are still tried, and the
    // result is false if any delete failed.
    cleared = ini.Success() && cleared;
  }
  return cleared;
}

}  // namespace

void TrackedRead(const ProgramFolder& folder, int currentSurah, std::string_view verseKey) {
  RecordOnce(folder, kTrackedFile, std::to_string(currentSurah), verseKey);
}

void TrackHadith(const ProgramFolder& folder, std::string_view book, std::string_view hadno) {
  // Both exclusions are checked before the file is opened, so a heading or unnumbered entry never
  // takes a key.
  if (hadno == "0" || hadno.empty()) return;
  RecordOnce(folder, kTrackedHadithFile, book, hadno);
}

bool VerseRead(const ProgramFolder& folder, int surah, std::string_view verseKey) {
  return Holds(folder, kTrackedFile, std::to_string(surah), verseKey);
}

bool HadithRead(const ProgramFolder& folder, std::string_view book, std::string_view hadno) {
  // The same exclusions as TrackHadith are applied, so "0" or an empty number is never reported as
  // read, whatever the file holds.
  return !hadno.empty() && hadno != "0" && Holds(folder, kTrackedHadithFile, book, hadno);
}

bool ClearStatQ(const ProgramFolder& folder) { return ClearFile(folder, kTrackedFile); }
bool ClearHadith(const ProgramFolder& folder) { return ClearFile(folder, kTrackedHadithFile); }

}  // namespace qalamora
