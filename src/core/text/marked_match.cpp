/*
 * Turns a stored text and a query into the same compared form: each character folded and
 * case-keyed, then each run of marks stably sorted by combining class. TextForm moves the byte
 * offsets with the sort, so a span from FindMarked maps back to stored bytes. Text and query must
 * use the same letterVariants choice.
 */
#include "text/marked_match.h"

#include <algorithm>
#include <utility>

#include "text/case_key.h"
#include "text/letter_variants.h"
#include "text/windows1256.h"

namespace qalamora {
namespace {

// Canonical combining classes of the marks the catalogue's texts carry: the
// Arabic marks as Unicode gives them; other combining marks (Latin accents
// written apart from their letter) as 230, which keeps their typed order.
int CombiningClass(char32_t cp) {
  // The eight vowel marks take classes 27 to 34 in code-point order, so U+0651 (33) sorts after
  // U+064E (30).
  if (cp >= 0x064B && cp <= 0x0652) return 27 + int(cp - 0x064B);
  if (cp == 0x0670) return 35;
  if (cp >= 0x0618 && cp <= 0x061A) return 30 + int(cp - 0x0618);
  switch (cp) {
    case 0x0655:
    case 0x0656:
    case 0x065C:
    case 0x065F:
    case 0x06E3:
    case 0x06EA:
    case 0x06ED:
      return 220;
    default:
      break;
  }
  // The class 220 cases are tested first, so those code points inside the ranges below do not get
  // 230.
  if ((cp >= 0x0610 && cp <= 0x0617) || (cp >= 0x0653 && cp <= 0x065E) ||
      (cp >= 0x06D6 && cp <= 0x06DC) || (cp >= 0x06DF && cp <= 0x06E4) || cp == 0x06E7 ||
      cp == 0x06E8 || cp == 0x06EB || cp == 0x06EC || (cp >= 0x0300 && cp <= 0x036F))
    return 230;
  return 0;
}

char32_t Compared(char32_t cp, bool letterVariants) {
  return CaseKey(letterVariants ? FoldLetterVariant(cp) : cp);
}

// Sorts each run of marks by class, keeping the order of equal classes;
// `offsets` (if any) move with their characters.
void CanonicalOrder(std::u32string& chars, std::vector<size_t>* offsets) {
  for (size_t i = 0; i < chars.size();) {
    if (CombiningClass(chars[i]) == 0) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < chars.size() && CombiningClass(chars[end]) != 0) ++end;
    std::vector<std::pair<char32_t, size_t>> run;
    // Each mark is paired with its offset so that the stable sort carries both; without offsets a
    // zero is paired and ignored.
    for (size_t k = i; k < end; ++k) run.push_back({chars[k], offsets ? (*offsets)[k] : 0});
    std::ranges::stable_sort(run, {}, [](const auto& m) { return CombiningClass(m.first); });
    for (size_t k = i; k < end; ++k) {
      chars[k] = run[k - i].first;
      if (offsets) (*offsets)[k] = run[k - i].second;
    }
    i = end;
  }
}

// The length of the UTF-8 sequence a lead byte starts; 1 for a stray byte,
// which decodes as U+FFFD.
size_t SequenceLength(unsigned char lead) {
  return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
}

}  // namespace

bool IsVowelMark(char32_t cp) { return cp >= 0x064B && cp <= 0x0652; }

std::u32string DecodeWindows1256(std::string_view bytes) {
  std::u32string out;
  out.reserve(bytes.size());
  for (char c : bytes) out.push_back(Windows1256ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

MatchText TextForm(std::string_view stored, bool utf8, bool letterVariants) {
  MatchText text;
  text.chars.reserve(stored.size());
  text.offsets.reserve(stored.size() + 1);
  for (size_t i = 0; i < stored.size();) {
    size_t length = 1;
    char32_t cp = Windows1256ToUnicode(static_cast<unsigned char>(stored[i]));
    if (utf8) {
      // The length is cut at the end of the text; a sequence that does not decode to exactly one
      // character counts as one U+FFFD, and its bytes are still passed over together.
      length = std::min(SequenceLength(static_cast<unsigned char>(stored[i])), stored.size() - i);
      const std::u32string one = DecodeUtf8(stored.substr(i, length));
      cp = one.size() == 1 ? one[0] : 0xFFFD;
    }
    text.chars.push_back(Compared(cp, letterVariants));
    text.offsets.push_back(i);
    i += length;
  }
  // The closing offset makes offsets[end] valid for a span that reaches the last character.
  text.offsets.push_back(stored.size());
  CanonicalOrder(text.chars, &text.offsets);
  return text;
}

std::u32string QueryForm(std::u32string_view query, bool letterVariants) {
  std::u32string form;
  for (char32_t cp : query) form.push_back(Compared(cp, letterVariants));
  CanonicalOrder(form, nullptr);
  return form;
}

std::optional<MarkedSpan> FindMarked(const MatchText& text, std::u32string_view query,
                                     size_t from) {
  const std::u32string& t = text.chars;
  // An empty query matches at from, even when from equals the text's length; past that there is no
  // match.
  if (query.empty()) return from <= t.size() ? std::optional(MarkedSpan{from, from}) : std::nullopt;
  for (size_t start = from; start < t.size(); ++start) {
    if (t[start] != query[0]) continue;
    size_t k = start + 1, j = 1;
    while (j < query.size()) {
      if (k < t.size() && t[k] == query[j]) {
        ++k;
        ++j;
      } else if (k < t.size() && IsVowelMark(t[k])) {
        ++k;
      } else {
        break;
      }
    }
    if (j < query.size()) continue;
    while (k < t.size() && CombiningClass(t[k]) != 0) ++k;
    // The span grows over every mark after the last matched character, so it covers the vowels on
    // that character.
    return MarkedSpan{start, k};
  }
  return std::nullopt;
}

}  // namespace qalamora
