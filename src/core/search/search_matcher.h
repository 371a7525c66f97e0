#pragma once
// The searches' match test prepared once per search: the query is folded once
// and each stored text is folded into a reused buffer, so a search of thousands
// of texts costs no allocation per text. With letter variants off it decides
// exactly as IsSearchMatch does.
#include <array>
#include <string>
#include <string_view>

namespace qalamora {

class SearchMatcher {
 public:
  SearchMatcher(std::string_view query, bool letterVariants);

  // Lets the UI breathe once, as RemoveVowelMarks does, then tests `stored`.
  bool Matches(std::string_view stored);

 private:
  std::array<unsigned char, 256> key_{};
  std::string query_;
  std::string buffer_;
};

}  // namespace qalamora
