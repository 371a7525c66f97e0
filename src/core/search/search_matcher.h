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
  // Folded byte of each byte; kDropped for a vowel mark.
  static constexpr int kDropped = 256;
  std::array<int, 256> fold_{};
  std::string rawQuery_, query_;
  // Marks never survive in the stored text, so a query holding one never matches.
  bool hasMark_ = false;
  // Try the query as typed in the stored bytes first: found so, it matches.
  bool rawFirst_ = true;
  std::string buffer_;
};

}  // namespace qalamora
