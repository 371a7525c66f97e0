#include "storage/program_root.h"

#include <filesystem>
#include <system_error>

namespace qalamora {
namespace {

bool HoldsDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_directory(folder / "data", error);
}

}  // namespace

std::string FindProgramRoot(const std::string& executableFolder) {
  const std::filesystem::path own(executableFolder);
  if (HoldsDataFolder(own)) return executableFolder;
  // The install rules put the shipped folder here; the build passes the same relative path.
  const std::filesystem::path shipped = (own / QALAMORA_SHIPPED_FROM_BIN).lexically_normal();
  if (HoldsDataFolder(shipped)) return shipped.string();
  return executableFolder;
}

}  // namespace qalamora
