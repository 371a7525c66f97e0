/*
 * Saves and reads the reader's system mark through the settings file.
 */
#include "records/system_mark.h"

#include "storage/folder_ini.h"
#include "storage/ini_document.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"

namespace qalamora {

Notice SetSystemMark(const ProgramFolder& folder, std::string_view verseKey,
                     std::string_view panelCaption) {
  if (!WriteSetting(folder, Setting::kBmark, verseKey))
    return {"Sorry, the system mark could not be saved.", "Software Mark", NoticeIcon::Exclamation};
  return {std::string(TrimIniBlanks(panelCaption)) + " has been marked by system.", "Software Mark",
          NoticeIcon::Information};
}

std::string SystemMark(const ProgramFolder& folder) {
  std::string mark = ReadSetting(folder, Setting::kBmark);
  // The setting's default value stands for "no mark", so it reads back as an empty string.
  return mark == DefaultOf(Setting::kBmark) ? std::string() : mark;
}

}  // namespace qalamora
