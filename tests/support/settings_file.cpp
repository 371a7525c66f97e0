/*
 * Groups the given values into the INI sections named by the settings table and writes them out as
 * the settings file.
 */
#include "support/settings_file.h"

#include <algorithm>

#include "storage/data_files.h"

namespace qalamora::test {

void WriteSettingsFile(const TempFolder& dir, const SettingValues& values) {
  TempFolder::Sections sections;
  for (const auto& [setting, value] : values) {
    const SettingRow& row = SettingRowOf(setting);
    // A section keeps the position of its first value; a setting given twice is written twice.
    auto section =
        std::ranges::find(sections, row.section, &TempFolder::Sections::value_type::first);
    if (section == sections.end())
      section = sections.insert(sections.end(), {std::string(row.section), {}});
    section->second.emplace_back(std::string(row.key), value);
  }
  dir.writeIni(std::string(kSettingsFile), sections);
}

}  // namespace qalamora::test
