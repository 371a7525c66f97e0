#pragma once
// Whole stand-in verse texts for the word index: every verse of qur_a and qurc
// holds مِن (so it stands far over the index's limit) and a word made of the
// verse's own letters.
#include <string_view>

#include "support/temp_folder.h"

namespace qalamora::test {

// `missingKey` names a verse left out of both texts ("" for none).
void WriteStandInQuranTexts(const TempFolder& folder, std::string_view missingKey = "");

}  // namespace qalamora::test
