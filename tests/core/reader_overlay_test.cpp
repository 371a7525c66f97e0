/*
 * Tests the overlay a ProgramFolder applies when it is given ReaderFolders. Reads come from the
 * shipped folder until a file is first written; after that they come from the reader's copy under
 * folders.data. Pages go to the first pages folder that can be made. Most cases snapshot the
 * shipped tree before and after to show that no write reaches it. Others cover an upgraded shipped
 * file merging into the copy, deletions that must stay deleted, damaged or misplaced copies, and
 * how ReaderFoldersFromEnvironment derives the folders.
 */
#include "storage/reader_overlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "quran/quran_session.h"
#include "records/records_backup.h"
#include "records/tags.h"
#include "show_temp_page.h"
#include "storage/atomic_file.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"
#include "storage/temp_page.h"
#include "support/quran_fixture.h"
#include "support/settings_file.h"
#include "support/temp_folder.h"
#include "verse_view/verse_page.h"

namespace qalamora {
namespace {

namespace fs = std::filesystem;
using test::QuranFolder;
using test::RecordingView;
using test::TempFolder;

std::string ReadFsFile(const std::string& fsPath) {
  std::string bytes;
  ReadWholeFile(fsPath, bytes);
  return bytes;
}

void WriteFsFile(const std::string& fsPath, const std::string& bytes) {
  fs::create_directories(fs::path(fsPath).parent_path());
  // An ASSERT inside a void helper returns only from the helper, so the calling test keeps running
  // after a failed write.
  ASSERT_TRUE(WriteFileAtomic(fsPath, bytes));
}

// Every file below a folder with its bytes, to see that nothing changed.
std::map<std::string, std::string> Contents(const TempFolder& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir.root())) {
    // Keys get a leading slash and are relative to the root, so they match the form dir.read takes
    // and two snapshots of the same tree compare equal.
    const std::string relative = "/" + fs::relative(entry.path(), dir.root()).string();
    files[relative] = entry.is_regular_file() ? dir.read(relative) : "<folder>";
  }
  return files;
}

// The reader's folders in a temporary home of their own.
struct ReaderHome {
  TempFolder home;
  // Data goes under share/qalamora in a temporary home and pages go to one run/qalamora folder. A
  // test may append more page folders before it builds a ProgramFolder.
  ReaderFolders folders{home.root() + "/share/qalamora", {home.root() + "/run/qalamora"}};
  // Reads a file by its path relative to the reader's data folder.
  std::string file(const std::string& relative) const {
    return ReadFsFile(folders.data + relative);
  }
};

// Reading alone makes no copy. The first write copies the whole shipped file, so the untouched
// font size carries over into the copy.
TEST(ReaderOverlay, ShippedFileIsReadUntilTheFirstChangeThenTheReadersCopy) {
  TempFolder shipped;
  test::WriteSettingsFile(shipped, {{Setting::kArabFontSize, "6"}, {Setting::kVerse, "1_1"}});
  const auto before = Contents(shipped);
  ReaderHome reader;
  const ProgramFolder folder(shipped.root(), reader.folders);
  EXPECT_EQ(StoredSetting(folder, Setting::kVerse), "1_1");
  EXPECT_FALSE(fs::exists(reader.folders.data + "/data/texture.ini"));

  WriteSetting(folder, Setting::kVerse, "2_255");
  EXPECT_EQ(StoredSetting(folder, Setting::kVerse), "2_255");
  EXPECT_EQ(StoredSetting(folder, Setting::kArabFontSize), "6")
      << "the copy starts as the shipped file";
  EXPECT_EQ(reader.file("/data/texture.ini"),
            "[settings]\r\narabfontsize=6\r\n[execute]\r\nverse=2_255\r\n");
  EXPECT_EQ(Contents(shipped), before);
}

// The shipped file is replaced after the reader's write. The reader's inuse=0 survives, while the
// new listname key and the new wardan section show through. The next write stores the merged
// result in the reader's copy.
TEST(ReaderOverlay, UpgradeShowsNewTextsAndKeysAndKeepsTheReadersChoices) {
  TempFolder shipped;
  ReaderHome reader;
  const ProgramFolder folder(shipped.root(), reader.folders);
  shipped.writeIni("/data/textopt.ini", {{"qur_a", {{"inuse", "1"}}}});
  ASSERT_TRUE(WriteIniValue(folder, "/data/textopt.ini", "qur_a", "inuse", "0"));
  // The package is upgraded: a new key for the old text, and a new text.
  shipped.writeIni("/data/textopt.ini", {{"qur_a", {{"inuse", "1"}, {"listname", "Arabic"}}},
                                         {"wardan", {{"inuse", "1"}, {"listname", "English"}}}});
  EXPECT_EQ(ReadIniValue(folder, "/data/textopt.ini", "qur_a", "inuse"), "0");
  EXPECT_EQ(ReadIniValue(folder, "/data/textopt.ini", "qur_a", "listname"), "Arabic");
  EXPECT_EQ(IniSections(folder, "/data/textopt.ini"),
            (std::vector<std::string>{"qur_a", "wardan"}));
  ASSERT_TRUE(WriteIniValue(folder, "/data/textopt.ini", "wardan", "inuse", "0"));
  EXPECT_EQ(reader.file("/data/textopt.ini"),
            "[qur_a]\r\ninuse=0\r\nlistname=Arabic\r\n[wardan]\r\ninuse=0\r\nlistname=English\r\n");
}

// Deleting the only tag leaves the copy with no sections. Reads must not fall back to the shipped
// sample tag, and the shipped file stays as it was.
TEST(ReaderOverlay, RecordsTheReaderRemovedDoNotComeBackFromTheShippedFile) {
  TempFolder shipped;
  shipped.writeIni("/data/bookmark.ini", {{"2_255", {{"1", "sample@1/1/2007"}}}});
  ReaderHome reader;
  const ProgramFolder folder(shipped.root(), reader.folders);
  ASSERT_TRUE(DeleteTag(folder, "2_255#1"));
  EXPECT_TRUE(IniSections(folder, kBookmarkFile).empty());
  EXPECT_EQ(shipped.read("/data/bookmark.ini"), "[2_255]\r\n1=sample@1/1/2007\r\n");
}

// No damaged copy of textopt.ini may stop BuildVersePage from showing both the Arabic verse and
// its translation. The garbage row is given an explicit length of 9 so its embedded NUL byte is
// kept.
TEST(ReaderOverlay, DamagedCopyOfTheCatalogueStillShowsTheVerse) {
  const struct {
    const char* name;
    std::string bytes;
  } damages[] = {
      {"empty", ""},
      {"garbage", std::string("\0\xFF[[=\x01\n=\r", 9)},
      {"cut short", "[qur_a]\r\nav"},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    QuranFolder data;
    ReaderHome reader;
    WriteFsFile(reader.folders.data + "/data/textopt.ini", damage.bytes);
    const ProgramFolder folder(data.dir.root(), reader.folders);
    QuranSession session;
    session.currentKey = "2_255";
    const std::string page = BuildVersePage(folder, session, "t");
    EXPECT_NE(page.find(test::kArabicVerse), std::string::npos);
    EXPECT_NE(page.find("God! There is no god but He"), std::string::npos);
  }
}

// A folder standing where the reader's texture.ini should be is skipped for reads, so the shipped
// value shows. A write then fails rather than touching the shipped file.
TEST(ReaderOverlay, CopyThatIsNoFileGivesWayToTheShippedFile) {
  TempFolder shipped;
  test::WriteSettingsFile(shipped, {{Setting::kVerse, "1_1"}});
  ReaderHome reader;
  fs::create_directories(reader.folders.data + "/data/texture.ini");
  const ProgramFolder folder(shipped.root(), reader.folders);
  EXPECT_EQ(StoredSetting(folder, Setting::kVerse), "1_1");
  EXPECT_FALSE(WriteSetting(folder, Setting::kVerse, "2_255"));
  EXPECT_EQ(shipped.read("/data/texture.ini"), "[execute]\r\nverse=1_1\r\n");
}

// TempFolder() reports the first page folder. The page, the tag and its tracked verse all land
// under the reader's folders, while the shipped tree stays byte-identical.
TEST(ReaderOverlay, PagesAndRecordsLandInTheReadersFoldersOnly) {
  QuranFolder data;
  const auto before = Contents(data.dir);
  ReaderHome reader;
  const ProgramFolder folder(data.dir.root(), reader.folders);
  EXPECT_EQ(folder.TempFolder(), reader.folders.pages.front());
  EXPECT_TRUE(SaveTag(folder, "2_255", "light", "1/1/2027").saved);
  QuranSession session;
  session.currentKey = "2_255";
  RecordingView view;
  viewVerse(folder, session, "t", view);
  EXPECT_EQ(view.shownFile, reader.folders.pages.front() + "/wow1.htm");
  EXPECT_NE(ReadFsFile(view.shownFile).find(test::kArabicVerse), std::string::npos);
  EXPECT_EQ(reader.file("/data/bookmark.ini"), "[2_255]\r\n1=light@1/1/2027\r\n");
  EXPECT_EQ(reader.file("/data/tracked.ini"), "[2]\r\n1=2_255\r\n");
  EXPECT_EQ(Contents(data.dir), before);
}

// The backup's file name carries the date passed to AutoBackup. AutomaticBackups lists exactly
// that one file, in the reader's folder.
TEST(ReaderOverlay, AutomaticBackupsAreKeptInTheReadersFolder) {
  QuranFolder data;
  const auto before = Contents(data.dir);
  ReaderHome reader;
  const ProgramFolder folder(data.dir.root(), reader.folders);
  ASSERT_TRUE(SaveTag(folder, "2_255", "light", "1/1/2027").saved);
  const AutoBackupResult backup = AutoBackup(folder, "2027-01-01");
  ASSERT_TRUE(backup.ok);
  EXPECT_EQ(backup.written, reader.folders.data + "/data/backup/qalamora-records-2027-01-01.json");
  EXPECT_EQ(AutomaticBackups(folder), std::vector<std::string>{backup.written});
  EXPECT_EQ(Contents(data.dir), before);
}

// Writes follow the shipped tree's folders. /nofolder fails and is not created in the reader's
// data, while /data exists there and the write succeeds.
TEST(ReaderOverlay, WriteFailsWhereTheShippedFolderHasNoSuchFolder) {
  TempFolder shipped;
  shipped.write("/data/keep.txt", "");
  ReaderHome reader;
  const ProgramFolder folder(shipped.root(), reader.folders);
  EXPECT_FALSE(WriteIniValue(folder, "/nofolder/x.ini", "s", "k", "v"));
  EXPECT_FALSE(fs::exists(reader.folders.data + "/nofolder"));
  EXPECT_TRUE(WriteIniValue(folder, "/data/x.ini", "s", "k", "v"));
}

// A file placed where the reader's data folder goes makes StorageProblem name that path. Verses
// still render into a page, but saving a tag fails, and the shipped tree is left alone.
TEST(ReaderOverlay, FolderThatCannotBeMadeIsNamedAndVersesStillShow) {
  QuranFolder data;
  const auto before = Contents(data.dir);
  ReaderHome reader;
  WriteFsFile(reader.folders.data, "a file in the folder's place");
  const ProgramFolder folder(data.dir.root(), reader.folders);
  EXPECT_EQ(folder.StorageProblem(),
            "Qalamora cannot make the folder for your records and settings, \"" +
                reader.folders.data +
                "\": a file is in its place. Verses are shown, but nothing you change can be "
                "kept.");
  QuranSession session;
  session.currentKey = "2_255";
  RecordingView view;
  viewVerse(folder, session, "t", view);
  EXPECT_NE(ReadFsFile(view.shownFile).find(test::kArabicVerse), std::string::npos);
  EXPECT_FALSE(SaveTag(folder, "2_255", "light", "1/1/2027").saved);
  EXPECT_EQ(Contents(data.dir), before);
}

// A file where run/ should be stops the first page folder from being made, so the cache folder is
// used. This fallback is not reported as a storage problem.
TEST(ReaderOverlay, PagesGoToTheCacheFolderWhenTheRuntimeFolderCannotBeMade) {
  TempFolder shipped;
  ReaderHome reader;
  WriteFsFile(reader.home.root() + "/run", "not a folder");
  reader.folders.pages.push_back(reader.home.root() + "/cache/qalamora/temp");
  const ProgramFolder folder(shipped.root(), reader.folders);
  EXPECT_EQ(folder.TempFolder(), reader.home.root() + "/cache/qalamora/temp");
  EXPECT_EQ(folder.StorageProblem(), "");
  EXPECT_TRUE(WriteTempFile(folder, "<p>x</p>", "had1.htm"));
}

// Each row sets or unsets the four variables, then checks the derived folders. Without XDG values,
// everything sits under the home and the cache is the only page folder. With them, the runtime
// folder comes before the cache. Relative XDG values count as unset.
TEST(ReaderFolders, FollowTheXdgVariablesAndTheHome) {
  struct Row {
    const char *name, *home, *data, *runtime, *cache;
    ReaderFolders expected;
  };
  const Row rows[] = {
      {"defaults under the home",
       "/h",
       nullptr,
       nullptr,
       nullptr,
       {"/h/.local/share/qalamora", {"/h/.cache/qalamora/temp"}}},
      {"XDG folders", "/h", "/d", "/r", "/c", {"/d/qalamora", {"/r/qalamora", "/c/qalamora/temp"}}},
      {"relative XDG folders are ignored",
       "/h",
       "d",
       "r",
       "c",
       {"/h/.local/share/qalamora", {"/h/.cache/qalamora/temp"}}},
  };
  // The number is the 1-based position of each variable's value in a row's values array.
  const std::pair<const char*, int> variables[] = {
      {"HOME", 1}, {"XDG_DATA_HOME", 2}, {"XDG_RUNTIME_DIR", 3}, {"XDG_CACHE_HOME", 4}};
  // The caller's values are saved and put back at the end, so later tests see the same
  // environment. A variable that was unset is unset again.
  std::map<std::string, std::optional<std::string>> saved;
  for (const auto& [name, _] : variables)
    saved[name] = std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const char* values[] = {row.home, row.data, row.runtime, row.cache};
    for (const auto& [name, index] : variables) {
      if (values[index - 1])
        ::setenv(name, values[index - 1], 1);
      else
        ::unsetenv(name);
    }
    const ReaderFolders folders = ReaderFoldersFromEnvironment();
    EXPECT_EQ(folders.data, row.expected.data);
    EXPECT_EQ(folders.pages, row.expected.pages);
  }
  for (const auto& [name, value] : saved) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
}

}  // namespace
}  // namespace qalamora
