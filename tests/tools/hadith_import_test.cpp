/*
 * Tests ImportHadithCsv and the import-hadith command, which parse a hadith CSV and add it as the
 * next numbered book in the INI files under data/hadith. Each test builds a temporary program
 * folder, either with the demonstration books or empty, runs the import, and reads back
 * e-books.ini, config.ini and the kitab, loc, paging and tosh files through IniDocument. Refused
 * imports must leave Snapshot unchanged, times included. An import whose write fails must restore
 * every file's contents.
 */
#include "hadith/hadith_import.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/content_steps.h"
#include "hadith/hadith_library_check.h"
#include "hadith/hadith_settings.h"
#include "hadith/import_hadith_command.h"
#include "hadith_test_support.h"
#include "storage/atomic_file.h"
#include "storage/ini_document.h"
#include "storage/program_folder.h"
#include "support/temp_folder.h"

namespace qalamora::data {
namespace {

using test::Cp;
using test::Snapshot;
using test::TempFolder;

const std::string kHeader =
    "book,book title,arabic title,kitab,kitab title,bab,bab title,printed "
    "number,chain,body,notes\n";

// The read result is not checked; an unreadable fixture yields empty text, which the import then
// refuses as an empty file.
std::string Fixture() {
  std::string text;
  ReadWholeFile(std::string(QALAMORA_SOURCE_DIR) + "/tests/fixtures/hadith_import_example.csv",
                text);
  return text;
}

IniDocument Ini(const TempFolder& folder, const std::string& relative) {
  return IniDocument(folder.read(relative));
}

// Parses the whole file afresh for each key read; "<missing>" marks an absent section or key.
std::string Value(const TempFolder& folder, const std::string& relative, const std::string& section,
                  const std::string& key) {
  return Ini(folder, relative).value(section, key).value_or("<missing>");
}

// The text of an entry found the way the program finds it: tosh1.ini below
// the book's `tos`, tosh2.ini from it on.
std::string EntryValue(const TempFolder& folder, int book, int entry, const std::string& key) {
  // tos in the book's config.ini section is the first entry stored in tosh2.ini, so lower entries
  // are looked up in tosh1.ini.
  const int tos = std::stoi(Value(folder, "/data/hadith/config.ini", std::to_string(book), "tos"));
  const std::string file =
      "/data/hadith/" + std::to_string(book) + "/tosh" + (entry < tos ? "1" : "2") + ".ini";
  return Value(folder, file, std::to_string(entry), key);
}

// The demonstration library holds books 1 and 2, so the fixture becomes book 3.
TEST(HadithImport, AddsTheBookAfterTheDemonstrationBooks) {
  TempFolder folder;
  test::StepContext step;
  ASSERT_TRUE(BuildDemoHadithLibrary(step.context(folder.root()))) << step.err.str();
  const ImportOutcome outcome = ImportHadithCsv(folder.root(), Fixture());
  ASSERT_TRUE(outcome.ok()) << outcome.error;
  ASSERT_EQ(outcome.books.size(), 1u);
  EXPECT_EQ(outcome.books[0],
            "book 3 \"Example Book (sample texts)\": 2 kitabs, 3 babs, 4 hadith, 9 entries in one "
            "text file");

  EXPECT_EQ(Ini(folder, "/data/hadith/e-books.ini").sections(),
            (std::vector<std::string>{"1", "2", "3"}));
  // In e-books.ini, comul holds the highest printed number (10) and tos the hadith count (4). In
  // config.ini, indexdoc counts text files, and the book's tos is the first entry of a second
  // file: 10, one past the 9 entries.
  EXPECT_EQ(Value(folder, "/data/hadith/e-books.ini", "3", "inuse"), "1");
  EXPECT_EQ(Value(folder, "/data/hadith/e-books.ini", "3", "kitab"), "Example Book (sample texts)");
  EXPECT_EQ(Value(folder, "/data/hadith/e-books.ini", "3", "comul"), "10");
  EXPECT_EQ(Value(folder, "/data/hadith/e-books.ini", "3", "tos"), "4");
  EXPECT_EQ(Value(folder, "/data/hadith/config.ini", "indexdoc", "3"), "1");
  EXPECT_EQ(Value(folder, "/data/hadith/config.ini", "3", "tos"), "10");
  EXPECT_EQ(Value(folder, "/data/hadith/config.ini", "3", "arab"),
            Cp("كتاب المثال (نصوص تجريبية)"));
  EXPECT_EQ(Value(folder, "/data/hadith/config.ini", "3", "kitab"), "Example Book (sample texts)");
  EXPECT_EQ(Value(folder, "/data/hadith/config.ini", "dir", "3"), "Example Book (sample texts)");

  // kitab/3.ini has one section per kitab heading entry (1 and 7), whose keys number its babs in
  // order. Key 2 of kitab 1 maps to entry 5, its second bab heading.
  const IniDocument kitabs = Ini(folder, "/data/hadith/kitab/3.ini");
  EXPECT_EQ(kitabs.sections(), (std::vector<std::string>{"1", "7"}));
  EXPECT_EQ(kitabs.keys("1"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(kitabs.value("1", "2"), "5");
  // loc.ini is keyed by bab heading entry and lists that bab's hadith entries as x1, x2 and so on.
  // paging.ini maps printed number 10 to entry 9.
  const IniDocument loc = Ini(folder, "/data/hadith/3/loc.ini");
  EXPECT_EQ(loc.keys("2"), (std::vector<std::string>{"x1", "x2"}));
  EXPECT_EQ(loc.value("2", "x2"), "4");
  EXPECT_EQ(Value(folder, "/data/hadith/3/paging.ini", "page", "10"), "9");
  EXPECT_EQ(EntryValue(folder, 3, 9, "hadno"), "10");
  EXPECT_EQ(EntryValue(folder, 3, 7, "kitab"), Cp("كتاب المثال الثاني"));
  // With one text file tosh2.ini is never created, and CheckHadithLibrary reports no problem.
  EXPECT_FALSE(folder.exists("/data/hadith/3/tosh2.ini"));
  EXPECT_TRUE(CheckHadithLibrary(folder.root()).empty());
}

TEST(HadithImport, LargeBookIsSplitOverTwoTextFiles) {
  // Three kitabs of ten babs of 120 hadith: 3 + 30 + 3600 entries.
  std::string csv = kHeader;
  int number = 0;
  for (int k = 1; k <= 3; ++k)
    for (int b = 1; b <= 10; ++b)
      for (int h = 1; h <= 120; ++h) {
        ++number;
        // Titles appear only on the first row of the book, of each kitab and of each bab. The body
        // is quoted because it holds a comma.
        csv += "big," + std::string(number == 1 ? "Generated Sample Book" : "") + ",," +
               std::to_string(k) + "," + (b == 1 && h == 1 ? "Kitab " + std::to_string(k) : "") +
               "," + std::to_string(b) + "," + (h == 1 ? "Bab " + std::to_string(b) : "") + "," +
               std::to_string(number) + ",chain," + "\"sample, text " + std::to_string(number) +
               "\",\n";
      }
  TempFolder folder;
  const ImportOutcome outcome = ImportHadithCsv(folder.root(), csv);
  ASSERT_TRUE(outcome.ok()) << outcome.error;
  // 3633 entries exceed 3000, so the second file starts at 3633 / 2 + 1 = 1817.
  EXPECT_EQ(outcome.books[0],
            "book 1 \"Generated Sample Book\": 3 kitabs, 30 babs, 3600 hadith, 3633 entries in two "
            "text files (the "
            "second from entry 1817)");
  EXPECT_EQ(Value(folder, "/data/hadith/config.ini", "indexdoc", "1"), "2");
  EXPECT_EQ(Value(folder, "/data/hadith/config.ini", "1", "tos"), "1817");
  const IniDocument first = Ini(folder, "/data/hadith/1/tosh1.ini"),
                    second = Ini(folder, "/data/hadith/1/tosh2.ini");
  // tosh1.ini holds entries 1 to 1816 and tosh2.ini holds 1817 to 3633, the last of which is
  // hadith 3600.
  EXPECT_EQ(first.sections().size(), 1816u);
  EXPECT_EQ(first.sections().back(), "1816");
  EXPECT_EQ(second.sections().front(), "1817");
  EXPECT_EQ(second.sections().back(), "3633");
  EXPECT_EQ(EntryValue(folder, 1, 3633, "tost"), "#SANAD#chain#MATAN#sample, text 3600");
  // Printed numbers run from 1 to 3600 with no gaps, so the hadith count and the highest number
  // agree.
  EXPECT_EQ(Value(folder, "/data/hadith/e-books.ini", "1", "tos"), "3600");
  EXPECT_EQ(Value(folder, "/data/hadith/e-books.ini", "1", "comul"), "3600");
  // A fresh library gets the hadith text settings too.
  EXPECT_EQ(StoredHadithSetting(ProgramFolder(folder.root()), HadithSetting::kMatan), "green");
  EXPECT_TRUE(CheckHadithLibrary(folder.root()).empty());
}

TEST(HadithImport, ValuesReadBackExactly) {
  // Quotes around a whole value and blanks at its ends would be eaten by the INI reader.
  TempFolder folder;
  ASSERT_TRUE(ImportHadithCsv(folder.root(),
                              kHeader + "b,\"\"\"Quoted\"\"\",,k,'Kitab',1,Bab,1,,\"'body'\",\n")
                  .ok());
  // The CSV field """Quoted""" unquotes to "Quoted" with its quotes kept, and the single quotes
  // around 'Kitab' survive as given.
  EXPECT_EQ(Value(folder, "/data/hadith/e-books.ini", "1", "kitab"), "\"Quoted\"");
  EXPECT_EQ(EntryValue(folder, 1, 1, "kitab"), "'Kitab'");
}

// An import to refuse, with the expected opening of its error.
struct RefusedImport {
  const char* name;
  std::string csv;
  std::string error;
};

// The fixture is imported once first, so importing it again meets the duplicate-title check
// against book 3. The snapshot includes modification times, so a refusal may not even rewrite a
// file with the same bytes.
TEST(HadithImport, RefusedImportLeavesTheLibraryAsItWas) {
  TempFolder folder;
  test::StepContext step;
  ASSERT_TRUE(BuildDemoHadithLibrary(step.context(folder.root())));
  ASSERT_TRUE(ImportHadithCsv(folder.root(), Fixture()).ok());
  const auto before = Snapshot(folder.root());
  const RefusedImport cases[] = {
      {"malformed row", kHeader + "n,New Book,,k,Kitab,1,Bab,1,,body,\nn,,,k,,1,,1,,body,\n",
       "line 3: the printed number 1 is already used on line 2"},
      {"same title again", Fixture(),
       "line 2: the library already holds a book titled \"Example Book (sample texts)\" (book 3)"},
      {"not a CSV of hadith", "just some text\n", "line 1: the first line must name the columns"},
  };
  for (const RefusedImport& c : cases) {
    const ImportOutcome outcome = ImportHadithCsv(folder.root(), c.csv);
    EXPECT_EQ(outcome.error.substr(0, c.error.size()), c.error) << c.name << ": " << outcome.error;
    EXPECT_EQ(Snapshot(folder.root()), before) << c.name;
  }
}

TEST(HadithImport, RefusesALibraryItCannotExtendSafely) {
  const std::string csv = kHeader + "n,New Book,,k,Kitab,1,Bab,1,,body,\n";
  {
    TempFolder folder;
    // The book list must name its sections 1, 2, 3 in order. A second section named 5 stops the
    // import before anything is written.
    folder.writeIni("/data/hadith/e-books.ini", {{"1", {{"kitab", "A"}}}, {"5", {{"kitab", "B"}}}});
    const auto before = Snapshot(folder.root());
    EXPECT_NE(
        ImportHadithCsv(folder.root(), csv).error.find("out of order (section 2 is named \"5\")"),
        std::string::npos);
    EXPECT_EQ(Snapshot(folder.root()), before);
  }
  {
    // Files of a book 2 that the list does not name are someone's: never overwritten.
    TempFolder folder;
    folder.writeIni("/data/hadith/e-books.ini", {{"1", {{"kitab", "A"}}}});
    folder.write("/data/hadith/2/tosh1.ini", "[1]\r\ntost=keep\r\n");
    const auto before = Snapshot(folder.root());
    EXPECT_NE(ImportHadithCsv(folder.root(), csv).error.find("already holds files of a book 2"),
              std::string::npos);
    EXPECT_EQ(Snapshot(folder.root()), before);
  }
}

TEST(HadithImport, AFailedWriteTakesBackTheWritesBeforeIt) {
  TempFolder folder;
  test::StepContext step;
  ASSERT_TRUE(BuildDemoHadithLibrary(step.context(folder.root())));
  const auto before = Snapshot(folder.root());
  const std::string csv = Fixture();
  // The import writes 4 book files, then config.ini, then e-books.ini; fail each in turn.
  for (int failAt = 1; failAt <= 6; ++failAt) {
    // The hook runs at each atomic write and returns false only for the failAt-th one, so that
    // write fails after the earlier ones have gone through.
    int writes = 0;
    SetAtomicWriteFaultHook([&] { return ++writes != failAt; });
    const ImportOutcome outcome = ImportHadithCsv(folder.root(), csv);
    // Cleared at once, because the lambda holds a reference to the local writes counter, which
    // goes out of scope after this iteration.
    SetAtomicWriteFaultHook(nullptr);
    EXPECT_NE(outcome.error.find("the library was left as it was"), std::string::npos)
        << failAt << ": " << outcome.error;
    // Restoring config.ini rewrites it with its old bytes; compare contents, not times.
    auto after = Snapshot(folder.root());
    ASSERT_EQ(after.size(), before.size()) << "write " << failAt;
    for (const auto& [name, stamped] : before) {
      ASSERT_TRUE(after.count(name)) << name;
      // Snapshot values read time|bytes, and just | for directories; comparing from the first |
      // leaves the time out.
      EXPECT_EQ(after[name].substr(after[name].find('|')), stamped.substr(stamped.find('|')))
          << name << " after failing write " << failAt;
    }
  }
  // A normal import still succeeds afterwards, so no half-written book was left behind to block
  // it.
  EXPECT_TRUE(ImportHadithCsv(folder.root(), csv).ok());
}

// The command returns 1 and prints the tool name, the file path and the parser's line-numbered
// message. Nothing is created under /data for a bad row, and a missing input file also returns 1.
TEST(HadithImport, CommandReportsTheFileAndLine) {
  TempFolder folder;
  folder.write("/bad.csv", kHeader + "b,Book,,k,Kitab,1,Bab,x,,body,\n");
  test::StepContext step;
  EXPECT_EQ(ImportHadithCommand(step.context(folder.root()), folder.fs("/bad.csv")), 1);
  EXPECT_EQ(step.err.str(),
            "qalamora-data import-hadith: " + folder.fs("/bad.csv") +
                ": line 2: the printed number \"x\" is not a whole number from 1 to 2147483647\n");
  EXPECT_FALSE(folder.exists("/data"));
  EXPECT_EQ(ImportHadithCommand(step.context(folder.root()), folder.fs("/missing.csv")), 1);
}

}  // namespace
}  // namespace qalamora::data
