/*
 * Turns page-ready markup into plain text in one left-to-right pass. A "<" skips to the next ">",
 * keeping only a line break for br and p tags. An "&" followed within ten bytes by ";" is decoded
 * when ReferencedByte knows the reference. Everything else, including a reference it cannot
 * decode, is copied byte for byte.
 */
#include "text/markup_plain.h"

#include <cctype>
#include <optional>

#include "text/windows1256.h"

namespace qalamora {
namespace {

// Reads the tag name up to the first non-alphanumeric byte, so "<P class=x>" gives "p", "<br/>"
// gives "br", and an end tag such as "</p>" gives "" and adds no break.
std::string LowerName(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c))) break;
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// The byte a reference between "&" and ";" stands for.
std::optional<unsigned char> ReferencedByte(std::string_view name) {
  if (name == "amp") return '&';
  if (name == "lt") return '<';
  if (name == "gt") return '>';
  if (name == "quot") return '"';
  if (name == "apos") return '\'';
  if (name == "nbsp") return ' ';
  if (name.size() < 2 || name[0] != '#') return std::nullopt;
  const bool hex = name[1] == 'x' || name[1] == 'X';
  const std::string_view digits = name.substr(hex ? 2 : 1);
  // More than seven digits is refused, which also keeps the value built below within char32_t.
  if (digits.empty() || digits.size() > 7) return std::nullopt;
  char32_t cp = 0;
  for (char c : digits) {
    const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                  : hex && std::isxdigit(static_cast<unsigned char>(c))
                      ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                      : -1;
    if (d < 0) return std::nullopt;
    // Example: "#x627" reads the digits 6, 2 and 7 into cp 0x627, which UnicodeToWindows1256 then
    // maps or rejects.
    cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(d);
  }
  return UnicodeToWindows1256(cp);
}

}  // namespace

std::string PlainTextOfMarkup(std::string_view html) {
  std::string out;
  out.reserve(html.size());
  for (size_t i = 0; i < html.size(); ++i) {
    const char c = html[i];
    if (c == '<') {
      const size_t end = html.find('>', i);
      // An unclosed "<" ends the scan, and the rest of the text is kept as written.
      if (end == std::string_view::npos) {
        out.append(html.substr(i));
        break;
      }
      const std::string name = LowerName(html.substr(i + 1, end - i - 1));
      if (name == "br" || name == "p") out += '\n';
      i = end;
      continue;
    }
    if (c == '&') {
      const size_t end = html.find(';', i);
      // end - i <= 10 allows at most nine bytes between "&" and ";". A longer run, or no ";",
      // leaves the "&" as a literal and the scan goes on from the next byte.
      if (end != std::string_view::npos && end - i <= 10) {
        if (const auto byte = ReferencedByte(html.substr(i + 1, end - i - 1))) {
          out += static_cast<char>(*byte);
          i = end;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

}  // namespace qalamora
