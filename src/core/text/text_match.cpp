/*
 * Matches queries against stored Windows-1256 text. Each byte is folded once, through its Unicode
 * character and CaseKey, into a cached table, and ContainsText compares bytes by their folded
 * keys. IsSearchMatch picks the route: a query without vowel marks is searched in the stored text
 * with its marks removed, and a marked one goes to FindMarked.
 */
#include "text/text_match.h"

#include <algorithm>
#include <array>

#include "text/case_key.h"
#include "text/marked_match.h"
#include "text/windows1256.h"
#include "yield_hook.h"

namespace qalamora {
namespace {

// Built on first use and kept from then on; the fold keys are code points, not bytes.
const std::array<char32_t, 256>& FoldTable() {
  static const auto table = [] {
    std::array<char32_t, 256> t{};
    for (int b = 0; b < 256; ++b)
      t[b] = CaseKey(Windows1256ToUnicode(static_cast<unsigned char>(b)));
    return t;
  }();
  return table;
}

}  // namespace

const std::array<unsigned char, 256>& CaseKeyBytes() {
  static const auto table = [] {
    const auto& fold = FoldTable();
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) {
      int first = 0;
      while (fold[first] != fold[b]) ++first;
      t[b] = static_cast<unsigned char>(first);
    }
    return t;
  }();
  return table;
}

std::string RemoveVowelMarks(std::string_view text) {
  // Called before the copy, so the UI gets one chance to respond for each stored text searched.
  YieldToUi();
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (!IsArabicVowelMark(static_cast<unsigned char>(c))) out.push_back(c);
  return out;
}

bool ContainsText(std::string_view pattern, std::string_view text) {
  const auto& fold = FoldTable();
  auto same = [&fold](char a, char b) {
    return fold[static_cast<unsigned char>(a)] == fold[static_cast<unsigned char>(b)];
  };
  // The empty pattern is found at the first position, even in an empty text.
  return pattern.empty() ||
         std::search(text.begin(), text.end(), pattern.begin(), pattern.end(), same) != text.end();
}

bool IsSearchMatch(std::string_view query, std::string_view stored) {
  if (std::ranges::none_of(query, [](char c) { return IsArabicVowelMark(c); }))
    return ContainsText(query, RemoveVowelMarks(stored));
  YieldToUi();
  return FindMarked(TextForm(stored, false, false), QueryForm(DecodeWindows1256(query), false), 0)
      .has_value();
}

}  // namespace qalamora
