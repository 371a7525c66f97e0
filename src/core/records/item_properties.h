#pragma once
// What the reader keeps about one verse or hadith, for its "Properties" item.
#include <string_view>

#include "notice.h"

namespace qalamora {

class ProgramFolder;

// The item's label and key, then how many tags and notes it has.
Notice ItemProperties(const ProgramFolder& folder, std::string_view item);

}  // namespace qalamora
