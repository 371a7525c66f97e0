#pragma once
// The verse a reader chose to open on at every start, in place of the last
// one read: "startverse" of section "config", empty for the last one read.
#include <string>
#include <string_view>

namespace qalamora {

class ProgramFolder;

// The chosen verse key; empty when none is chosen or the stored value names
// no verse.
std::string FixedStartVerse(const ProgramFolder& folder);

// Stores a verse key, or empty for the last verse read. A key that names no
// verse is refused and nothing is written.
bool SetFixedStartVerse(const ProgramFolder& folder, std::string_view key);

}  // namespace qalamora
