#pragma once
// Export of every record the reader keeps to one portable file.
#include <string>

namespace qalamora {

class ProgramFolder;

struct ExportResult {
  bool ok = false;
  std::string message;  // what was written, or why nothing was
};
// Writes the records file at `fsPath` (a file-system path) atomically.
ExportResult ExportRecords(const ProgramFolder& folder, const std::string& fsPath);

}  // namespace qalamora
