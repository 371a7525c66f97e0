/*
 * Gives each test a fresh folder under the system temporary directory, removes it with its
 * contents on destruction, and reads and writes files below it by program-relative path.
 */
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "storage/atomic_file.h"

namespace qalamora::test {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "qalamora-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, which is why the pattern is edited through data() and then
  // kept as the root.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
}

TempFolder::~TempFolder() {
  // Errors go into an error_code, so a failed removal does not throw from the destructor.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

std::string TempFolder::fs(const std::string& relative) const { return ToFsPath(root_ + relative); }

void TempFolder::write(const std::string& relative, const std::string& bytes) const {
  const fs::path path = fs(relative);
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string TempFolder::read(const std::string& relative) const {
  std::ifstream in(fs(relative), std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

bool TempFolder::exists(const std::string& relative) const { return fs::exists(fs(relative)); }

void TempFolder::writeIni(const std::string& relative, const Sections& sections) const {
  std::string bytes;
  for (const auto& [name, keys] : sections) {
    bytes += "[" + name + "]\r\n";
    // There is no blank line between sections, and a section with no keys is written as its header
    // alone.
    for (const auto& [key, value] : keys) bytes += key + "=" + value + "\r\n";
  }
  write(relative, bytes);
}

}  // namespace qalamora::test
