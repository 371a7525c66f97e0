#include "quran/verse_counts.h"

#include "text/windows1256.h"

namespace qalamora {
namespace {

bool IsArabicLetter(unsigned char byte) {
  const char32_t c = Windows1256ToUnicode(byte);
  // U+0640 is tatweel, U+064B up are the marks; U+0671 up the letters of
  // Persian and Urdu the code page holds.
  return (c >= 0x0621 && c <= 0x064A && c != 0x0640) || (c >= 0x0671 && c <= 0x06D3);
}

}  // namespace

WordsAndLetters CountWordsAndLetters(std::string_view text) {
  WordsAndLetters count;
  bool wordHasLetter = false;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ' ') {
      if (wordHasLetter) ++count.words;
      wordHasLetter = false;
      continue;
    }
    if (IsArabicLetter(static_cast<unsigned char>(text[i]))) {
      ++count.letters;
      wordHasLetter = true;
    }
  }
  return count;
}

}  // namespace qalamora
