#include "search/search_matcher.h"

#include <cstring>

#include "search/letter_variants.h"
#include "search/text_match.h"
#include "text/windows1256.h"
#include "yield_hook.h"

namespace qalamora {
namespace {

// memchr to each place of the first byte, then the rest compared: verses are
// short and most queries are a few letters.
bool Contains(std::string_view text, std::string_view query) {
  if (query.size() > text.size()) return false;
  const char a = query[0];
  const char* p = text.data();
  const char* last = text.data() + (text.size() - query.size());
  while (p <= last) {
    p = static_cast<const char*>(std::memchr(p, a, last - p + 1));
    if (!p) return false;
    if (std::memcmp(p + 1, query.data() + 1, query.size() - 1) == 0) return true;
    ++p;
  }
  return false;
}

}  // namespace

SearchMatcher::SearchMatcher(std::string_view query, bool letterVariants) : rawQuery_(query) {
  const auto& caseKey = CaseKeyBytes();
  const auto& variant = LetterVariantBytes();
  for (int b = 0; b < 256; ++b)
    fold_[b] = IsArabicVowelMark(static_cast<unsigned char>(b))
                   ? kDropped
                   : caseKey[letterVariants ? variant[b] : static_cast<unsigned char>(b)];
  for (char c : query) {
    const int folded = fold_[static_cast<unsigned char>(c)];
    hasMark_ = hasMark_ || folded == kDropped;
    query_.push_back(static_cast<char>(folded));
  }
  // A query only one spelling of which can be typed (Arabic letters have no
  // case) is most often found as typed; a Latin one is cheaper folded at once.
  rawFirst_ = true;
  for (char c : query_)
    for (int b = 0; b < 256; ++b)
      if (fold_[b] == static_cast<unsigned char>(c) && b != static_cast<unsigned char>(c))
        rawFirst_ = false;
}

bool SearchMatcher::Matches(std::string_view stored) {
  YieldToUi();
  if (query_.empty()) return true;
  if (hasMark_) return false;
  // The query as typed, found as is, is still whole once marks are dropped and
  // both sides folded: most hits need no folding at all.
  if (rawFirst_ && Contains(stored, rawQuery_)) return true;
  if (buffer_.size() < stored.size()) buffer_.resize(stored.size());
  char* out = buffer_.data();
  for (char c : stored) {
    const int folded = fold_[static_cast<unsigned char>(c)];
    *out = static_cast<char>(folded);
    out += folded != kDropped;
  }
  return Contains(std::string_view(buffer_.data(), out - buffer_.data()), query_);
}

}  // namespace qalamora
