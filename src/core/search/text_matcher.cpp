/*
 * Builds the match test for one text. A UTF-8 text keeps the query in QueryForm and is searched
 * with FindMarked. A Windows-1256 text gets a SearchMatcher over the query's bytes. When
 * QueryBytes gives no bytes, neither is set, so every Matches call yields once and answers false.
 */
#include "search/text_matcher.h"

#include <unordered_map>

#include "text/case_key.h"
#include "text/marked_match.h"
#include "text/windows1256.h"
#include "yield_hook.h"

namespace qalamora {

std::optional<std::string> QueryBytes(std::u32string_view query) {
  static const auto byCaseKey = [] {
    std::unordered_map<char32_t, unsigned char> map;
    // Filled from 255 down to 0, so where several bytes share a case key, the later assignment of
    // the lowest byte is the one kept.
    for (int b = 255; b >= 0; --b)
      map[CaseKey(Windows1256ToUnicode(static_cast<unsigned char>(b)))] =
          static_cast<unsigned char>(b);
    return map;
  }();
  std::string bytes;
  for (char32_t cp : query) {
    if (const auto byte = UnicodeToWindows1256(cp)) {
      bytes.push_back(static_cast<char>(*byte));
      continue;
    }
    // Reached only for a character the code page cannot hold as itself.
    const auto it = byCaseKey.find(CaseKey(cp));
    if (it == byCaseKey.end()) return std::nullopt;
    bytes.push_back(static_cast<char>(it->second));
  }
  return bytes;
}

TextMatcher::TextMatcher(std::u32string_view query, bool utf8Text, bool letterVariants)
    : utf8_(utf8Text), letterVariants_(letterVariants) {
  if (utf8_) {
    query_ = QueryForm(query, letterVariants);
  } else if (const std::optional<std::string> bytes = QueryBytes(query)) {
    bytes_.emplace(*bytes, letterVariants);
  }
}

bool TextMatcher::Matches(std::string_view stored) {
  if (bytes_) return bytes_->Matches(stored);
  YieldToUi();
  return utf8_ && FindMarked(TextForm(stored, true, letterVariants_), query_, 0).has_value();
}

}  // namespace qalamora
