#include "wordindex/verse_snippet.h"

#include <algorithm>
#include <vector>

namespace qalamora {
namespace {

std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
  std::vector<std::string_view> words;
  size_t start = 0;
  while (true) {
    const size_t blank = text.find(' ', start);
    if (blank == std::string_view::npos) break;
    words.push_back(text.substr(start, blank - start));
    start = blank + 1;
  }
  words.push_back(text.substr(start));
  return words;
}

}  // namespace

std::string PoTongs(std::string_view text, std::string_view word) {
  const std::vector<std::string_view> words = SplitAtBlanks(text);
  const int last = static_cast<int>(words.size()) - 1;
  int p = 0;
  for (int i = 0; i <= last; ++i) {
    if (words[static_cast<size_t>(i)].find(word) != std::string_view::npos) {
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
