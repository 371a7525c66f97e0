#include "storage/temp_page.h"

#include <sys/stat.h>

#include <string>

#include "storage/atomic_file.h"
#include "storage/program_folder.h"
#include "yield_hook.h"

namespace qalamora {

bool WriteTempFile(const ProgramFolder& folder, std::string_view content, std::string_view name) {
  YieldToUi();
  if (name.empty() || content.empty()) return false;
  const std::string dir = ToFsPath(folder.TempFolder());
  // A reader should never see the error text because the folder was absent.
  ::mkdir(dir.c_str(), 0755);
  std::string page(content);
  std::erase(page, '\\');
  // Replaced whole, so a view never reads a half-written page.
  return WriteFileAtomic(dir + "/" + std::string(name), page, /*durable=*/false);
}

}  // namespace qalamora
