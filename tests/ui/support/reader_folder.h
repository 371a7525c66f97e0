#pragma once
// A small program folder for the reader's windows: the settings file, a
// catalogue with the picture, the Arabic text and one translation, a few
// verses, a short juz table and the texts' information file.
#include <string>

#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "support/temp_folder.h"

namespace qalamora::test {

class ReaderFolder {
 public:
  // `execute` and `config` go into the settings file as they are given.
  explicit ReaderFolder(TempFolder::Keys execute = {}, TempFolder::Keys config = {});

  std::string settings() const { return dir.read("/data/texture.ini"); }
  std::string setting(const std::string& section, const std::string& key) const {
    return ReadIniValue(folder, "\\data\\texture.ini", section, key);
  }

  TempFolder dir;
  ProgramFolder folder{dir.root()};
};

}  // namespace qalamora::test
