/*
 * Decides whether stored code-page text contains a search query under the search's folding. The
 * constructor builds a byte table that drops vowel marks and folds letter case, and letter
 * variants when asked. It folds the query through that table and sets the flags that choose one of
 * three match paths. Matches then tests each text on that path, reusing one buffer across calls.
 */
#include "search/search_matcher.h"

#include <cstring>

#include "text/letter_variants.h"
#include "text/marked_match.h"
#include "text/text_match.h"
#include "text/windows1256.h"
#include "yield_hook.h"

namespace qalamora {
namespace {

// memchr to each place of the first byte, then the rest compared: verses are
// short and most queries are a few letters.
bool Contains(std::string_view text, std::string_view query) {
  if (query.size() > text.size()) return false;
  // This is reached only with a non-empty folded query, so query[0] exists. No start past the last
  // place where the whole query still fits is tried.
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

// Contains(text without its `dropped` bytes, query), without building that
// text: between the query's bytes, dropped ones are passed over.
bool ContainsPassingOver(std::string_view text, std::string_view query,
                         const std::array<bool, 256>& dropped) {
  const char* end = text.data() + text.size();
  for (const char* p = text.data(); p < end; ++p) {
    p = static_cast<const char*>(std::memchr(p, query[0], end - p));
    if (!p) return false;
    const char* at = p + 1;
    size_t k = 1;
    for (; k < query.size(); ++k, ++at) {
      while (at < end && dropped[static_cast<unsigned char>(*at)]) ++at;
      if (at == end || *at != query[k]) break;
    }
    if (k == query.size()) return true;
  }
  return false;
}

}  // namespace

SearchMatcher::SearchMatcher(std::string_view query, bool letterVariants)
    : letterVariants_(letterVariants) {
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
  for (char c : query_) {
    const auto byte = static_cast<unsigned char>(c);
    // The raw text can be searched without folding only when every query byte folds to itself and
    // no other byte folds onto it. Otherwise a text byte that differs from the query's could still
    // match once folded.
    unfolded_ = unfolded_ && fold_[byte] == byte;
    for (int b = 0; b < 256; ++b)
      if (fold_[b] == byte && b != byte) unfolded_ = false;
  }
  for (int b = 0; b < 256; ++b) dropped_[b] = fold_[b] == kDropped;
  // A query holding a mark is matched in the marked form, built from the query decoded as
  // Windows-1256.
  if (hasMark_) markedQuery_ = QueryForm(DecodeWindows1256(query), letterVariants);
}

bool SearchMatcher::Matches(std::string_view stored) {
  YieldToUi();
  if (query_.empty()) return true;
  if (hasMark_)
    return FindMarked(TextForm(stored, false, letterVariants_), markedQuery_, 0).has_value();
  if (unfolded_) return ContainsPassingOver(stored, query_, dropped_);
  // On the last path the text is folded into buffer_, which only grows. A dropped byte is written
  // but the pointer does not advance past it, so the next byte overwrites it.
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
