/*
 * Checks the whole text for invalid UTF-8 and NUL bytes before parsing, then reads records field
 * by field and stops with a line-numbered error at the first malformed spot. The line counter
 * follows the same rule as LineAt, so "\r\n", a lone "\r" and "\n" each end one line, inside
 * quotes too. On error the records already read stay in the table.
 */
#include "text/csv_table.h"

#include <cstdint>

namespace qalamora {
namespace {

// Offset of the first byte that does not belong to well-formed UTF-8
// (overlong forms, surrogates and code points past U+10FFFF included), or npos.
size_t FirstInvalidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<uint8_t>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    int length = 0;
    uint32_t cp = 0, least = 0;
    // The lead byte fixes the sequence length and the least code point it may encode; 0xC0 0x80
    // decodes to 0, which is below 0x80, so it is refused as overlong.
    if ((lead & 0xE0) == 0xC0) {
      length = 2, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
      return i;
    }
    if (i + length > text.size()) return i;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return i;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
    i += length;
  }
  return std::string_view::npos;
}

int LineAt(std::string_view text, size_t offset) {
  int line = 1;
  for (size_t i = 0; i < offset; ++i) {
    // A "\r" counts only when no "\n" follows, so "\r\n" adds one line, at its "\n".
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
      ++line;
  }
  return line;
}

std::string LinePrefix(int line) { return "line " + std::to_string(line) + ": "; }

}  // namespace

CsvTable ParseCsv(std::string_view text) {
  CsvTable table;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (const size_t bad = FirstInvalidUtf8(text); bad != std::string_view::npos) {
    table.error = LinePrefix(LineAt(text, bad)) + "the text is not valid UTF-8";
    return table;
  }
  // No INI value can hold a NUL byte.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
    table.error = LinePrefix(LineAt(text, nul)) + "the text holds a NUL character";
    return table;
  }
  const size_t n = text.size();
  size_t i = 0;
  int line = 1;
  // Consumes one line ending at i, if there is one.
  auto endLine = [&]() {
    if (i < n && text[i] == '\r') ++i;
    if (i < n && text[i] == '\n') ++i;
    ++line;
  };
  while (i < n) {
    CsvRecord record;
    record.line = line;
    // A quoted first field keeps a line holding only "" as a record with one empty field rather
    // than dropping it as blank.
    bool firstQuoted = false;
    while (true) {
      std::string field;
      if (i < n && text[i] == '"') {
        if (record.fields.empty()) firstQuoted = true;
        // An unclosed quote is reported at the line where it opened.
        const int opened = line;
        ++i;
        while (true) {
          if (i >= n) {
            table.error = LinePrefix(opened) + "a quoted field is never closed";
            return table;
          }
          const char c = text[i];
          if (c == '"') {
            if (i + 1 < n && text[i + 1] == '"') {
              field += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          // Any line ending inside quotes becomes one "\n" and still advances the count, so later
          // records keep their true line.
          if (c == '\r' || c == '\n') {
            field += '\n';
            endLine();
            continue;
          }
          field += c;
          ++i;
        }
        if (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
          table.error = LinePrefix(line) +
                        "text follows a closing quote; a quote inside a quoted field is written as "
                        "two quotes";
          return table;
        }
      } else {
        while (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
          if (text[i] == '"') {
            table.error = LinePrefix(line) +
                          "a quote inside an unquoted field; put the field in quotes and write the "
                          "quote twice";
            return table;
          }
          field += text[i++];
        }
      }
      record.fields.push_back(std::move(field));
      // After a comma another field always follows, so "a," at the end of the text gives the
      // fields "a" and "".
      if (i < n && text[i] == ',') {
        ++i;
        continue;
      }
      if (i < n) endLine();
      break;
    }
    const bool blank = record.fields.size() == 1 && record.fields[0].empty() && !firstQuoted;
    if (!blank) table.records.push_back(std::move(record));
  }
  return table;
}

}  // namespace qalamora
