/*
 * Tests the free functions that read and write INI files under a program root. Settings live in
 * data/texture.ini and fall back to table defaults. Other cases cover raw INI values, the ordered
 * text sources of trn.ini, and verse entries that fall back to recovered files. FileExists and
 * CdDataAvailable are also checked. Paths are written with either slash or backslash, so every
 * function must accept both. The last test covers the fixed answers of GetSoftwareInfo.
 */
#include "storage/program_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "quran/translation_info.h"
#include "quran/verse_entry.h"
#include "storage/data_files.h"
#include "storage/entry_file.h"
#include "storage/folder_ini.h"
#include "storage/settings_table.h"
#include "storage/software_info.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

// Defaults hold while no file exists. The file is written after the ProgramFolder is built, yet
// the next reads see it, so values are read from disk on each call rather than once at
// construction.
TEST(ProgramFolder, SettingsReadTheirDefaultWhenAbsentConfigEmpty) {
  TempFolder dir;
  const ProgramFolder folder(dir.root());
  EXPECT_EQ(ReadSetting(folder, Setting::kArabFontSize), "28");
  EXPECT_EQ(ReadSetting(folder, Setting::kVerse), "1_1");
  EXPECT_EQ(folder.GetCdPath(), "");
  EXPECT_EQ(ReadIniValue(folder, "/none.ini", "s", "k"), "");
  dir.write("\\data\\texture.ini", "[SETTINGS]\r\nArabFontSize=34\r\n[config]\r\ncdpath=/cd\r\n");
  EXPECT_EQ(ReadSetting(folder, Setting::kArabFontSize), "34");
  EXPECT_EQ(folder.GetCdPath(), "/cd");
}

// The root carries a trailing slash, and WriteSetting must still reach data/texture.ini.
TEST(ProgramFolder, WriteSettingAndBothSeparators) {
  TempFolder dir;
  // Makes data/ exist so writes into it have a folder to land in.
  dir.write("/data/keep.txt", "");
  const ProgramFolder folder(dir.root() + "/");
  WriteSetting(folder, Setting::kVerse, "2_255");
  EXPECT_EQ(StoredSetting(folder, Setting::kVerse), "2_255");
  EXPECT_EQ(ReadIniValue(folder, "/data/texture.ini", "execute", "verse"), "2_255");
  EXPECT_TRUE(WriteIniValue(folder, "/data/bookmark.ini", "1", "key", "v"));
  // WriteIniValue creates a missing file inside an existing folder, but it fails when the folder
  // itself is missing.
  EXPECT_FALSE(WriteIniValue(folder, "/nofolder/x.ini", "1", "key", "v"));
}

// Section names match regardless of case, so S finds s. Key names must match exactly.
TEST(ProgramFolder, IniKeyExistsIsCaseSensitive) {
  TempFolder dir;
  dir.writeIni("/data/x.ini", {{"s", {{"Key", "1"}, {"other", "2"}}}});
  const ProgramFolder folder(dir.root());
  EXPECT_TRUE(IniKeyExists(folder, "/data/x.ini", "S", "Key"));
  EXPECT_FALSE(IniKeyExists(folder, "/data/x.ini", "s", "key"));
  EXPECT_FALSE(IniKeyExists(folder, "/data/x.ini", "missing", "Key"));
}

// Sections and their keys come back in the order they were written, not sorted.
TEST(ProgramFolder, TextSourcesInFileOrder) {
  TempFolder dir;
  const ProgramFolder folder(dir.root());
  EXPECT_TRUE(TextSources(folder).empty());
  dir.writeIni("\\data\\trn.ini", {{"wardan", {{"title", "Saheeh"}, {"name", "English"}}},
                                   {"font", {{"licence", "OFL"}}}});
  const std::vector<TextSource> sources = TextSources(folder);
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0].section, "wardan");
  using Entries = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(sources[0].entries, (Entries{{"title", "Saheeh"}, {"name", "English"}}));
  EXPECT_EQ(sources[1].section, "font");
  EXPECT_EQ(sources[1].entries, (Entries{{"licence", "OFL"}}));
}

// Slashes and backslashes are removed from a stored entry, so a/b\c reads as abc. An empty entry
// falls back to the recovered file, where each quran tag becomes a green font tag. A missing key
// or translation gives kEntryReadError.
TEST(ProgramFolder, ReadFileWithFallbacks) {
  TempFolder dir;
  dir.writeIni("/data/translation/t.ini", {{"2", {{"2_1", "a/b\\c"}, {"2_2", ""}}}});
  dir.write(RecoveredEntryPath("t", "2_2"), "x <quran>y</quran> <quran>z</quran>");
  const ProgramFolder folder(dir.root());
  EXPECT_EQ(ReadFile(folder, "2_1", "t", "2"), "abc");
  EXPECT_EQ(ReadFile(folder, "2_2", "t", "2"),
            "x <font color=green>y</font> <font color=green>z</font>");
  EXPECT_EQ(ReadFile(folder, "2_3", "t", "2"), kEntryReadError);
  EXPECT_EQ(ReadFile(folder, "2_1", "missing", "2"), kEntryReadError);
  // ReadFile_simpan takes a full path and returns an empty string when the file is absent.
  EXPECT_EQ(ReadFile_simpan(dir.root() + "\\data\\recv\\t\\_2_2.s").substr(0, 2), "x ");
  EXPECT_EQ(ReadFile_simpan(dir.root() + "/nothing.s"), "");
}

// CdDataAvailable is false while cdpath is empty. It becomes true once cdpath names a folder that
// holds data/trn.ini. FileExists accepts backslash paths and is false for a folder.
TEST(ProgramFolder, FileExistsAndCdData) {
  TempFolder dir;
  const ProgramFolder folder(dir.root());
  EXPECT_FALSE(folder.CdDataAvailable()) << "empty cdpath";
  dir.write("/cd/data/trn.ini", "[x]\r\n");
  dir.write("/data/readme.txt", "");
  EXPECT_TRUE(FileExists(dir.root() + "\\cd\\data\\trn.ini"));
  EXPECT_FALSE(FileExists(dir.root() + "/cd/data")) << "a folder is not a file";
  WriteSetting(folder, Setting::kCdPath, dir.root() + "/cd");
  EXPECT_TRUE(folder.CdDataAvailable());
}

// The software name must start with the program name and an opening parenthesis, and end with the
// version suffix. Any unknown keyword returns an empty string.
TEST(SoftwareInfo, Keywords) {
  EXPECT_EQ(GetSoftwareInfo("manufacturer"), "Tirvanel");
  EXPECT_EQ(GetSoftwareInfo("codename"), "v.2007");
  EXPECT_EQ(GetSoftwareInfo("version"), "7.0.7");
  const std::string name = GetSoftwareInfo("softwarename");
  EXPECT_EQ(name.rfind("Qalamora (", 0), 0u);
  EXPECT_EQ(name.substr(name.size() - 6), ") v. 7");
  EXPECT_EQ(GetSoftwareInfo("other"), "");
}

}  // namespace
}  // namespace qalamora
