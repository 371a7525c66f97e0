/*
 * Loads, checks, defaults and saves the hadith page's text colours and size, each field read or
 * written through one HadithSetting. The dialog fills its boxes from Load or Default, runs
 * CheckHadithTextSettings before saving, then calls SaveHadithTextSettings. The check reports only
 * the first problem it meets, with the field to focus.
 */
#include "hadith/hadith_text_settings.h"

#include <cstdio>

#include "hadith/hadith_settings.h"
#include "hadith/hadith_store.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "text/number_rules.h"
#include "text/string_edit.h"

namespace qalamora {
namespace {

bool Blank(const std::string& text) { return Trim(text).empty(); }

}  // namespace

std::vector<std::string> HadithTextSizes() {
  std::vector<std::string> sizes;
  // Nine choices, "16" to "24" inclusive.
  for (int size = 16; size <= 24; ++size) sizes.push_back(std::to_string(size));
  return sizes;
}

HadithTextSettings LoadHadithTextSettings(const ProgramFolder& folder) {
  const auto value = [&](HadithSetting setting) { return ReadHadithSetting(folder, setting); };
  using enum HadithSetting;
  HadithTextSettings settings{value(kSanad), value(kMatan),       value(kBackground),
                              value(kNotes), value(kGeneralText), value(kTextSize)};
  // A stored "0" becomes "4" before the dialog sees it; any other value passes unchanged.
  if (settings.textsize == "0") settings.textsize = "4";
  return settings;
}

HadithTextSettings DefaultHadithTextSettings() {
  const auto value = [](HadithSetting setting) {
    return std::string(HadithSettingRowOf(setting).defaultValue);
  };
  using enum HadithSetting;
  return {value(kSanad), value(kMatan),       value(kBackground),
          value(kNotes), value(kGeneralText), value(kTextSize)};
}

std::string HadithColourText(int red, int green, int blue) {
  // Eight bytes hold "#RRGGBB" and its terminating null.
  char text[8];
  // Each channel is masked to its low byte, so 300 becomes 44 and prints as "2C", keeping the text
  // at six hex digits.
  std::snprintf(text, sizeof text, "#%02X%02X%02X", red & 0xFF, green & 0xFF, blue & 0xFF);
  return text;
}

HadithSettingsCheck CheckHadithTextSettings(const HadithTextSettings& settings) {
  const struct {
    const std::string& value;
    const char* message;
    HadithSettingField field;
  } required[] = {
      {settings.sanad, "Sanad text color is empty.", HadithSettingField::Sanad},
      {settings.matan, "Matan text color is empty.", HadithSettingField::Matan},
      {settings.notes, "Tahqiq text color is empty.", HadithSettingField::Tahqiq},
      {settings.bg, "Background color is empty.", HadithSettingField::Background},
      {settings.gentext, "General text color is empty.", HadithSettingField::General},
      {settings.textsize, "Text size is empty.", HadithSettingField::Size},
  };
  // Checked in the array's order: with sanad and size both blank, only the sanad notice comes
  // back. Text of blanks alone counts as empty.
  for (const auto& box : required)
    if (Blank(box.value))
      return {Notice{box.message, "Empty Color", NoticeIcon::Information}, box.field};
  // Reached only when every box has text; the size must also read as a number.
  if (!NumericValue(settings.textsize))
    return {Notice{"Invalid text size.", "Invalid Size", NoticeIcon::Information},
            HadithSettingField::Size};
  return {};
}

bool SaveHadithTextSettings(const ProgramFolder& folder, const HadithTextSettings& settings) {
  using enum HadithSetting;
  const std::pair<HadithSetting, const std::string&> values[] = {
      {kMatan, settings.matan}, {kNotes, settings.notes},         {kBackground, settings.bg},
      {kSanad, settings.sanad}, {kGeneralText, settings.gentext}, {kTextSize, settings.textsize},
  };
  bool saved = true;
  for (const auto& [setting, value] : values)
    saved = WriteHadithSetting(folder, setting, value) && saved;
  return saved;
}

}  // namespace qalamora
