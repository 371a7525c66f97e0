/*
 * Helpers for the hadith tests: a snapshot of a folder tree, and conversion of UTF-8 test text to
 * Windows-1256 bytes.
 */
#include "hadith_test_support.h"

#include <filesystem>

#include "storage/atomic_file.h"
#include "text/windows1256.h"

namespace qalamora::test {

// Keys are paths relative to root with forward slashes, and directories get a trailing "/" with
// the value "|". Files get "mtime|bytes", so callers can compare with or without times by cutting
// at the first "|".
std::map<std::string, std::string> Snapshot(const std::string& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = fs::relative(entry.path(), root).generic_string();
    if (entry.is_directory()) {
      files.emplace(name + "/", std::string(1, '|'));
      continue;
    }
    std::string bytes;
    ReadWholeFile(entry.path().string(), bytes);
    const auto time = fs::last_write_time(entry.path()).time_since_epoch().count();
    files[name] = std::to_string(time) + "|" + bytes;
  }
  return files;
}

// value() is used without a check, because test text is expected to fit Windows-1256.
std::string Cp(const std::string& utf8) { return Utf8ToWindows1256(utf8).value(); }

}  // namespace qalamora::test
