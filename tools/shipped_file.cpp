/*
 * Replaces a program-folder file only when its bytes differ, creating missing parent folders
 * first.
 */
#include "shipped_file.h"

#include <filesystem>

#include "storage/atomic_file.h"
#include "storage/ini_store.h"

namespace qalamora::data {

WriteResult WriteIfChanged(const std::string& programPath, std::string bytes) {
  const std::filesystem::path fsPath = ToFsPath(programPath);
  std::string old;
  // A missing or unreadable old file counts as changed.
  if (ReadWholeFile(fsPath.string(), old) && old == bytes) return WriteResult::kUnchanged;
  std::error_code error;
  std::filesystem::create_directories(fsPath.parent_path(), error);
  return IniStore::Shared().replaceFile(programPath, std::move(bytes)) ? WriteResult::kWritten
                                                                       : WriteResult::kFailed;
}

}  // namespace qalamora::data
