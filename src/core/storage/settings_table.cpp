/*
 * Describes each setting in a constexpr table indexed by the Setting enumeration. Each row gives
 * the setting's section and key in the settings file, the value used when nothing valid is stored,
 * and a kind that decides which stored values are accepted. Reads go through the shared IniStore
 * and fall back to the default when the value is missing or fails its kind's check. Writes go
 * through WriteIniValue without that check. The checks hold font sizes to a range, colours to hex
 * or known names, and font faces free of quotes, semicolons, angle brackets, braces and
 * backslashes.
 */
#include "storage/settings_table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "storage/folder_ini.h"
#include "storage/ini_store.h"
#include "storage/program_folder.h"
#include "text/number_rules.h"

namespace qalamora {
namespace {

using enum SettingKind;

// Rows must follow the Setting enumeration, as the static_assert below requires, so a new setting
// needs its row at its enumerator's position. Defaults are returned as they stand and never pass
// the kind check.
constexpr SettingRow kRows[] = {
    {Setting::kCdPath, "config", "cdpath", "", kText},
    {Setting::kNavJuz, "config", "navjuz", "0", kFlag},
    {Setting::kPngInUse, "config", "pnginuse", "0", kFlag},
    {Setting::kTrnSelected, "config", "trnselected", "0", kText},
    {Setting::kSingleWPng, "config", "singlewpng", "0", kFlag},
    // Off unless the data sets it up; the shipped folder does (qalamora-data).
    {Setting::kExtWQuran, "config", "extwquran", "0", kFlag},
    {Setting::kExtractPng, "config", "extractpng", "0", kFlag},
    {Setting::kNightReading, "config", "nightreading", "0", kFlag},
    {Setting::kStartVerse, "config", "startverse", "", kText},
    // Icons, text or both on the toolbar (toolbar_buttons.h).
    {Setting::kToolbarButtons, "config", "toolbarbuttons", "both", kText},
    {Setting::kAjamFontType, "settings", "ajamfonttype", "Arial", kFontFace},
    {Setting::kArabFontSize, "settings", "arabfontsize", "28", kFontSize},
    {Setting::kAjamFontSize, "settings", "ajamfontsize", "20", kFontSize},
    {Setting::kAjamFontColor, "settings", "ajamfontcolor", "blue", kColour},
    {Setting::kArabFontColor, "settings", "arabfontcolor", "black", kColour},
    {Setting::kBackgroundColor, "settings", "backgroundcolor", "white", kColour},
    {Setting::kVerse, "execute", "verse", "1_1", kText},
    {Setting::kTran, "execute", "tran", "0", kText},
    // Shown as it stands in the hadith caption until a hadith is opened.
    {Setting::kCabhead, "execute", "cabhead", "0", kText},
    {Setting::kBmark, "execute", "bmark", "0", kText},
    {Setting::kMushafPage, "execute", "mushafpage", "1", kText},
    // The verse "Flag For Linkage" chose (quran/verse_links.h).
    {Setting::kLinkFlag, "execute", "linkflag", "", kText},
    // The main window as the reader left it (storage/window_placement.h).
    {Setting::kWindowPlacement, "window", "placement", "", kText},
    {Setting::kWindowMaximised, "window", "maximised", "0", kFlag},
};

// SettingRowOf indexes the table by the enumeration.
constexpr bool InEnumerationOrder() {
  // This is evaluated at compile time. Row i must hold the setting whose value is i, so
  // SettingRowOf can index the table directly instead of searching it.
  for (size_t i = 0; i < std::size(kRows); ++i)
    if (static_cast<size_t>(kRows[i].setting) != i) return false;
  return true;
}
static_assert(InEnumerationOrder(), "one row per Setting, in the enumeration's order");

// The colour names every browser knows (CSS level 4), lower case and sorted.
constexpr std::array<std::string_view, 148> kColourNames = {
    "aliceblue",
    "antiquewhite",
    "aqua",
    "aquamarine",
    "azure",
    "beige",
    "bisque",
    "black",
    "blanchedalmond",
    "blue",
    "blueviolet",
    "brown",
    "burlywood",
    "cadetblue",
    "chartreuse",
    "chocolate",
    "coral",
    "cornflowerblue",
    "cornsilk",
    "crimson",
    "cyan",
    "darkblue",
    "darkcyan",
    "darkgoldenrod",
    "darkgray",
    "darkgreen",
    "darkgrey",
    "darkkhaki",
    "darkmagenta",
    "darkolivegreen",
    "darkorange",
    "darkorchid",
    "darkred",
    "darksalmon",
    "darkseagreen",
    "darkslateblue",
    "darkslategray",
    "darkslategrey",
    "darkturquoise",
    "darkviolet",
    "deeppink",
    "deepskyblue",
    "dimgray",
    "dimgrey",
    "dodgerblue",
    "firebrick",
    "floralwhite",
    "forestgreen",
    "fuchsia",
    "gainsboro",
    "ghostwhite",
    "gold",
    "goldenrod",
    "gray",
    "green",
    "greenyellow",
    "grey",
    "honeydew",
    "hotpink",
    "indianred",
    "indigo",
    "ivory",
    "khaki",
    "lavender",
    "lavenderblush",
    "lawngreen",
    "lemonchiffon",
    "lightblue",
    "lightcoral",
    "lightcyan",
    "lightgoldenrodyellow",
    "lightgray",
    "lightgreen",
    "lightgrey",
    "lightpink",
    "lightsalmon",
    "lightseagreen",
    "lightskyblue",
    "lightslategray",
    "lightslategrey",
    "lightsteelblue",
    "lightyellow",
    "lime",
    "limegreen",
    "linen",
    "magenta",
    "maroon",
    "mediumaquamarine",
    "mediumblue",
    "mediumorchid",
    "mediumpurple",
    "mediumseagreen",
    "mediumslateblue",
    "mediumspringgreen",
    "mediumturquoise",
    "mediumvioletred",
    "midnightblue",
    "mintcream",
    "mistyrose",
    "moccasin",
    "navajowhite",
    "navy",
    "oldlace",
    "olive",
    "olivedrab",
    "orange",
    "orangered",
    "orchid",
    "palegoldenrod",
    "palegreen",
    "paleturquoise",
    "palevioletred",
    "papayawhip",
    "peachpuff",
    "peru",
    "pink",
    "plum",
    "powderblue",
    "purple",
    "rebeccapurple",
    "red",
    "rosybrown",
    "royalblue",
    "saddlebrown",
    "salmon",
    "sandybrown",
    "seagreen",
    "seashell",
    "sienna",
    "silver",
    "skyblue",
    "slateblue",
    "slategray",
    "slategrey",
    "snow",
    "springgreen",
    "steelblue",
    "tan",
    "teal",
    "thistle",
    "tomato",
    "turquoise",
    "violet",
    "wheat",
    "white",
    "whitesmoke",
    "yellow",
    "yellowgreen",
};

// At most three characters and no leading zero, so "028", "0" and "1000" fail before any parse.
// The number DigitsNumber reads must then lie between kMinFontSize and kMaxFontSize, both
// included.
bool IsFontSize(std::string_view value) {
  if (value.size() > 3 || value.starts_with('0')) return false;
  const std::optional<long long> size = DigitsNumber(value);
  return size && *size >= kMinFontSize && *size <= kMaxFontSize;
}

bool IsColour(std::string_view value) {
  // A colour is either "#" with exactly six hex digits, so "#fff" and "#11223344" fail, or a name
  // matched without regard to case. For example, "Blue" is lowered to "blue" and found by binary
  // search, which needs the list kept sorted and in lower case.
  if (value.size() == 7 && value.front() == '#')
    return std::all_of(value.begin() + 1, value.end(),
                       [](unsigned char c) { return std::isxdigit(c) != 0; });
  std::string lower(value);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::binary_search(kColourNames.begin(), kColourNames.end(), lower);
}

// Any printable name that cannot close the style attribute or the declaration.
bool IsFontFace(std::string_view value) {
  // Refused: an empty value, a bare "0" and a leading space. After that, any control character,
  // DEL, quote, semicolon, angle bracket, brace or backslash is refused.
  if (value.empty() || value == "0" || value.front() == ' ') return false;
  return std::none_of(value.begin(), value.end(), [](unsigned char c) {
    return c < 0x20 || c == 0x7f || c == '\'' || c == '"' || c == ';' || c == '<' || c == '>' ||
           c == '{' || c == '}' || c == '\\';
  });
}

}  // namespace

// The whole table in enumeration order, for callers that walk every setting.
std::span<const SettingRow> SettingsTable() { return kRows; }

// Indexes directly, relying on the order the static_assert proves.
const SettingRow& SettingRowOf(Setting setting) { return kRows[static_cast<size_t>(setting)]; }

bool IsValidSettingValue(SettingKind kind, std::string_view value) {
  switch (kind) {
    case kFontSize:
      return IsFontSize(value);
    case kColour:
      return IsColour(value);
    case kFontFace:
      return IsFontFace(value);
    // Only exactly "0" or "1" passes; "true" or "01" reads as the default.
    case kFlag:
      return value == "0" || value == "1";
    case kText:
      return true;
  }
  // Reached only for a kind value outside the listed enumerators, which is treated as invalid.
  return false;
}

// Returns the raw stored value, unchecked, or nullopt when the key is absent. The path is built
// from the program folder, and IniStore sends it to the reader's copy or the shipped file.
std::optional<std::string> StoredSetting(const ProgramFolder& folder, Setting setting) {
  const SettingRow& row = SettingRowOf(setting);
  return IniStore::Shared().value(folder.Path(kSettingsFile), row.section, row.key);
}

std::string ReadSetting(const ProgramFolder& folder, Setting setting) {
  const SettingRow& row = SettingRowOf(setting);
  std::optional<std::string> value = StoredSetting(folder, setting);
  // Example: arabfontsize stored as "0" fails IsFontSize and reads as "28"; a missing cdpath reads
  // as "".
  return value && IsValidSettingValue(row.kind, *value) ? std::move(*value)
                                                        : std::string(row.defaultValue);
}

bool WriteSetting(const ProgramFolder& folder, Setting setting, std::string_view value) {
  const SettingRow& row = SettingRowOf(setting);
  // No kind check here: an invalid value is stored as given, and later reads return the row's
  // default in its place.
  return WriteIniValue(folder, kSettingsFile, row.section, row.key, value);
}

}  // namespace qalamora
