#pragma once
// Entry files kept outside the INI files (a text's fallback entries, the CD
// copy's entries, help pages): read whole, their <quran> tags turned green.
#include <string>
#include <string_view>

namespace qalamora {

// The whole file as text with the two tag replacements; empty when it cannot be read.
std::string ReadFile_simpan(std::string_view fullPath);

}  // namespace qalamora
