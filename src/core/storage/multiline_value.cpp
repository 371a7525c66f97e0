/*
 * Escapes backslash, line feed, carriage return and NUL so a text fits on one INI line, then
 * quotes it where needed; decoding reverses the escapes.
 */
#include "storage/multiline_value.h"

#include "storage/ini_writer.h"

namespace qalamora {

std::string EncodeMultilineValue(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // The backslash is itself doubled, so a text holding a backslash then "n" comes back as those
    // two characters, not as a line break.
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\0') {
      out += "\\0";
    } else {
      out += c;
    }
  }
  return StoredIniValue(out);
}

std::string DecodeMultilineValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    // A lone backslash at the end is copied as is; an unknown escape such as "\x" yields just the
    // character after the backslash.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char next = value[++i];
    out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == '0' ? '\0' : next;
  }
  return out;
}

}  // namespace qalamora
