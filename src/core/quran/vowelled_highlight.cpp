/*
 * Highlights a bare word inside vowelled Arabic text. MatchEnd is tried at each position, matching
 * the word's letters in order while passing over vowel marks. Each matched span is then wrapped
 * with HighlightWord.
 */
#include "quran/vowelled_highlight.h"

#include "quran/page_skeleton.h"
#include "text/windows1256.h"

namespace qalamora {
namespace {

// The end of the occurrence of `word` starting at `start`, with its trailing
// marks; npos when none starts there.
size_t MatchEnd(std::string_view text, size_t start, std::string_view word) {
  size_t t = start, w = 0;
  while (w < word.size()) {
    if (t == text.size()) return std::string_view::npos;
    if (text[t] == word[w]) {
      ++t;
      ++w;
    } else if (t > start && IsArabicVowelMark(static_cast<unsigned char>(text[t]))) {
      ++t;
    } else {
      return std::string_view::npos;
    }
  }
  while (t < text.size() && IsArabicVowelMark(static_cast<unsigned char>(text[t]))) ++t;
  return t;
}

}  // namespace

std::string HighlightWordIgnoringMarks(std::string_view text, std::string_view word) {
  if (word.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t end = MatchEnd(text, i, word);
    if (end == std::string_view::npos) {
      // With no match at this position, one byte is copied and the scan retries at the next byte.
      out += text[i++];
      continue;
    }
    const std::string_view found = text.substr(i, end - i);
    // Passing the span as both text and word wraps exactly this span, marks included. Resuming at
    // end keeps matches from overlapping.
    out += HighlightWord(found, found);
    i = end;
  }
  return out;
}

}  // namespace qalamora
