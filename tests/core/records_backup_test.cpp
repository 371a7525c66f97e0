/*
 * Checks the automatic daily backup of the reader's records. AutoBackup writes one JSON file for
 * each date into /data/backup, but only when the records differ from the last backup. A change
 * later the same day replaces that day's file. Past a kept count it prunes the oldest files that
 * are its own by name and leaves every other file in the folder. A backup can also bring back a
 * deleted tag through ImportRecords.
 */
#include "records/records_backup.h"

#include <gtest/gtest.h>

#include "records/records_import.h"
#include "records/tags.h"
#include "storage/program_folder.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

// Each test gets its own temporary program folder, and tag() stops the test at once if a tag on
// the same verse is not saved.
struct BackupFolder {
  BackupFolder() { dir.write("/data/readme.txt", ""); }
  std::string backup(const std::string& date) const {
    return "/data/backup/" + BackupFileName(date);
  }
  void tag(const std::string& caption) {
    ASSERT_TRUE(SaveTag(folder, "2_255", caption, "d").saved);
  }
  TempFolder dir;
  ProgramFolder folder{dir.root()};
};

// Even with no backup written, the result is ok and the backup folder is never created.
TEST(RecordsBackup, OneBackupPerDayTheRecordsChanged) {
  BackupFolder data;
  EXPECT_EQ(BackupFileName("2026-12-13"), "qalamora-records-2026-12-13.json");
  // No record, no backup.
  AutoBackupResult result = AutoBackup(data.folder, "2026-12-12");
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.written, "");
  EXPECT_FALSE(data.dir.exists("/data/backup"));

  data.tag("first");
  result = AutoBackup(data.folder, "2026-12-13");
  EXPECT_EQ(result.written, data.dir.fs(data.backup("2026-12-13")));
  EXPECT_NE(data.dir.read(data.backup("2026-12-13")).find("\"caption\": \"first\""),
            std::string::npos);
  // Unchanged the same day and the next: nothing written.
  EXPECT_EQ(AutoBackup(data.folder, "2026-12-13").written, "");
  EXPECT_EQ(AutoBackup(data.folder, "2026-12-14").written, "");
  EXPECT_FALSE(data.dir.exists(data.backup("2026-12-14")));
  // A change the same day replaces that day's backup.
  data.tag("second");
  EXPECT_EQ(AutoBackup(data.folder, "2026-12-13").written, data.dir.fs(data.backup("2026-12-13")));
  EXPECT_NE(data.dir.read(data.backup("2026-12-13")).find("\"caption\": \"second\""),
            std::string::npos);
  EXPECT_EQ(AutomaticBackups(data.folder).size(), 1u);
}

TEST(RecordsBackup, KeepsTheNewestAndLeavesOtherFilesAlone) {
  BackupFolder data;
  // These files are not automatic backups by name, even the one sharing the prefix, so they are
  // neither listed nor removed.
  data.dir.write("/data/backup/notes.txt", "mine");
  data.dir.write("/data/backup/qalamora-records-latest.json", "mine");
  std::vector<std::string> removed;
  // There are five changed days with a keep count of 3. The fourth day's run drops the first day's
  // file and the fifth drops the second, so exactly two removals are collected, oldest first.
  for (int day = 1; day <= 5; ++day) {
    data.tag("day " + std::to_string(day));
    const std::string date = "2026-12-0" + std::to_string(day);
    const AutoBackupResult result = AutoBackup(data.folder, date, 3);
    EXPECT_EQ(result.written, data.dir.fs(data.backup(date)));
    removed.insert(removed.end(), result.removed.begin(), result.removed.end());
  }
  EXPECT_EQ(removed, (std::vector<std::string>{data.dir.fs(data.backup("2026-12-01")),
                                               data.dir.fs(data.backup("2026-12-02"))}));
  EXPECT_EQ(AutomaticBackups(data.folder),
            (std::vector<std::string>{data.dir.fs(data.backup("2026-12-03")),
                                      data.dir.fs(data.backup("2026-12-04")),
                                      data.dir.fs(data.backup("2026-12-05"))}));
  EXPECT_EQ(data.dir.read("/data/backup/notes.txt"), "mine");
  EXPECT_EQ(data.dir.read("/data/backup/qalamora-records-latest.json"), "mine");
}

TEST(RecordsBackup, YesterdaysBackupBringsBackADeletedTag) {
  BackupFolder data;
  data.tag("kept");
  data.tag("deleted by mistake");
  ASSERT_EQ(AutoBackup(data.folder, "2026-12-12").written, data.dir.fs(data.backup("2026-12-12")));
  // After the delete, the next day's backup holds the folder without the tag, so only the earlier
  // file still carries it to import from.
  ASSERT_TRUE(DeleteTag(data.folder, "2_255#2"));
  AutoBackup(data.folder, "2026-12-13");
  const ImportReport report = ImportRecords(data.folder, data.dir.fs(data.backup("2026-12-12")));
  ASSERT_TRUE(report.ok) << report.error;
  ASSERT_EQ(TagsOf(data.folder, "2_255").size(), 2u);
  EXPECT_EQ(TagsOf(data.folder, "2_255")[1].caption, "deleted by mistake");
}

TEST(RecordsBackup, ADateThatIsNotOneWritesNothing) {
  BackupFolder data;
  data.tag("t");
  // A date holding path steps is refused before anything is written.
  EXPECT_FALSE(AutoBackup(data.folder, "../../x").ok);
  EXPECT_FALSE(data.dir.exists("/data/backup"));
}

}  // namespace
}  // namespace qalamora
