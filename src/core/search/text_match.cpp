#include "search/text_match.h"

#include <algorithm>
#include <array>

#include "text/windows1256.h"
#include "yield_hook.h"

namespace qalamora {
namespace {

// Simple upper-case mapping of the one character a byte stands for. The code
// page holds lower-case Latin letters whose capitals it lacks (é, ç, œ...), so
// the comparison key is the capital's code point, not a byte.
char32_t SimpleUpper(char32_t cp) {
  if (cp >= U'a' && cp <= U'z') return cp - 32;
  if ((cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)) return cp - 32;
  switch (cp) {
    case 0x0153:
      return 0x0152;  // œ
    case 0x0192:
      return 0x0191;  // ƒ
    case 0x00B5:
      return 0x039C;  // µ
    default:
      return cp;
  }
}

const std::array<char32_t, 256>& FoldTable() {
  static const auto table = [] {
    std::array<char32_t, 256> t{};
    for (int b = 0; b < 256; ++b)
      t[b] = SimpleUpper(Windows1256ToUnicode(static_cast<unsigned char>(b)));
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
  return ContainsText(query, RemoveVowelMarks(stored));
}

}  // namespace qalamora
