/*
 * Converts between Qt text and Windows-1256 bytes one character at a time. Decoding always
 * succeeds; encoding either refuses a character the code page lacks or marks it.
 */
#include "ui/widgets/program_text.h"

#include "text/windows1256.h"

namespace qalamora {

QString ToQString(std::string_view programBytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(programBytes.size()));
  for (char byte : programBytes) {
    const char32_t cp = Windows1256ToUnicode(static_cast<unsigned char>(byte));
    out += QChar(static_cast<char16_t>(cp));  // the code page lies wholly in the BMP
  }
  return out;
}

std::optional<std::string> ToProgramText(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar c : text) {
    // A surrogate half belongs to a character outside the BMP, which the code page cannot hold.
    if (c.isSurrogate()) return std::nullopt;
    const auto byte = UnicodeToWindows1256(c.unicode());
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
  }
  return out;
}

std::string ToProgramTextMarked(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar c : text) {
    // Each unwritable character, surrogate halves included, yields one '?', so a pair outside the
    // BMP gives two.
    const auto byte = c.isSurrogate() ? std::nullopt : UnicodeToWindows1256(c.unicode());
    out += byte ? static_cast<char>(*byte) : '?';
  }
  return out;
}

}  // namespace qalamora
