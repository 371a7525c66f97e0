/*
 * Decodes the whole text first, then copies each code point below 0x80 as one byte and writes any
 * other as a decimal reference, e.g. U+0627 as "&#1575;".
 */
#include "text/character_references.h"

#include "text/windows1256.h"

namespace qalamora {

std::string Utf8ToCharacterReferences(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const char32_t c : DecodeUtf8(utf8)) {
    if (c < 0x80)
      out += static_cast<char>(c);
    else
      out += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
  }
  return out;
}

}  // namespace qalamora
