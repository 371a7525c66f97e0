#pragma once
// The match test for one text of the catalogue, the query typed in Unicode:
// a Windows-1256 text is searched for the query's bytes (SearchMatcher), a
// UTF-8 text on characters (marked_match.h), both by the same rules. A query
// a text's charset cannot hold finds nothing in that text.
#include <optional>
#include <string>
#include <string_view>

#include "search/search_matcher.h"

namespace qalamora {

// The query in Windows-1256 bytes, each character as itself or as a letter of
// the same case key ("É" as "é"); nullopt when a character has neither.
std::optional<std::string> QueryBytes(std::u32string_view query);

class TextMatcher {
 public:
  TextMatcher(std::u32string_view query, bool utf8Text, bool letterVariants);

  // Lets the UI breathe once, then tests `stored`, in the text's own charset.
  bool Matches(std::string_view stored);

 private:
  bool utf8_;
  bool letterVariants_;
  std::u32string query_;                // for a UTF-8 text
  std::optional<SearchMatcher> bytes_;  // for a Windows-1256 text that can hold the query
};

}  // namespace qalamora
