/*
 * Keeps the folds once as code-point pairs and derives from them a byte table for Windows-1256
 * text, so both kinds of text fold alike; FoldLetterVariants maps each byte through that table.
 */
#include "text/letter_variants.h"

#include <utility>

#include "text/windows1256.h"

namespace qalamora {

namespace {

constexpr std::pair<char32_t, char32_t> kFolds[] = {
    {0x0622, 0x0627}, {0x0623, 0x0627}, {0x0625, 0x0627}, {0x0671, 0x0627},
    {0x0629, 0x0647}, {0x0649, 0x064A}, {0x0624, 0x0621}, {0x0626, 0x0621},
};

}  // namespace

char32_t FoldLetterVariant(char32_t cp) {
  for (const auto& [from, to] : kFolds)
    if (cp == from) return to;
  return cp;
}

const std::array<unsigned char, 256>& LetterVariantBytes() {
  // Built once, on first use: every byte starts as itself, and each fold whose two sides both have
  // a Windows-1256 byte overwrites its source entry.
  static const auto table = [] {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(b);
    for (const auto& [from, to] : kFolds) {
      const auto fromByte = UnicodeToWindows1256(from);
      const auto toByte = UnicodeToWindows1256(to);
      if (fromByte && toByte) t[*fromByte] = *toByte;
    }
    return t;
  }();
  return table;
}

std::string FoldLetterVariants(std::string_view text) {
  const auto& fold = LetterVariantBytes();
  std::string out(text);
  for (char& c : out) c = static_cast<char>(fold[static_cast<unsigned char>(c)]);
  return out;
}

}  // namespace qalamora
