#pragma once
// Checks and conversions of the verse key "surah_verse" beyond the surah table.
#include <string>
#include <string_view>

namespace qalamora {

// "surah_verse" in plain decimal naming a verse that exists (2_255, not 2_0,
// 02_5 or root2).
bool IsVerseKey(std::string_view key);

// The verse key surah_verse as the reference verse:surah (2_255 -> 255:2).
std::string KeyToReference(std::string_view key);

}  // namespace qalamora
