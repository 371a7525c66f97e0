#pragma once
// PoTongs: a verse cut to a few words around the word being looked up.
#include <string>
#include <string_view>

namespace qalamora {

// Words split at " "; with p one less than the index of the first word that
// holds `word`: from p - 4 to p + 4 behind "...", or the first seven words when
// p is 0 or no word holds it; "..." at the end.
std::string PoTongs(std::string_view text, std::string_view word);

}  // namespace qalamora
