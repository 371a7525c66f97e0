/*
 * Builds a whole INI file in memory: each call appends one CRLF line, and values go through
 * StoredIniValue first.
 */
#include "storage/ini_writer.h"

#include "storage/ini_document.h"

namespace qalamora {

std::string StoredIniValue(std::string_view text) {
  // A value is kept bare only when the reader's trimming and quote stripping would give it back
  // unchanged; otherwise the surrounding quotes protect its blanks or quotes.
  if (IniValueText(TrimIniBlanks(text)) == text) return std::string(text);
  return "\"" + std::string(text) + "\"";
}

void IniFileWriter::Section(std::string_view name) {
  bytes_ += '[';
  bytes_ += name;
  bytes_ += "]\r\n";
}

void IniFileWriter::Key(std::string_view name, std::string_view value) {
  bytes_ += name;
  bytes_ += '=';
  bytes_ += StoredIniValue(value);
  bytes_ += "\r\n";
}

}  // namespace qalamora
