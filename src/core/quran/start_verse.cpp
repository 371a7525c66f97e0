/*
 * Reads and writes "startverse", accepting only strings that pass IsVerseKey. A stored value that
 * fails the check reads back as empty.
 */
#include "quran/start_verse.h"

#include "quran/verse_key.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"

namespace qalamora {

std::string FixedStartVerse(const ProgramFolder& folder) {
  std::string key = ReadSetting(folder, Setting::kStartVerse);
  return IsVerseKey(key) ? key : std::string();
}

bool SetFixedStartVerse(const ProgramFolder& folder, std::string_view key) {
  // An empty key is allowed through, which clears the choice so the program opens on the last
  // verse read.
  if (!key.empty() && !IsVerseKey(key)) return false;
  return WriteSetting(folder, Setting::kStartVerse, key);
}

}  // namespace qalamora
