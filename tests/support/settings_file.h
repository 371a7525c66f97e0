#pragma once
// A settings file for a test folder, written from typed entries: sections and
// keys come from the settings table, in the order the entries are given.
#include <string>
#include <utility>
#include <vector>

#include "storage/settings_table.h"
#include "support/temp_folder.h"

namespace qalamora::test {

using SettingValues = std::vector<std::pair<Setting, std::string>>;

void WriteSettingsFile(const TempFolder& dir, const SettingValues& values);

}  // namespace qalamora::test
