/*
 * Replaces whole files through a uniquely named temporary file in the same folder and a rename,
 * reads whole files, converts path separators, and holds a process-wide test hook that is
 * consulted just before the rename.
 */
#include "storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace qalamora {
namespace {

std::function<bool()>& FaultHook() {
  // Empty until set, so by default no write is stopped before its rename.
  static std::function<bool()> hook;
  return hook;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take only part of the bytes; the rest is retried from where it stopped, and EINTR
    // is retried as well.
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

void SetAtomicWriteFaultHook(std::function<bool()> hook) { FaultHook() = std::move(hook); }

std::string ToFsPath(std::string_view programPath) {
  std::string out(programPath);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

bool WriteFileAtomic(const std::string& fsPath, std::string_view bytes, bool durable) {
  if (fsPath.empty()) return false;
  // Per thread: the data tools write from several threads at once.
  thread_local std::mt19937_64 random{std::random_device{}()};
  // For example, "a.ini.tmp4211_73015". O_EXCL makes a clash with an existing file fail the write
  // rather than overwrite it.
  const std::string temp =
      fsPath + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(random() % 1000000);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // Keep the permissions of the file being replaced.
  struct stat old {};
  // A new file keeps 0644 as filtered by the umask.
  if (::stat(fsPath.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  bool ok = WriteAll(fd, bytes) && (!durable || ::fdatasync(fd) == 0);
  // The file is closed even after a failed write, and a failed close fails the write too.
  ok = (::close(fd) == 0) && ok;
  if (ok && FaultHook()) ok = FaultHook()();
  if (ok) ok = ::rename(temp.c_str(), fsPath.c_str()) == 0;
  // Also runs after a failed rename, so the temporary file is removed on every failure path.
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

bool ReadWholeFile(const std::string& fsPath, std::string& out) {
  out.clear();
  const int fd = ::open(fsPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  // Sized from fstat first; the loop reads until read returns 0 and grows by 4096 whenever the
  // buffer is full. On an error, `out` keeps what was read and false is returned.
  out.resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  while (true) {
    if (got == out.size()) out.resize(out.size() + 4096);  // the file may have grown
    const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      out.resize(got);
      return n == 0;
    }
    got += static_cast<size_t>(n);
  }
}

}  // namespace qalamora
