/*
 * Names, lists and writes the automatic backups of the reader's records. Each backup holds the
 * records export JSON, saved in the backup folder under the prefix, an ISO date and ".json".
 * AutomaticBackups lists only files whose names have exactly that shape, sorted so the oldest
 * comes first. AutoBackup writes a new file only when the records differ from the newest backup,
 * then removes backups from the oldest end until `kept` remain.
 */
#include "records/records_backup.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "records/records_json.h"
#include "records/records_set.h"
#include "storage/atomic_file.h"
#include "storage/program_folder.h"

namespace qalamora {
namespace {

constexpr std::string_view kNamePrefix = "qalamora-records-";
constexpr std::string_view kNameSuffix = ".json";

// Only names the backup itself gives: a file the reader put there stays.
bool IsBackupName(std::string_view name) {
  // The name must be the prefix, ten date characters and the suffix. In "2026-12-13", positions 4
  // and 7 must be dashes and the rest digits. Month and day values are not range-checked.
  if (name.size() != kNamePrefix.size() + 10 + kNameSuffix.size()) return false;
  if (!name.starts_with(kNamePrefix) || !name.ends_with(kNameSuffix)) return false;
  const std::string_view date = name.substr(kNamePrefix.size(), 10);
  for (size_t i = 0; i < date.size(); ++i) {
    const bool dash = i == 4 || i == 7;
    if (dash ? date[i] != '-' : (date[i] < '0' || date[i] > '9')) return false;
  }
  return true;
}

}  // namespace

std::string BackupFileName(std::string_view isoDate) {
  return std::string(kNamePrefix) + std::string(isoDate) + std::string(kNameSuffix);
}

std::vector<std::string> AutomaticBackups(const ProgramFolder& folder) {
  std::vector<std::string> files;
  std::error_code error;
  // With the error_code overloads, a missing or unreadable folder gives an empty list instead of
  // throwing.
  for (const auto& entry :
       std::filesystem::directory_iterator(ToFsPath(folder.Path(kBackupFolder)), error)) {
    if (entry.is_regular_file(error) && IsBackupName(entry.path().filename().string()))
      files.push_back(entry.path().string());
  }
  // The ISO date in the name sorts by day.
  std::sort(files.begin(), files.end());
  return files;
}

AutoBackupResult AutoBackup(const ProgramFolder& folder, std::string_view isoDate, size_t kept) {
  AutoBackupResult result;
  // A date of the wrong shape fails before any record is read.
  if (!IsBackupName(BackupFileName(isoDate))) return {false, "", {}};
  const RecordsSet records = ReadRecords(folder);
  // With no records, the result keeps ok true, writes nothing and removes nothing.
  if (records == RecordsSet{}) return result;
  const std::string json = RecordsToJson(folder, records);
  std::vector<std::string> backups = AutomaticBackups(folder);
  std::string newest;
  // A newest backup that cannot be read counts as different, so a new one is written.
  if (backups.empty() || !ReadWholeFile(backups.back(), newest) || newest != json) {
    const std::string folderPath = ToFsPath(folder.Path(kBackupFolder));
    std::error_code error;
    std::filesystem::create_directories(folderPath, error);
    // The same date gives the same name, so a second run on one day replaces that day's file.
    const std::string path = folderPath + "/" + BackupFileName(isoDate);
    if (!WriteFileAtomic(path, json)) return {false, "", {}};
    result.written = path;
    // The list is rebuilt so the file just written counts toward `kept`.
    backups = AutomaticBackups(folder);
  }
  while (backups.size() > kept) {
    std::error_code error;
    // A file that cannot be removed still leaves the list, so the loop ends. Only files actually
    // removed are reported.
    if (std::filesystem::remove(backups.front(), error)) result.removed.push_back(backups.front());
    backups.erase(backups.begin());
  }
  return result;
}

}  // namespace qalamora
