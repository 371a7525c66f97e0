/*
 * Builds the session state at start-up from the settings file. StartupVerseKey prefers the fixed
 * start verse, then the saved verse, then the setting's default. StartQuranSession copies "tran",
 * "cabhead" and the juz mode unchanged.
 */
#include "quran/quran_session.h"

#include "quran/start_verse.h"
#include "quran/verse_key.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"

namespace qalamora {

std::string StartupVerseKey(const ProgramFolder& folder) {
  if (std::string fixed = FixedStartVerse(folder); !fixed.empty()) return fixed;
  std::string key = ReadSetting(folder, Setting::kVerse);
  // A stored value that fails IsVerseKey falls back to the default, so the session never opens on
  // a non-key.
  return IsVerseKey(key) ? key : std::string(DefaultOf(Setting::kVerse));
}

QuranSession StartQuranSession(const ProgramFolder& folder) {
  QuranSession session;
  session.currentKey = StartupVerseKey(folder);
  session.tran = ReadSetting(folder, Setting::kTran);
  session.cabhead = ReadSetting(folder, Setting::kCabhead);
  session.juzMode = ReadSetting(folder, Setting::kNavJuz) == "1";
  return session;
}

}  // namespace qalamora
