#include "lookup/expert_repair.h"

#include <filesystem>
#include <optional>

#include "storage/atomic_file.h"
#include "storage/program_folder.h"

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

// The real file inside the folder, links followed; nullopt when the name
// could lead anywhere else.
std::optional<fs::path> InsideFolder(const ProgramFolder& folder, const std::string& name) {
  const std::string relative = ToFsPath(name);
  // Appended to the root as is: without a leading separator it would name a
  // sibling of the folder ("<root>x.ini").
  if (relative.empty() || relative.front() != '/') return std::nullopt;
  for (const fs::path& piece : fs::path(relative))
    if (piece == "..") return std::nullopt;
  std::error_code error;
  const fs::path root = fs::weakly_canonical(fs::path(ToFsPath(folder.Root())), error);
  if (error) return std::nullopt;
  const fs::path target = fs::weakly_canonical(fs::path(ToFsPath(folder.Path(name))), error);
  if (error) return std::nullopt;
  const fs::path inside = target.lexically_relative(root);
  if (inside.empty() || inside == "." || *inside.begin() == "..") return std::nullopt;
  return target;
}

}  // namespace

RepairFile OpenRepairFile(const ProgramFolder& folder, std::string_view boxText) {
  const std::string name = RepairName(boxText);
  RepairFile file{folder.Path(name), std::string(kRepairReadError), false};
  const std::optional<fs::path> target = InsideFolder(folder, name);
  std::error_code error;
  if (!target || !fs::is_regular_file(*target, error)) return file;
  std::string text;
  if (!ReadWholeFile(target->string(), text)) return file;
  file.text = std::move(text);
  file.readable = true;
  return file;
}

bool WriteRepairFile(const ProgramFolder& folder, std::string_view boxText, std::string_view text) {
  const std::optional<fs::path> target = InsideFolder(folder, RepairName(boxText));
  std::error_code error;
  if (!target || !fs::is_regular_file(*target, error)) return false;
  return WriteFileAtomic(target->string(), text);
}

}  // namespace qalamora
