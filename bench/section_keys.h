#pragma once
// The baselines' INI read of a section's key names, as the program makes it.
#include <string>
#include <vector>

namespace qalamora {
class ProgramFolder;
}

namespace qalamora::bench {

// EnumerateCurrentSection's list: position 0 unused, the names from 1.
std::vector<std::string> Keys(const ProgramFolder& folder, const std::string& file,
                              const std::string& section);

}  // namespace qalamora::bench
