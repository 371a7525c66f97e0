#pragma once
// A small program folder for the reader's windows: the settings file, a
// catalogue with the picture, the Arabic text and one translation, a few
// verses, a short juz table and the texts' information file.
#include <string>

#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"
#include "support/settings_file.h"
#include "support/temp_folder.h"

namespace qalamora::test {

class ReaderFolder {
 public:
  // `config`, the page's look and `execute` go into the settings file in this order.
  explicit ReaderFolder(const SettingValues& execute = {}, const SettingValues& config = {});

  std::string settings() const { return dir.read("/data/texture.ini"); }
  // As the file holds it; empty when it lacks the key.
  std::string setting(Setting setting) const { return StoredSetting(folder, setting).value_or(""); }

  TempFolder dir;
  ProgramFolder folder{dir.root()};
};

}  // namespace qalamora::test
