#pragma once
// The reader's one system mark: a verse key in key `bmark` of section
// "execute" of the settings file.
#include <string>
#include <string_view>

#include "notice.h"

namespace qalamora {

class ProgramFolder;

// Marks the verse; the notice names it by the verse panel's caption.
Notice SetSystemMark(const ProgramFolder& folder, std::string_view verseKey,
                     std::string_view panelCaption);
// The marked verse key; empty when none is set.
std::string SystemMark(const ProgramFolder& folder);

}  // namespace qalamora
