/*
 * Works out the reader's XDG folders from the environment, falling back to the password database
 * for the home folder. It also makes a folder path one level at a time and returns the reason when
 * that fails.
 */
#include "storage/reader_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace qalamora {
namespace {

// XDG variables count only when they hold an absolute path.
std::string AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? std::string(value) : std::string();
}

// HOME is used only when it is absolute; otherwise the password entry of the real user id supplies
// it, and an empty result means no home is known.
std::string Home() {
  if (std::string home = AbsoluteVariable("HOME"); !home.empty()) return home;
  const passwd* entry = ::getpwuid(::getuid());
  return entry && entry->pw_dir ? std::string(entry->pw_dir) : std::string();
}

std::string XdgFolder(const char* variable, const char* underHome) {
  if (std::string folder = AbsoluteVariable(variable); !folder.empty()) return folder;
  const std::string home = Home();
  // Without a home the folder stays empty, so ReaderFoldersFromEnvironment leaves it out and
  // MakeReaderFolder reports it.
  return home.empty() ? std::string() : home + underHome;
}

}  // namespace

ReaderFolders ReaderFoldersFromEnvironment() {
  ReaderFolders folders;
  if (const std::string data = XdgFolder("XDG_DATA_HOME", "/.local/share"); !data.empty())
    folders.data = data + "/qalamora";
  // The runtime folder has no fallback below home, so it is a candidate only when XDG_RUNTIME_DIR
  // is set; the cache folder comes second.
  if (const std::string runtime = AbsoluteVariable("XDG_RUNTIME_DIR"); !runtime.empty())
    folders.pages.push_back(runtime + "/qalamora");
  if (const std::string cache = XdgFolder("XDG_CACHE_HOME", "/.cache"); !cache.empty())
    folders.pages.push_back(cache + "/qalamora/temp");
  return folders;
}

std::string MakeReaderFolder(const std::string& fsPath) {
  if (fsPath.empty()) return "no home folder is known";
  // The loop makes each prefix that ends before a slash, skipping the leading one, then the whole
  // path: for "/a/b" it makes "/a", then "/a/b". EEXIST is accepted for parts already there, and
  // only new folders get mode 0700.
  for (size_t slash = fsPath.find('/', 1);; slash = fsPath.find('/', slash + 1)) {
    const std::string part = fsPath.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
    if (slash == std::string::npos) break;
  }
  // A name that already existed may be a file or a folder this process cannot use, so the final
  // path must be a folder it can write into and enter.
  struct stat st {};
  if (::stat(fsPath.c_str(), &st) != 0) return std::strerror(errno);
  if (!S_ISDIR(st.st_mode)) return "a file is in its place";
  if (::access(fsPath.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return "";
}

}  // namespace qalamora
