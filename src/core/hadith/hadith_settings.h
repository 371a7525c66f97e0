#pragma once
// The hadith page's look, section "textset" of "/data/hadith/config.ini",
// described once: every key with its one default. The default is what the
// data build writes, what "Set Default" of the text settings dialog puts in,
// and what the pages use when the file lacks the key. Every reader and writer
// of the section goes through ReadHadithSetting and WriteHadithSetting.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qalamora {

class ProgramFolder;

enum class HadithSetting {
  kBackground,  // bg
  kSanad,       // colours of the three parts of a hadith text
  kMatan,
  kNotes,
  kSunan,  // colours of the book, kitab and bab titles in the page header
  kKitab,
  kBab,
  kTextSize,     // the page body's font size, in points
  kGeneralText,  // read and written by the text settings dialog only
};

struct HadithSettingRow {
  HadithSetting setting;
  std::string_view key;
  std::string_view defaultValue;
};

// In the order the data build writes them.
std::span<const HadithSettingRow> HadithSettingsTable();
const HadithSettingRow& HadithSettingRowOf(HadithSetting setting);

// The stored value as it stands (colours go into pages as typed); the
// default when the file lacks the key.
std::string ReadHadithSetting(const ProgramFolder& folder, HadithSetting setting);
// The value as the file holds it; nullopt when the file lacks the key.
std::optional<std::string> StoredHadithSetting(const ProgramFolder& folder, HadithSetting setting);
// False when the file cannot be written.
bool WriteHadithSetting(const ProgramFolder& folder, HadithSetting setting, std::string_view value);

}  // namespace qalamora
