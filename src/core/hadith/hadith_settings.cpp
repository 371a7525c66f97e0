/*
 * Holds one row per HadithSetting, giving its key in the textset section and its default, and
 * reads or writes each setting through that row. A read falls back to the row's default when the
 * file lacks the key.
 */
#include "hadith/hadith_settings.h"

#include <iterator>
#include <optional>

#include "storage/folder_ini.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"

namespace qalamora {
namespace {

// Rows are indexed by the enumeration's value, so their order must match HadithSetting; the
// static_assert below checks this at compile time.
constexpr HadithSettingRow kRows[] = {
    {HadithSetting::kBackground, "bg", "white"},
    {HadithSetting::kSanad, "sanad", "teal"},
    {HadithSetting::kMatan, "matan", "green"},
    {HadithSetting::kNotes, "notes", "teal"},
    {HadithSetting::kSunan, "sunan", "maroon"},
    {HadithSetting::kKitab, "kitab", "navy"},
    {HadithSetting::kBab, "bab", "purple"},
    {HadithSetting::kTextSize, "textsize", "17"},
    {HadithSetting::kGeneralText, "gentext", "black"},
};

constexpr bool InEnumerationOrder() {
  for (size_t i = 0; i < std::size(kRows); ++i)
    if (static_cast<size_t>(kRows[i].setting) != i) return false;
  return true;
}
static_assert(InEnumerationOrder(), "one row per HadithSetting, in the enumeration's order");

}  // namespace

std::span<const HadithSettingRow> HadithSettingsTable() { return kRows; }

const HadithSettingRow& HadithSettingRowOf(HadithSetting setting) {
  return kRows[static_cast<size_t>(setting)];
}

std::optional<std::string> StoredHadithSetting(const ProgramFolder& folder, HadithSetting setting) {
  return IniStore::Shared().value(folder.Path(kHadithConfigFile), kHadithTextSection,
                                  HadithSettingRowOf(setting).key);
}

std::string ReadHadithSetting(const ProgramFolder& folder, HadithSetting setting) {
  return StoredHadithSetting(folder, setting)
      .value_or(std::string(HadithSettingRowOf(setting).defaultValue));
}

bool WriteHadithSetting(const ProgramFolder& folder, HadithSetting setting,
                        std::string_view value) {
  // Writes go through WriteIniValue, while reads go through the shared IniStore; both address the
  // same file and section.
  return WriteIniValue(folder, kHadithConfigFile, kHadithTextSection,
                       HadithSettingRowOf(setting).key, value);
}

}  // namespace qalamora
