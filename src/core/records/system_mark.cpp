#include "records/system_mark.h"

#include "storage/folder_ini.h"
#include "storage/ini_document.h"
#include "storage/program_folder.h"

namespace qalamora {

Notice SetSystemMark(const ProgramFolder& folder, std::string_view verseKey,
                     std::string_view panelCaption) {
  if (!WriteIniValue(folder, kSettingsFile, "execute", "bmark", verseKey))
    return {"Sorry, the system mark could not be saved.", "Software Mark", NoticeIcon::Exclamation};
  return {std::string(TrimIniBlanks(panelCaption)) + " has been marked by system.", "Software Mark",
          NoticeIcon::Information};
}

std::string SystemMark(const ProgramFolder& folder) {
  std::string mark = folder.ReadExecute("bmark");
  return mark == "0" ? std::string() : mark;
}

}  // namespace qalamora
