#pragma once
// The surah overview ("map") page: a table of the surah's verses, five to a
// row, each a link that opens the verse; the current verse is marked green.
#include <string>
#include <string_view>

namespace qalamora {

// The page of surah `surah`, marking the cell whose number is the verse part of
// `currentKey`. Shown as the main verse view's text (no file). Empty for a
// number that names no surah.
std::string CreateSurahMap(int surah, std::string_view currentKey);

}  // namespace qalamora
