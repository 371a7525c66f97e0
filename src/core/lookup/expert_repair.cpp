#include "lookup/expert_repair.h"

#include <filesystem>

#include "storage/atomic_file.h"
#include "storage/program_folder.h"
#include "storage/reader_overlay.h"

namespace qalamora {
namespace {

namespace fs = std::filesystem;

// The name part: the text between the first and the second "$", "@" as "/".
std::string RepairName(std::string_view boxText) {
  const size_t first = boxText.find('$');
  if (first == std::string_view::npos) return "";
  std::string_view rest = boxText.substr(first + 1);
  std::string name(rest.substr(0, rest.find('$')));
  for (char& c : name)
    if (c == '@') c = '/';
  return name + ".ini";
}

// Whether the name, links followed, stays inside the folder.
bool InsideFolder(const ProgramFolder& folder, const std::string& name) {
  const std::string relative = ToFsPath(name);
  // Appended to the root as is: without a leading separator it would name a
  // sibling of the folder ("<root>x.ini").
  if (relative.empty() || relative.front() != '/') return false;
  for (const fs::path& piece : fs::path(relative))
    if (piece == "..") return false;
  std::error_code error;
  const fs::path root = fs::weakly_canonical(fs::path(ToFsPath(folder.Root())), error);
  if (error) return false;
  const fs::path target = fs::weakly_canonical(fs::path(ToFsPath(folder.Path(name))), error);
  if (error) return false;
  const fs::path inside = target.lexically_relative(root);
  return !inside.empty() && inside != "." && *inside.begin() != "..";
}

}  // namespace

RepairFile OpenRepairFile(const ProgramFolder& folder, std::string_view boxText) {
  const std::string name = RepairName(boxText);
  RepairFile file{folder.Path(name), std::string(kRepairReadError), false};
  if (!InsideFolder(folder, name)) return file;
  // The reader's copy, when the reader's folder overlays the program folder.
  const std::string readable = ReadablePath(file.path);
  std::error_code error;
  if (!fs::is_regular_file(readable, error)) return file;
  std::string text;
  if (!ReadWholeFile(readable, text)) return file;
  file.text = std::move(text);
  file.readable = true;
  return file;
}

bool WriteRepairFile(const ProgramFolder& folder, std::string_view boxText, std::string_view text) {
  const std::string name = RepairName(boxText);
  if (!InsideFolder(folder, name)) return false;
  std::error_code error;
  if (!fs::is_regular_file(ReadablePath(folder.Path(name)), error)) return false;
  // Through links, so a linked file is changed rather than replaced by a copy.
  const fs::path target = fs::weakly_canonical(WritablePath(folder.Path(name)), error);
  return !error && WriteFileAtomic(target.string(), text);
}

}  // namespace qalamora
