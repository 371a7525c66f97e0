/*
 * Builds the full default contents of the settings file and creates or completes that file under a
 * program folder. DefaultSettings walks the rows of SettingsTable in order and groups them into
 * sections. It takes each row's default value, except for three settings that it sets from the
 * catalogue or fixes outright. EnsureSettingsFile writes those defaults whole when the file is
 * missing. Otherwise it sets only the keys the file lacks and rewrites the file only if one was
 * added.
 */
#include "common/settings_file.h"

#include <filesystem>

#include "storage/atomic_file.h"
#include "storage/ini_writer.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"
#include "texts/text_catalogue.h"

namespace qalamora::data {

std::vector<IniSection> DefaultSettings(const IniDocument& catalogue) {
  // Counts every catalogue section whose "inuse" is exactly "1", the picture's section included;
  // three such sections give kTrnSelected the value "3".
  int selected = 0;
  for (const std::string& section : catalogue.sections())
    if (catalogue.value(section, "inuse").value_or("") == "1") ++selected;
  const bool picture = catalogue.value(kPictureText, "inuse").value_or("") == "1";
  std::vector<IniSection> sections;
  for (const SettingRow& row : SettingsTable()) {
    // A new section starts only when a row's section differs from the previous row's. Rows of one
    // section split by another section therefore yield two sections of the same name.
    if (sections.empty() || sections.back().name != row.section)
      sections.push_back({std::string(row.section), {}});
    std::string value(row.defaultValue);
    // What the catalogue chooses decides these two; the shipped folder's
    // extraction pages show each verse's Arabic.
    if (row.setting == Setting::kPngInUse) value = picture ? "1" : "0";
    if (row.setting == Setting::kTrnSelected) value = std::to_string(selected);
    if (row.setting == Setting::kExtWQuran) value = "1";
    sections.back().keys.emplace_back(std::string(row.key), std::move(value));
  }
  return sections;
}

ShippedWrite EnsureSettingsFile(const std::string& root) {
  const std::string path = root + std::string(kSettingsFile);
  const auto defaults = DefaultSettings(ReadIniDocument(root + std::string(kCatalogueFile)));
  std::error_code error;
  if (!std::filesystem::exists(ToFsPath(path), error))
    return WriteShippedIni(path, ComposeIni(defaults));
  std::string bytes;
  if (!ReadWholeFile(ToFsPath(path), bytes))
    return ShippedWrite::kFailed;  // never replace what we cannot read
  IniDocument settings(bytes);
  bool added = false;
  for (const auto& section : defaults)
    for (const auto& [key, value] : section.keys)
      if (!settings.value(section.name, key))
        added = settings.set(section.name, key, StoredIniValue(value)) || added;
  // When no key was missing, the file is not written at all.
  return added ? WriteShippedIni(path, settings.bytes()) : ShippedWrite::kUnchanged;
}

}  // namespace qalamora::data
