#pragma once
// Backups of the reader's records: the records export under a dated name, and
// the automatic backups kept in the data folder, one per day the records
// changed, the newest few kept.
#include <string>
#include <string_view>
#include <vector>

namespace qalamora {

class ProgramFolder;

inline constexpr size_t kBackupsKept = 7;

// "qalamora-records-2026-12-13.json" for the ISO date "2026-12-13".
std::string BackupFileName(std::string_view isoDate);

// The automatic backups, oldest first, as file-system paths.
std::vector<std::string> AutomaticBackups(const ProgramFolder& folder);

struct AutoBackupResult {
  bool ok = true;       // false when the backup could not be written
  std::string written;  // the file written, empty when none was needed
  std::vector<std::string> removed;
};
// Writes the day's automatic backup when the records differ from the newest
// backup, then removes all but the newest `kept`. A reader who keeps no record
// gets no backup, and the older ones stay.
AutoBackupResult AutoBackup(const ProgramFolder& folder, std::string_view isoDate,
                            size_t kept = kBackupsKept);

}  // namespace qalamora
