/*
 * Lets callers name an INI file by program folder and relative path. Each call builds a fresh
 * cInifile with its path and section set, then reads, writes or enumerates through it. No state is
 * kept between calls. The two enumerators fill a list whose first slot holds no name, and that
 * slot is dropped before the list is returned.
 */
#include "storage/folder_ini.h"

#include <algorithm>

#include "storage/cinifile.h"
#include "storage/program_folder.h"

namespace qalamora {
namespace {

// The section may be empty, as IniSections passes it, when only the file's sections are listed.
cInifile At(const ProgramFolder& folder, std::string_view relative, std::string_view section) {
  cInifile ini;
  ini.path = folder.Path(relative);
  ini.Section = section;
  return ini;
}

}  // namespace

std::string ReadIniValue(const ProgramFolder& folder, std::string_view relative,
                         std::string_view section, std::string_view key) {
  cInifile ini = At(folder, relative, section);
  ini.Key = key;
  return ini.Value();
}

bool WriteIniValue(const ProgramFolder& folder, std::string_view relative, std::string_view section,
                   std::string_view key, std::string_view value) {
  cInifile ini = At(folder, relative, section);
  ini.Key = key;
  ini.Value(value);
  // Success reports whether the write made by the Value(value) call just above took effect.
  return ini.Success();
}

std::vector<std::string> IniKeys(const ProgramFolder& folder, std::string_view relative,
                                 std::string_view section) {
  cInifile ini = At(folder, relative, section);
  std::vector<std::string> names;
  int count = 0;
  ini.EnumerateCurrentSection(names, count);
  names.erase(names.begin());  // the list is numbered from 1
  return names;
}

std::vector<std::string> IniSections(const ProgramFolder& folder, std::string_view relative) {
  cInifile ini = At(folder, relative, "");
  std::vector<std::string> names;
  int count = 0;
  ini.EnumerateAllSections(names, count);
  // Drops the unused first slot, as IniKeys does.
  names.erase(names.begin());
  return names;
}

bool IniKeyExists(const ProgramFolder& folder, std::string_view relative, std::string_view section,
                  std::string_view key) {
  const std::vector<std::string> names = IniKeys(folder, relative, section);
  // Each call enumerates the whole section again, so checking many keys costs one full listing per
  // key.
  return std::ranges::find(names, key) != names.end();
}

}  // namespace qalamora
