#include "search/search_matcher.h"

#include "search/letter_variants.h"
#include "search/text_match.h"
#include "text/windows1256.h"
#include "yield_hook.h"

namespace qalamora {

SearchMatcher::SearchMatcher(std::string_view query, bool letterVariants) {
  const auto& caseKey = CaseKeyBytes();
  const auto& variant = LetterVariantBytes();
  for (int b = 0; b < 256; ++b)
    key_[b] = caseKey[letterVariants ? variant[b] : static_cast<unsigned char>(b)];
  // Marks stay in the query: the stored side loses them, so such a query never matches.
  query_.reserve(query.size());
  for (char c : query) query_.push_back(static_cast<char>(key_[static_cast<unsigned char>(c)]));
}

bool SearchMatcher::Matches(std::string_view stored) {
  YieldToUi();
  if (query_.empty()) return true;
  buffer_.clear();
  for (char c : stored) {
    const auto byte = static_cast<unsigned char>(c);
    if (!IsArabicVowelMark(byte)) buffer_.push_back(static_cast<char>(key_[byte]));
  }
  return buffer_.find(query_) != std::string::npos;
}

}  // namespace qalamora
