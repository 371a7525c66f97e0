#pragma once
// Whole INI files written in one go (the data tool's output, the hadith
// importer, the derived files a rebuild makes): CRLF lines in the order given,
// each value stored so that the program's INI reader gives it back exactly.
#include <string>
#include <string_view>
#include <utility>

namespace qalamora {

// The value to write so that a read gives `text` back: wrapped in double
// quotes when the reader would otherwise trim blanks or strip quotes from it.
// A line break or a NUL cannot stand in a value; callers refuse those first.
std::string StoredIniValue(std::string_view text);

class IniFileWriter {
 public:
  void Section(std::string_view name);
  void Key(std::string_view name, std::string_view value);
  const std::string& Bytes() const { return bytes_; }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

}  // namespace qalamora
