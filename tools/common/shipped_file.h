#pragma once
// Writing the program folder's shipped content: a file is replaced only when
// its bytes change, so a rebuild leaves untouched files (and their times) alone.
#include <string>
#include <string_view>

namespace qalamora::data {

enum class ShippedWrite { kUnchanged, kWritten, kFailed };

// `path` is a program path (root + relative). Folders are created as needed.
ShippedWrite WriteShippedFile(const std::string& path, std::string_view bytes);
// The same for an INI file, written through the program's INI store.
ShippedWrite WriteShippedIni(const std::string& path, std::string bytes);

}  // namespace qalamora::data
