/*
 * Tests ParseCsv with spreadsheet-style quoting. Each table-driven case parses one text and
 * compares the fields of every record. Error cases compare only the start of the message, so text
 * after that prefix may vary. Records also carry the line they start on, and quoted fields may
 * span several lines.
 */
#include "text/csv_table.h"

#include <gtest/gtest.h>

namespace qalamora::data {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Keeps only each record's fields and drops its line number, so the quoting cases compare field
// text alone.
Rows Fields(const CsvTable& table) {
  Rows rows;
  for (const CsvRecord& record : table.records) rows.push_back(record.fields);
  return rows;
}

struct QuotingCase {
  const char* name;
  std::string text;
  Rows rows;
};

TEST(CsvTable, ReadsFieldsAsSpreadsheetsQuoteThem) {
  const QuotingCase cases[] = {
      {"plain", "a,b,c\n", {{"a", "b", "c"}}},
      {"comma inside quotes", "\"a,b\",c\n", {{"a,b", "c"}}},
      {"doubled quote", "\"say \"\"x\"\"\",y\n", {{"say \"x\"", "y"}}},
      {"line breaks inside quotes",
       "\"one\r\ntwo\rthree\nfour\",z\n",
       {{"one\ntwo\nthree\nfour", "z"}}},
      {"empty fields and trailing comma", "a,,\n", {{"a", "", ""}}},
      {"quoted empty field is a record", "\"\"\n", {{""}}},
      {"blank lines are dropped", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
      {"last line without ending", "a,b", {{"a", "b"}}},
      {"byte-order mark skipped", "\xEF\xBB\xBFh1,h2\r\n", {{"h1", "h2"}}},
      {"CRLF records", "a\r\nb\r\n", {{"a"}, {"b"}}},
      {"Arabic text", "\xD9\x86\xD8\xB5,\xD8\xA8\n", {{"\xD9\x86\xD8\xB5", "\xD8\xA8"}}},
  };
  // EXPECT rather than ASSERT lets every case run after an earlier one fails, and the case name
  // labels each failure.
  for (const QuotingCase& c : cases) {
    const CsvTable table = ParseCsv(c.text);
    EXPECT_TRUE(table.ok()) << c.name << ": " << table.error;
    EXPECT_EQ(Fields(table), c.rows) << c.name;
  }
}

TEST(CsvTable, RecordsKnowTheLineTheyStartOn) {
  const CsvTable table = ParseCsv("h\r\n\"two\r\nlines\"\r\n\r\nnext\r\n");
  ASSERT_TRUE(table.ok());
  ASSERT_EQ(table.records.size(), 3u);
  EXPECT_EQ(table.records[0].line, 1);
  EXPECT_EQ(table.records[1].line, 2);
  EXPECT_EQ(table.records[2].line, 5);
}

struct ErrorCase {
  const char* name;
  std::string text;
  std::string error;
};

TEST(CsvTable, MalformedTextNamesTheLine) {
  const ErrorCase cases[] = {
      {"quote never closed", "a\nb,\"open\nstill open\n", "line 2: a quoted field is never closed"},
      {"text after a closing quote", "a\n\"x\"y,z\n", "line 2: text follows a closing quote"},
      {"quote in an unquoted field", "a\nb,c\"d\n", "line 2: a quote inside an unquoted field"},
      {"invalid UTF-8", "a\nb\n\xC3(\n", "line 3: the text is not valid UTF-8"},
      {"overlong UTF-8", "a\n\xC0\xAF\n", "line 2: the text is not valid UTF-8"},
      {"UTF-16 surrogate", "\xED\xA0\x80\n", "line 1: the text is not valid UTF-8"},
      {"NUL byte", std::string("a\nb,c\0d\n", 8), "line 2: the text holds a NUL character"},
  };
  for (const ErrorCase& c : cases) {
    const CsvTable table = ParseCsv(c.text);
    // Compares only the first c.error.size() characters of the message. An empty or shorter error
    // comes back whole from substr and fails the comparison.
    EXPECT_EQ(table.error.substr(0, c.error.size()), c.error) << c.name << ": " << table.error;
  }
}

}  // namespace
}  // namespace qalamora::data
