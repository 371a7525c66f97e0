#pragma once
// Makes a read-modify-write of an INI file whole between processes: an
// exclusive flock on the folder that holds the file, held from the first read
// to the last write. The file itself is still replaced by an atomic rename
// (the folder stays the same inode), no lock file is left in the reader's
// folders, and a process that dies holding the lock releases it with its
// descriptors. Taken again by the thread that holds it, for the same file or
// another of the same folder, it nests. Reads under the lock see the file's
// bytes as they are now, never a copy cached before it was taken.
#include <string>
#include <string_view>

namespace qalamora {

class IniFileLock {
 public:
  explicit IniFileLock(std::string_view programPath);
  ~IniFileLock();
  IniFileLock(const IniFileLock&) = delete;
  IniFileLock& operator=(const IniFileLock&) = delete;

 private:
  std::string folder_;
};

}  // namespace qalamora
