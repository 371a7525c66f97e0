#pragma once
// The settings file "\data\texture.ini", described once: every setting with
// its section, key, kind and its one default. The default is what a new folder
// gets, what "Restore Default" writes, and what the reader sees when the file
// lacks the key or holds a value its kind refuses. Every reader and writer of
// the file goes through ReadSetting and WriteSetting.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qalamora {

class ProgramFolder;

enum class Setting {
  // [config]
  kCdPath,
  kNavJuz,
  kPngInUse,
  kTrnSelected,
  kSingleWPng,
  kExtWQuran,
  kExtractPng,
  kNightReading,
  kStartVerse,
  kToolbarButtons,
  // [settings]: the verse pages' look
  kAjamFontType,
  kArabFontSize,
  kAjamFontSize,
  kAjamFontColor,
  kArabFontColor,
  kBackgroundColor,
  // [execute]
  kVerse,
  kTran,
  kCabhead,
  kBmark,
  kMushafPage,
  kLinkFlag,
  // [window]: the main window as the reader left it (storage/window_placement.h)
  kWindowPlacement,
  kWindowMaximised,
};

enum class SettingKind { kText, kFlag, kFontSize, kColour, kFontFace };

struct SettingRow {
  Setting setting;
  std::string_view section;
  std::string_view key;
  std::string_view defaultValue;
  SettingKind kind;
};

// In the order the data build writes them.
std::span<const SettingRow> SettingsTable();
const SettingRow& SettingRowOf(Setting setting);
inline std::string_view DefaultOf(Setting setting) { return SettingRowOf(setting).defaultValue; }

// Font sizes are whole numbers in this range.
inline constexpr int kMinFontSize = 1;
inline constexpr int kMaxFontSize = 100;

// Whether a typed or stored value is valid for its kind: a size is a whole
// number in range, a colour is a colour name or "#" with six hexadecimal
// digits, a font face is a name that cannot leave the page's style attribute,
// a flag is "0" or "1".
bool IsValidSettingValue(SettingKind kind, std::string_view value);

// The stored value when it is valid for the setting's kind, else the default:
// a missing or damaged file never gives a black or empty page.
std::string ReadSetting(const ProgramFolder& folder, Setting setting);
// The value as the file holds it, unchecked; nullopt when the file lacks the key.
std::optional<std::string> StoredSetting(const ProgramFolder& folder, Setting setting);
// False when the file cannot be written.
bool WriteSetting(const ProgramFolder& folder, Setting setting, std::string_view value);

}  // namespace qalamora
