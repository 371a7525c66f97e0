#include "storage/settings_table.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "storage/program_folder.h"

namespace qalamora {
namespace {

using enum SettingKind;

constexpr SettingRow kRows[] = {
    {"config", "cdpath", "", kText},
    {"config", "navjuz", "0", kFlag},
    {"config", "pnginuse", "0", kFlag},
    {"config", "trnselected", "0", kText},
    {"config", "singlewpng", "0", kFlag},
    {"config", "extwquran", "1", kFlag},
    {"config", "extractpng", "0", kFlag},
    {"config", "nightreading", "0", kFlag},
    {"config", "startverse", "", kText},
    {"config", "toolbarbuttons", "both", kText},
    {"settings", "ajamfonttype", "Arial", kFontFace},
    {"settings", "arabfontsize", "28", kFontSize},
    {"settings", "ajamfontsize", "20", kFontSize},
    {"settings", "ajamfontcolor", "blue", kColour},
    {"settings", "arabfontcolor", "black", kColour},
    {"settings", "backgroundcolor", "white", kColour},
    {"execute", "verse", "1_1", kText},
    {"execute", "tran", "0", kText},
    {"execute", "cabhead", "", kText},
    {"execute", "bmark", "0", kText},
    {"execute", "mushafpage", "1", kText},
    // The verse "Flag For Linkage" chose (records/verse_links.h).
    {"execute", "linkflag", "", kText},
    // The main window as the reader left it (storage/window_placement.h).
    {"window", "placement", "", kText},
    {"window", "maximised", "0", kFlag},
};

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

bool IsFontSize(std::string_view value) {
  if (value.empty() || value.size() > 3 || value.front() == '0') return false;
  int size = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') return false;
    size = size * 10 + (c - '0');
  }
  return size >= kMinFontSize && size <= kMaxFontSize;
}

bool IsColour(std::string_view value) {
  if (value.size() == 7 && value.front() == '#')
    return std::all_of(value.begin() + 1, value.end(),
                       [](unsigned char c) { return std::isxdigit(c) != 0; });
  std::string lower(value);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::binary_search(kColourNames.begin(), kColourNames.end(), lower);
}

// Any printable name that cannot close the style attribute or the declaration.
bool IsFontFace(std::string_view value) {
  if (value.empty() || value == "0" || value.front() == ' ') return false;
  return std::none_of(value.begin(), value.end(), [](unsigned char c) {
    return c < 0x20 || c == 0x7f || c == '\'' || c == '"' || c == ';' || c == '<' || c == '>' ||
           c == '{' || c == '}' || c == '\\';
  });
}

}  // namespace

std::span<const SettingRow> SettingsTable() { return kRows; }

const SettingRow* FindSetting(std::string_view section, std::string_view key) {
  for (const SettingRow& row : kRows)
    if (row.section == section && row.key == key) return &row;
  return nullptr;
}

bool IsValidSettingValue(SettingKind kind, std::string_view value) {
  switch (kind) {
    case kFontSize:
      return IsFontSize(value);
    case kColour:
      return IsColour(value);
    case kFontFace:
      return IsFontFace(value);
    case kFlag:
      return value == "0" || value == "1";
    case kText:
      return true;
  }
  return false;
}

std::string PageSetting(const ProgramFolder& folder, std::string_view key) {
  const SettingRow* row = FindSetting("settings", key);
  if (!row) return folder.ReadSetting(key);
  std::string value = folder.ReadSetting(key);
  return IsValidSettingValue(row->kind, value) ? value : std::string(row->defaultValue);
}

}  // namespace qalamora
