#pragma once
// The searches' match test prepared once per search: the query is folded once;
// a stored text is searched as it stands when the query allows (see
// unfolded_), else folded into a reused buffer, so a search of thousands of
// texts costs no allocation per text. With letter variants off it decides
// exactly as IsSearchMatch does. The query and the texts are Windows-1256.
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
  std::array<bool, 256> dropped_{};
  std::string query_;
  // A query holding a mark is compared on characters, marks in canonical
  // order (marked_match.h): rare, and not worth a byte path of its own.
  bool hasMark_ = false;
  bool letterVariants_ = false;
  std::u32string markedQuery_;
  // Each byte of the folded query is its own fold and the fold of no other
  // byte (Arabic letters have no case): the stored text is then searched as
  // it stands, passing over its marks, with nothing folded.
  bool unfolded_ = true;
  std::string buffer_;
};

}  // namespace qalamora
