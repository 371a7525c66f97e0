#pragma once
// The settings file "\data\texture.ini", described once: every section, key
// and the value a new folder gets (and "Restore Default" writes). The data
// build, the text settings dialog, the page builders and the exit dialog all
// read it from here.
#include <span>
#include <string>
#include <string_view>

namespace qalamora {

class ProgramFolder;

enum class SettingKind { kText, kFlag, kFontSize, kColour, kFontFace };

struct SettingRow {
  std::string_view section;
  std::string_view key;
  std::string_view defaultValue;
  SettingKind kind;
};

// In the order the data build writes them.
std::span<const SettingRow> SettingsTable();

// The row of a key; nullptr for a key the file does not hold.
const SettingRow* FindSetting(std::string_view section, std::string_view key);

// Font sizes are whole numbers in this range.
inline constexpr int kMinFontSize = 1;
inline constexpr int kMaxFontSize = 100;

// Whether a typed or stored value is valid for its kind: a size is a whole
// number in range, a colour is a colour name or "#" with six hexadecimal
// digits, a font face is a name that cannot leave the page's style attribute.
bool IsValidSettingValue(SettingKind kind, std::string_view value);

// A page setting (section "settings") as the pages use it: the stored value
// when it is valid, else the default, so a missing or damaged file never gives
// a black or empty page.
std::string PageSetting(const ProgramFolder& folder, std::string_view key);

}  // namespace qalamora
