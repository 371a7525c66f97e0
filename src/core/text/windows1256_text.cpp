/*
 * Converts UTF-8 source text to Windows-1256 in two ways. ToWindows1256 stops at the first
 * character the code page lacks and reports it, while ToWindows1256Html writes such a character as
 * a decimal numeric reference instead.
 */
#include "text/windows1256_text.h"

#include <cstdio>

#include "text/windows1256.h"

namespace qalamora {

Windows1256Text ToWindows1256(std::string_view utf8) {
  Windows1256Text out;
  std::string bytes;
  for (char32_t cp : DecodeUtf8(utf8)) {
    const auto byte = UnicodeToWindows1256(cp);
    if (!byte) {
      // Here bytes stays nullopt, and only the first missing character is reported.
      out.missing = cp;
      return out;
    }
    bytes.push_back(static_cast<char>(*byte));
  }
  out.bytes = std::move(bytes);
  return out;
}

std::string ToWindows1256Html(std::string_view utf8) {
  std::string bytes;
  for (char32_t cp : DecodeUtf8(utf8)) {
    if (const auto byte = UnicodeToWindows1256(cp)) {
      bytes.push_back(static_cast<char>(*byte));
    } else {
      // The reference is decimal: code point 0xFDFA, for instance, is written "&#65018;".
      bytes += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
    }
  }
  return bytes;
}

std::string CodePointName(char32_t cp) {
  char name[16];
  // Pads to at least four hex digits, so 0x41 gives "U+0041".
  std::snprintf(name, sizeof name, "U+%04lX", static_cast<unsigned long>(cp));
  return name;
}

}  // namespace qalamora
