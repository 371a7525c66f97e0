#pragma once
// Comma-separated text as spreadsheets write it: fields in double quotes may
// hold commas, doubled quotes and line breaks. Each record keeps the line it
// starts on, so that every complaint about a file can name the line.
#include <string>
#include <string_view>
#include <vector>

namespace qalamora {

struct CsvRecord {
  int line = 0;  // 1-based line of the file on which the record starts
  std::vector<std::string> fields;
};

struct CsvTable {
  std::vector<CsvRecord> records;
  std::string error;  // "line N: ..." when the text is malformed
  bool ok() const { return error.empty(); }
};

// Parses UTF-8 text; a leading byte-order mark is skipped and blank lines are
// dropped. Line breaks inside quoted fields arrive as "\n".
CsvTable ParseCsv(std::string_view text);

}  // namespace qalamora
