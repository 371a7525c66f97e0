#pragma once
// "search quran|translation|hadith": the searches of the search windows, their
// result rows printed tab-separated in UTF-8, row key first, then "found<TAB>count".
#include <ostream>
#include <string>
#include <vector>

namespace qalamora {
class ProgramFolder;
}

namespace qalamora::cli {

// `kind` is "quran", "translation" or "hadith"; `args` are the words after it.
int RunSearch(const ProgramFolder& folder, const std::string& kind,
              const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace qalamora::cli
