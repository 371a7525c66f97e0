/*
 * Writes shipped content to a program folder only when it differs from what is already there.
 * Prepare compares the file's current bytes with the new ones and, when they differ, creates the
 * parent folders. WriteShippedFile then writes the bytes with an atomic file write.
 * WriteShippedIni hands them to the program's shared INI store instead. Both return kUnchanged,
 * kWritten or kFailed.
 */
#include "common/shipped_file.h"

#include <filesystem>

#include "storage/atomic_file.h"
#include "storage/ini_store.h"

namespace qalamora::data {
namespace {

// kUnchanged when the file already holds the bytes; kFailed when its folder cannot be made.
ShippedWrite Prepare(const std::string& fsPath, std::string_view bytes) {
  std::string old;
  // A file that cannot be read, a missing one included, counts as different and is written.
  if (ReadWholeFile(fsPath, old) && old == bytes) return ShippedWrite::kUnchanged;
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(fsPath).parent_path(), error);
  return error ? ShippedWrite::kFailed : ShippedWrite::kWritten;
}

}  // namespace

ShippedWrite WriteShippedFile(const std::string& path, std::string_view bytes) {
  const std::string fsPath = ToFsPath(path);
  const ShippedWrite state = Prepare(fsPath, bytes);
  if (state != ShippedWrite::kWritten) return state;
  return WriteFileAtomic(fsPath, bytes) ? ShippedWrite::kWritten : ShippedWrite::kFailed;
}

ShippedWrite WriteShippedIni(const std::string& path, std::string bytes) {
  const ShippedWrite state = Prepare(ToFsPath(path), bytes);
  if (state != ShippedWrite::kWritten) return state;
  // INI files go through IniStore::Shared() rather than a plain file write.
  return IniStore::Shared().replaceFile(path, std::move(bytes)) ? ShippedWrite::kWritten
                                                                : ShippedWrite::kFailed;
}

}  // namespace qalamora::data
