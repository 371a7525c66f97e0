// Whole INI files written by the one writer read back exactly through the program's INI reader.
#include "storage/ini_writer.h"

#include <gtest/gtest.h>

#include "storage/ini_document.h"

namespace qalamora {
namespace {

// Every value must read back unchanged through IniDocument. StoredIniValue adds double quotes only
// where the reader would otherwise alter the value: leading or trailing blanks it would trim, or
// an outer pair of matching quotes it would strip. A lone quote, inner quotes, '=' and non-ASCII
// bytes are stored as they are.
TEST(IniFileWriter, EveryValueReadsBackAsWritten) {
  const struct {
    const char* name;
    std::string value;
    const char* stored;  // the line's value as written
  } kRows[] = {
      {"plain", "abc", "abc"},
      {"empty", "", ""},
      {"leading blank", " abc", "\" abc\""},
      {"trailing blank", "abc ", "\"abc \""},
      {"trailing tab", "abc\t", "\"abc\t\""},
      {"in double quotes", "\"abc\"", "\"\"abc\"\""},
      {"in single quotes", "'abc'", "\"'abc'\""},
      {"one quote", "\"", "\""},
      {"quotes inside", "a \"b\" c", "a \"b\" c"},
      {"equals sign", "a=b", "a=b"},
      {"Windows-1256 bytes", "\xC7\xE1\xE1\xE5", "\xC7\xE1\xE1\xE5"},
  };
  IniFileWriter writer;
  writer.Section("s");
  for (const auto& row : kRows) writer.Key(row.name, row.value);
  const IniDocument read(writer.Take());
  for (const auto& row : kRows) {
    EXPECT_EQ(read.value("s", row.name), row.value) << row.name;
    EXPECT_EQ(StoredIniValue(row.value), row.stored) << row.name;
  }
}

// Take returns the lines in call order, each ending in CRLF, and a section's header is written
// even when no keys follow it.
TEST(IniFileWriter, WritesCrLfLinesInTheOrderGiven) {
  IniFileWriter writer;
  writer.Section("b");
  writer.Key("2", "x");
  writer.Key("1", " y");
  writer.Section("a");
  EXPECT_EQ(writer.Take(), "[b]\r\n2=x\r\n1=\" y\"\r\n[a]\r\n");
}

}  // namespace
}  // namespace qalamora
