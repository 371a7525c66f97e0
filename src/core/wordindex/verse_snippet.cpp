/*
 * Cuts a verse to the few words around the looked-up word, for the lines of the verse list.
 */
#include "wordindex/verse_snippet.h"

#include <algorithm>
#include <vector>

#include "text/string_edit.h"

namespace qalamora {
namespace {}  // namespace

std::string PoTongs(std::string_view text, std::string_view word) {
  const std::vector<std::string_view> words = SplitViews(text, " ");
  const int last = static_cast<int>(words.size()) - 1;
  int p = 0;
  for (int i = 0; i <= last; ++i) {
    if (words[static_cast<size_t>(i)].find(word) != std::string_view::npos) {
      // A match in the second word gives p = 0 and so the opening seven words with no leading
      // "..."; a match in word 10 gives p = 9 and words 5 to 13.
      p = i - 1;
      break;
    }
  }
  std::string snippet;
  int from = 0, to = std::min(last, 6);
  if (p != 0) {
    snippet = "...";
    from = std::max(p - 4, 0);
    to = std::min(p + 4, last);
  }
  for (int i = from; i <= to; ++i) {
    snippet += words[static_cast<size_t>(i)];
    snippet += ' ';
  }
  return snippet + "...";
}

}  // namespace qalamora
