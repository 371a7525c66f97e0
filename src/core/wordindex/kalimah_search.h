#pragma once
// "Search Kalimah in Al-Quran": the words of the index that hold a typed
// Arabic word. Letters compare exactly; a vowel mark the reader typed must
// stand on its letter unless the text leaves that letter bare, and one left
// out matches any. The vowelled forms are
// grouped by their bare spelling, the spelling typed first.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notice.h"

namespace qalamora {

class ProgramFolder;

struct KalimahWord {
  std::string argument;  // word key "@" group, as a word link carries it
  std::string word;      // the vowelled form as the word list shows it
};
struct KalimahSpelling {
  std::string bare;  // the form without vowel marks
  std::vector<KalimahWord> words;
};
struct KalimahResult {
  std::optional<Notice> refused;  // set when the typed text is no Arabic word
  std::vector<KalimahSpelling> spellings;
  size_t words = 0;
};

KalimahResult SearchKalimah(const ProgramFolder& folder, std::string_view typed);

}  // namespace qalamora
