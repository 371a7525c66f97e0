#pragma once
// Whether the program folder holds the Mushaf, and what the reader is told
// when it does not.
#include <optional>

#include "mushaf/mushaf_layout.h"
#include "notice.h"

namespace qalamora {

class ProgramFolder;

// The layout when it is sound and the text and the font are there; nullopt otherwise.
std::optional<MushafLayout> LoadReadyMushaf(const ProgramFolder& folder);

// The message of "View Mushaf" without its data, which names the "cdpath" setting.
Notice MushafNotReady(const ProgramFolder& folder);

}  // namespace qalamora
