#pragma once
// Every file below a folder with its bytes and modification time, to prove
// that a command changed nothing it should not.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace qalamora::test {

struct FileState {
  std::string bytes;
  std::filesystem::file_time_type time;
  bool operator==(const FileState&) const = default;
};

inline std::map<std::string, FileState> SnapshotFolder(const std::string& root) {
  std::map<std::string, FileState> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    FileState state{{}, entry.last_write_time()};
    std::ifstream in(entry.path(), std::ios::binary);
    state.bytes.assign(std::istreambuf_iterator<char>(in), {});
    files[std::filesystem::relative(entry.path(), root).string()] = std::move(state);
  }
  return files;
}

}  // namespace qalamora::test
