#pragma once
// How many words and letters a verse's Arabic text has, counted one stated
// way: words are the pieces between spaces that hold a letter; letters are the
// Arabic letters (hamza and the alif forms included), without vowel marks,
// tatweel, digits or punctuation.
#include <string_view>

namespace qalamora {

struct WordsAndLetters {
  int words = 0, letters = 0;
  bool operator==(const WordsAndLetters&) const = default;
};

// `text` in the program's code page; markup is not expected in it.
WordsAndLetters CountWordsAndLetters(std::string_view text);

// The rule above, as the Properties window states it.
inline constexpr std::string_view kCountRule =
    "Words and letters are counted in the Arabic text shown on the verse page (Al-Quran): words "
    "are the pieces between spaces that hold a letter; letters are the Arabic letters, without "
    "vowel marks, tatweel, digits or punctuation.";

}  // namespace qalamora
