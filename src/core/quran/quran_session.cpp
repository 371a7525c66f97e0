#include "quran/quran_session.h"

#include "quran/start_verse.h"
#include "quran/verse_key.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"

namespace qalamora {

std::string StartupVerseKey(const ProgramFolder& folder) {
  if (std::string fixed = FixedStartVerse(folder); !fixed.empty()) return fixed;
  std::string key = folder.ReadExecute("verse");
  return IsVerseKey(key) ? key : "1_1";
}

QuranSession StartQuranSession(const ProgramFolder& folder) {
  QuranSession session;
  session.currentKey = StartupVerseKey(folder);
  session.tran = folder.ReadExecute("tran");
  session.cabhead = folder.ReadExecute("cabhead");
  session.juzMode = ReadIniValue(folder, kSettingsFile, "config", "navjuz") == "1";
  return session;
}

}  // namespace qalamora
