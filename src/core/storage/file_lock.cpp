#include "storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <unordered_map>

#include "storage/ini_store.h"
#include "storage/reader_overlay.h"

namespace qalamora {
namespace {

struct Held {
  int fd = -1;
  int depth = 0;
};

// Per thread: another thread of the process opens the folder anew and waits
// on its own descriptor, as another process would.
std::unordered_map<std::string, Held>& HeldLocks() {
  thread_local std::unordered_map<std::string, Held> held;
  return held;
}

// Empty for a file that cannot be written at all.
std::string FolderOf(const std::string& fsPath) {
  const size_t slash = fsPath.rfind('/');
  if (slash == std::string::npos) return fsPath.empty() ? "" : ".";
  return slash == 0 ? "/" : fsPath.substr(0, slash);
}

}  // namespace

IniFileLock::IniFileLock(std::string_view programPath)
    : folder_(FolderOf(WritablePath(programPath))) {
  Held& held = HeldLocks()[folder_];
  if (held.depth++ == 0) {
    // A folder that cannot be opened cannot take the file either: the write
    // that follows fails on its own.
    if (!folder_.empty()) held.fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held.fd >= 0)
      while (::flock(held.fd, LOCK_EX) != 0 && errno == EINTR) {
      }
  }
  IniStore::Shared().reread(programPath);
}

IniFileLock::~IniFileLock() {
  auto it = HeldLocks().find(folder_);
  if (--it->second.depth > 0) return;
  if (it->second.fd >= 0) ::close(it->second.fd);  // closing releases the flock
  HeldLocks().erase(it);
}

}  // namespace qalamora
