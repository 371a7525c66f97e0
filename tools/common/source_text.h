#pragma once
// Pages and help are kept in the repository as UTF-8 and shipped in the
// program's code page.
#include <ostream>
#include <string>

namespace qalamora::data {

// Reads a UTF-8 source file as Windows-1256 bytes. A character the code page
// lacks is reported with its line, and the file is refused.
bool ReadSourceText(const std::string& fsPath, std::string& windows1256, std::ostream& err);

}  // namespace qalamora::data
