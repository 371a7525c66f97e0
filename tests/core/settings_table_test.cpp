#include "storage/settings_table.h"

#include <gtest/gtest.h>

#include "storage/program_folder.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

TEST(SettingsTable, ValuesCheckedByKind) {
  struct Row {
    SettingKind kind;
    const char* value;
    bool valid;
  };
  const Row rows[] = {
      {SettingKind::kFontSize, "28", true},
      {SettingKind::kFontSize, "1", true},
      {SettingKind::kFontSize, "100", true},
      {SettingKind::kFontSize, "101", false},
      {SettingKind::kFontSize, "0", false},
      {SettingKind::kFontSize, "028", false},
      {SettingKind::kFontSize, "abc", false},
      {SettingKind::kFontSize, "", false},
      {SettingKind::kFontSize, "12.5", false},
      {SettingKind::kFontSize, "-3", false},
      {SettingKind::kColour, "blue", true},
      {SettingKind::kColour, "DarkSlateGray", true},
      {SettingKind::kColour, "#FF00aa", true},
      {SettingKind::kColour, "#FF00A", false},
      {SettingKind::kColour, "#GG0000", false},
      {SettingKind::kColour, "blu e;", false},
      {SettingKind::kColour, "'><h1>", false},
      {SettingKind::kColour, "", false},
      {SettingKind::kColour, "0", false},
      {SettingKind::kFontFace, "DejaVu Sans", true},
      {SettingKind::kFontFace, "Arial", true},
      {SettingKind::kFontFace, "0", false},
      {SettingKind::kFontFace, "", false},
      {SettingKind::kFontFace, "A';color:red", false},
      {SettingKind::kFontFace, "x<script>", false},
      {SettingKind::kFlag, "1", true},
      {SettingKind::kFlag, "2", false},
  };
  for (const Row& row : rows)
    EXPECT_EQ(IsValidSettingValue(row.kind, row.value), row.valid) << row.value;
}

// A missing file, a missing key, "0" and a damaged value all read as the
// default; a valid value is used as it stands.
TEST(SettingsTable, PageSettingFallsBackToTheDefault) {
  TempFolder dir;
  const ProgramFolder folder(dir.root());
  EXPECT_EQ(PageSetting(folder, "backgroundcolor"), "white");
  EXPECT_EQ(PageSetting(folder, "arabfontsize"), "28");
  dir.writeIni("/data/texture.ini", {{"settings",
                                      {{"arabfontsize", "0"},
                                       {"ajamfontsize", "abc"},
                                       {"ajamfontcolor", "blu e;"},
                                       {"arabfontcolor", "#00AA00"},
                                       {"ajamfonttype", "DejaVu Serif"},
                                       {"backgroundcolor", ""}}}});
  EXPECT_EQ(PageSetting(folder, "arabfontsize"), "28");
  EXPECT_EQ(PageSetting(folder, "ajamfontsize"), "20");
  EXPECT_EQ(PageSetting(folder, "ajamfontcolor"), "blue");
  EXPECT_EQ(PageSetting(folder, "arabfontcolor"), "#00AA00");
  EXPECT_EQ(PageSetting(folder, "ajamfonttype"), "DejaVu Serif");
  EXPECT_EQ(PageSetting(folder, "backgroundcolor"), "white");
}

}  // namespace
}  // namespace qalamora
