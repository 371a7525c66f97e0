#include "storage/settings_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "hadith/hadith_settings.h"
#include "night_reading.h"
#include "quran/captions.h"
#include "quran/quran_session.h"
#include "records/system_mark.h"
#include "storage/program_folder.h"
#include "storage/software_info.h"
#include "storage/window_placement.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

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
  using enum Setting;
  TempFolder dir;
  const ProgramFolder folder(dir.root());
  EXPECT_EQ(ReadSetting(folder, kBackgroundColor), "white");
  EXPECT_EQ(ReadSetting(folder, kArabFontSize), "28");
  dir.writeIni("/data/texture.ini", {{"settings",
                                      {{"arabfontsize", "0"},
                                       {"ajamfontsize", "abc"},
                                       {"ajamfontcolor", "blu e;"},
                                       {"arabfontcolor", "#00AA00"},
                                       {"ajamfonttype", "DejaVu Serif"},
                                       {"backgroundcolor", ""}}}});
  EXPECT_EQ(ReadSetting(folder, kArabFontSize), "28");
  EXPECT_EQ(ReadSetting(folder, kAjamFontSize), "20");
  EXPECT_EQ(ReadSetting(folder, kAjamFontColor), "blue");
  EXPECT_EQ(ReadSetting(folder, kArabFontColor), "#00AA00");
  EXPECT_EQ(ReadSetting(folder, kAjamFontType), "DejaVu Serif");
  EXPECT_EQ(ReadSetting(folder, kBackgroundColor), "white");
}

// Keys compare without regard to case, so two rows that differ only in case
// would read and write one key.
TEST(SettingsTable, NoTwoSettingsShareAKey) {
  std::set<std::string> seen;
  for (const SettingRow& row : SettingsTable())
    EXPECT_TRUE(seen.insert(Lower(std::string(row.section) + "\n" + std::string(row.key))).second)
        << row.section << " " << row.key;
  std::set<std::string> hadith;
  for (const HadithSettingRow& row : HadithSettingsTable())
    EXPECT_TRUE(hadith.insert(Lower(std::string(row.key))).second) << row.key;
}

// A default a reader could not type would be refused by the dialog that
// restores it.
TEST(SettingsTable, EveryDefaultIsValidForItsKind) {
  for (const SettingRow& row : SettingsTable())
    EXPECT_TRUE(IsValidSettingValue(row.kind, row.defaultValue)) << row.key;
}

// A file that lacks a key reads as a new folder's file, which holds the
// default; a stored value, even an empty one, is kept when its kind allows it
// (so a file written before keeps what it shows).
TEST(SettingsTable, AMissingKeyReadsAsItsDefault) {
  TempFolder dir;
  const ProgramFolder folder(dir.root());
  dir.writeIni("/data/texture.ini", {{"config", {}}, {"settings", {}}, {"execute", {}}});
  for (const SettingRow& row : SettingsTable()) {
    EXPECT_EQ(StoredSetting(folder, row.setting), std::nullopt) << row.key;
    EXPECT_EQ(ReadSetting(folder, row.setting), row.defaultValue) << row.key;
  }
  ASSERT_TRUE(WriteSetting(folder, Setting::kCabhead, ""));
  EXPECT_EQ(ReadSetting(folder, Setting::kCabhead), "");
  ASSERT_TRUE(WriteSetting(folder, Setting::kNavJuz, ""));
  EXPECT_EQ(ReadSetting(folder, Setting::kNavJuz), "0");
}

// What the reader sees when the file lacks the keys: the first verse, the
// surah tree, the hadith caption and the verse page's look from the table.
TEST(SettingsTable, DefaultsAreWhatTheReaderSees) {
  TempFolder dir;
  const ProgramFolder folder(dir.root());
  dir.write("/data/texture.ini", "");
  const QuranSession session = StartQuranSession(folder);
  EXPECT_EQ(session.currentKey, DefaultOf(Setting::kVerse));
  EXPECT_FALSE(session.juzMode);
  EXPECT_EQ(session.tran, DefaultOf(Setting::kTran));
  EXPECT_EQ(HadithStartCaption(session.cabhead),
            GetSoftwareInfo("softwarename") + " - " + std::string(DefaultOf(Setting::kCabhead)));
  EXPECT_EQ(SystemMark(folder), "");
  EXPECT_FALSE(NightReading(folder));
  EXPECT_EQ(ReadWindowPlacement(folder), std::nullopt);
}

// The hadith page's colours: the stored value as typed, the default when the
// key is missing.
TEST(HadithSettings, AMissingKeyReadsAsItsDefault) {
  TempFolder dir;
  const ProgramFolder folder(dir.root());
  dir.writeIni("/data/hadith/config.ini", {{"textset", {{"sanad", "#112233"}, {"matan", ""}}}});
  EXPECT_EQ(ReadHadithSetting(folder, HadithSetting::kSanad), "#112233");
  EXPECT_EQ(ReadHadithSetting(folder, HadithSetting::kMatan), "");
  for (const HadithSettingRow& row : HadithSettingsTable()) {
    if (row.setting == HadithSetting::kSanad || row.setting == HadithSetting::kMatan) continue;
    EXPECT_EQ(StoredHadithSetting(folder, row.setting), std::nullopt) << row.key;
    EXPECT_EQ(ReadHadithSetting(folder, row.setting), row.defaultValue) << row.key;
  }
  ASSERT_TRUE(WriteHadithSetting(folder, HadithSetting::kTextSize, "20"));
  EXPECT_EQ(dir.read("/data/hadith/config.ini"),
            "[textset]\r\nsanad=#112233\r\nmatan=\r\ntextsize=20\r\n");
}

}  // namespace
}  // namespace qalamora
