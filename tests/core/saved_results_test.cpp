/*
 * Checks saved search results in section search of /data/search.ini. SavedResultRecord joins name,
 * type letter, row keys, time and query with @, ends each row key with a comma, and puts the row
 * count last. SaveResult appends the record under a new key. ReadSavedResults parses records for
 * the window, while AllSavedResults returns them as stored. The query is held in the Windows-1256
 * code page, and characters it cannot hold become numeric character references.
 */
#include "search/saved_results.h"

#include <gtest/gtest.h>

#include "support/hadith_fixture.h"
#include "support/temp_folder.h"
#include "text/windows1256.h"

namespace qalamora {
namespace {

using test::TempFolder;

TEST(SavedResults, RecordsWrittenAndReadBackByteForByte) {
  TempFolder dir;
  dir.write("/data/readme.txt", "");
  const ProgramFolder folder(dir.root());
  const std::string arabicQuery = "\xC7\xE1\xE1\xE5";
  const std::string first =
      SavedResultRecord("Mercy", 'q', {"qur_a#255_2", "wardan#1_1"}, "13/12/2026 05:30:00",
                        Windows1256ToUtf8(arabicQuery));
  // The query comes back to code-page bytes, and the trailing 2 is the number of row keys.
  EXPECT_EQ(first, "Mercy@q@qur_a#255_2,wardan#1_1,@13/12/2026 05:30:00@" + arabicQuery + "@2");
  const std::string second =
      SavedResultRecord("Hadith of tests", 'h', {"1_3"}, "13/12/2026 05:31:00", "body");
  // An empty section starts at key 2, and each save takes the next key.
  EXPECT_EQ(SaveResult(folder, first), "2");
  EXPECT_EQ(SaveResult(folder, second), "3");
  EXPECT_EQ(dir.read("/data/search.ini"), "[search]\r\n2=" + first + "\r\n3=" + second + "\r\n");

  const std::vector<SavedResult> read = ReadSavedResults(folder);
  ASSERT_EQ(read.size(), 2u);
  const SavedResult& q = read[0];
  EXPECT_EQ(q.key, "2");
  EXPECT_EQ(q.name, "Mercy");
  EXPECT_TRUE(q.opens);
  EXPECT_EQ(q.type, "q");
  EXPECT_EQ(q.rowKeys, (std::vector<std::string>{"qur_a#255_2", "wardan#1_1"}));
  EXPECT_EQ(q.savedAt, "13/12/2026 05:30:00");
  EXPECT_EQ(q.utf8Query, Windows1256ToUtf8(arabicQuery));
  EXPECT_EQ(q.count, "2");
  EXPECT_EQ(SavedResultLabel(q), "Mercy (Quran)");
  EXPECT_EQ(SavedResultLabel(read[1]), "Hadith of tests (Hadith)");
  // Written again from what was read, each record is the same bytes.
  for (const SavedResult& r : read)
    EXPECT_EQ(SavedResultRecord(r.name, r.type[0], r.rowKeys, r.savedAt, r.utf8Query),
              r.key == "2" ? first : second);
}

TEST(SavedResults, TheOwnerListsEveryRecordAsStoredAndDeletesOne) {
  TempFolder dir;
  dir.writeIni("/data/search.ini",
               {{"search", {{"2", "a@q@qur_a#255_2,@d@x@1"}, {"3", ""}, {"4", "cut short@q"}}}});
  const ProgramFolder folder(dir.root());
  std::vector<std::string> listed;
  for (const StoredResult& r : AllSavedResults(folder)) listed.push_back(r.key + "=" + r.record);
  // The window skips the empty and the unreadable record; the export keeps them.
  EXPECT_EQ(listed, (std::vector<std::string>{"2=a@q@qur_a#255_2,@d@x@1", "3=", "4=cut short@q"}));
  EXPECT_TRUE(DeleteSavedResult(folder, "2"));
  EXPECT_EQ(dir.read("/data/search.ini"), "[search]\r\n3=\r\n4=cut short@q\r\n");
}

TEST(SavedResults, ASaveNeverReplacesARecord) {
  struct Row {
    const char* name;
    std::string keys;  // the section's keys in file order
    std::string next;
  };
  // The new key is one more than the last numeric key in file order, raised while taken. With keys
  // 2 9 3 it is 4; with 2 4 3 it is 4, which is taken, so 5; with 3 4 5 2 it climbs past 3, 4 and
  // 5 to 6. After 2 7 notes the name is passed over, giving 8.
  const std::vector<Row> rows = {
      {"empty section", "", "2"},
      {"last key plus one, not the largest", "2 9 3", "4"},
      {"the next key taken after a deletion", "2 4 3", "5"},
      {"several taken in a row", "3 4 5 2", "6"},
      {"a hand-written name last", "2 7 notes", "8"},
  };
  for (const Row& row : rows) {
    TempFolder dir;
    std::string file = "[search]\r\n";
    // Splits the keys at spaces: min clamps find's npos to the end for the last key, and an empty
    // list writes only the header.
    for (size_t at = 0; at < row.keys.size();) {
      const size_t end = std::min(row.keys.find(' ', at), row.keys.size());
      file += row.keys.substr(at, end - at) + "=old@q@1_1,@d@x@1\r\n";
      at = end + 1;
    }
    dir.write("/data/search.ini", file);
    const ProgramFolder folder(dir.root());
    EXPECT_EQ(SaveResult(folder, "new"), row.next) << row.name;
    EXPECT_EQ(dir.read("/data/search.ini"), file + row.next + "=new\r\n") << row.name;
  }
}

TEST(SavedResults, AFailedWriteReportsNoKey) {
  TempFolder dir;
  // A file named /data stands where the folder belongs, so the write fails and no key is returned.
  dir.write("/data", "a file where the folder should be");
  EXPECT_EQ(SaveResult(ProgramFolder(dir.root()), "x@q@1_1,@d@q@1"), std::nullopt);
}

// The file is in the code page: a query it cannot hold is kept as numeric
// character references and reads back exactly, never as "?"; what the code
// page holds is written as before, and records written before read as then.
TEST(SavedResults, AQueryTheCodePageCannotHoldReadsBackExactly) {
  // An ampersand is escaped only where it would read as a reference: typed text like &#1080; is
  // stored as &#38;#1080;, while AT&T stays as it is.
  const struct {
    const char* name;
    std::string utf8Query, stored;
  } rows[] = {
      {"Russian", "милость", "&#1084;&#1080;&#1083;&#1086;&#1089;&#1090;&#1100;"},
      {"Chinese", "仁慈", "&#20161;&#24904;"},
      {"Arabic in the code page", "بسم", "\xC8\xD3\xE3"},
      {"mixed, with an ampersand", "AT&T И", "AT&T &#1048;"},
      {"a reference typed as text", "&#1080;", "&#38;#1080;"},
      {"an at sign", "仁@x", "&#20161;@x"},
  };
  for (const auto& row : rows) {
    TempFolder dir;
    dir.write("/data/readme.txt", "");
    const ProgramFolder folder(dir.root());
    const std::string record = SavedResultRecord("name", 'q', {"ru#1_1"}, "d", row.utf8Query);
    EXPECT_EQ(record, "name@q@ru#1_1,@d@" + row.stored + "@1") << row.name;
    ASSERT_EQ(SaveResult(folder, record), "2");
    const std::vector<SavedResult> read = ReadSavedResults(folder);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].utf8Query, row.utf8Query) << row.name;
    EXPECT_EQ(read[0].count, "1") << row.name;
  }
  // Older records read their code-page text as before. References that are hexadecimal, zero or
  // beyond Unicode stay literal text.
  TempFolder dir;
  dir.write("/data/search.ini",
            "[search]\r\n2=old@q@qur_a#1_1,@d@\xC8\xD3\xE3 &#x41; &#0; &#99999999;@1\r\n");
  const std::vector<SavedResult> old = ReadSavedResults(ProgramFolder(dir.root()));
  ASSERT_EQ(old.size(), 1u);
  EXPECT_EQ(old[0].utf8Query, "بسم &#x41; &#0; &#99999999;");
}

TEST(SavedResults, AQueryHoldingAtReadsBackWhole) {
  TempFolder dir;
  dir.write("/data/readme.txt", "");
  const ProgramFolder folder(dir.root());
  // For the query to read back whole, it must be taken as everything between the time field and
  // the last @, with the count after it.
  const std::string record =
      SavedResultRecord("Mail", 'q', {"wardan#1_1"}, "13/12/2026 05:30:00", "a@b@@c");
  ASSERT_EQ(SaveResult(folder, record), "2");
  const std::vector<SavedResult> read = ReadSavedResults(folder);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_TRUE(read[0].opens);
  EXPECT_EQ(read[0].utf8Query, "a@b@@c");
  EXPECT_EQ(read[0].savedAt, "13/12/2026 05:30:00");
  EXPECT_EQ(read[0].count, "1");
  EXPECT_EQ(read[0].rowKeys, std::vector<std::string>{"wardan#1_1"});
}

TEST(SavedResults, HandEditedRecordsAreListedAsTheyStand) {
  TempFolder dir;
  const std::string file =
      "[search]\r\n"
      "2=Good@q@qur_a#255_2,@d@query@1\r\n"
      "3=Five@q@qur_a#255_2,@d@query\r\n"
      "4=\r\n"
      "5=NoVerse@q@qur_a#300_2,@d@query@1\r\n"
      "6=NoCount@q@qur_a#1_1,@d@query@many\r\n"
      "7=Kind@x@qur_a#1_1,@d@query@1\r\n"
      "8=NoRows@h@@d@query@0\r\n"
      "9=Four@h@1_3,@d\r\n"
      "10=Hadith@h@1_3,*1_7,@d@query@2\r\n";
  dir.write("/data/search.ini", file);
  std::vector<std::string> listed;
  // A record missing its count still opens with an empty count. A type letter other than q or h
  // gets an empty label. An unknown verse or a non-numeric count stays as written. A record of
  // four fields does not open and shows no query.
  for (const SavedResult& r : ReadSavedResults(ProgramFolder(dir.root())))
    listed.push_back(r.key + " " + SavedResultLabel(r) + " " + (r.opens ? "opens" : "-") + " " +
                     std::to_string(r.rowKeys.size()) + " [" + r.utf8Query + "|" + r.count + "]");
  // Only the empty record is passed over.
  EXPECT_EQ(listed, (std::vector<std::string>{
                        "2 Good (Quran) opens 1 [query|1]",
                        "3 Five (Quran) opens 1 [query|]",
                        "5 NoVerse (Quran) opens 1 [query|1]",
                        "6 NoCount (Quran) opens 1 [query|many]",
                        "7 Kind () opens 1 [query|1]",
                        "8 NoRows (Hadith) opens 0 [query|0]",
                        "9 Four (Hadith) - 0 [|]",
                        "10 Hadith (Hadith) opens 2 [query|2]",
                    }));
  EXPECT_EQ(dir.read("/data/search.ini"), file);
}

TEST(SavedResults, TurnedIntoLookups) {
  test::HadithFolder f;
  SavedResult verses;
  verses.type = 'q';
  verses.rowKeys = {"qur_a#255_2", "wardan#1_1", "qur_a#255_2"};
  // Verse rows become ayah:surah in row order, duplicates kept. Hadith rows, with or without the
  // star, become *number:book using the number the fixture library gives.
  EXPECT_EQ(SavedResultLookup(f.folder, verses), "255:2;1:1;255:2");
  SavedResult hadith;
  hadith.type = 'h';
  hadith.rowKeys = {"1_3", "*1_7"};
  EXPECT_EQ(SavedResultLookup(f.folder, hadith), "*12:1;*15:1");
}

TEST(SavedResults, RowsOfAnOpenedRecord) {
  test::HadithFolder f;
  // Only text qur_a has a list name, so the row of an unnamed text keeps verse and surah with an
  // empty text column. A hadith missing from the library keeps its book but shows no number or
  // kitab.
  f.dir.writeIni("/data/textopt.ini", {{"qur_a", {{"listname", "Arabic"}}}});
  SavedResult verses;
  verses.type = 'q';
  verses.rowKeys = {"qur_a#255_2", "gone#1_1"};
  std::vector<std::string> shown;
  for (const SavedResultRow& r : SavedResultRows(f.folder, verses))
    shown.push_back(r.key + "|" + r.text + "|" + r.surahOrBook + "|" + r.textOrKitab);
  EXPECT_EQ(shown, (std::vector<std::string>{"qur_a#255_2|Ayat 255|al-Baqarah|Arabic",
                                             "gone#1_1|Ayat 1|al-Fatihah|"}));
  SavedResult hadith;
  hadith.type = 'h';
  hadith.rowKeys = {"1_7", "1_99"};
  shown.clear();
  for (const SavedResultRow& r : SavedResultRows(f.folder, hadith))
    shown.push_back(r.key + "|" + r.text + "|" + r.surahOrBook + "|" + r.textOrKitab);
  EXPECT_EQ(shown, (std::vector<std::string>{"1_7|Hadith 15|Book One|Kitab of Tests",
                                             "1_99|Hadith |Book One|"}));
}

TEST(SavedResults, NameChecksInOrder) {
  struct Row {
    std::string name;
    std::string refusal;  // empty: accepted
    bool again;
  };
  // A blank name is refused first. Length counts the blanks, so "  ab" passes where "ab" does not,
  // and three characters are enough. Only a refusal for "_" or "@" sets again.
  const std::vector<Row> rows = {
      {"   ", "Please insert a name!", false},
      {"ab", "The name must be more than 3 chars.", false},
      {"a_b", "The name contains invalid chars!.", true},
      {"x@y", "The name contains invalid chars!.", true},
      {"abc", "", false},
      {"  ab", "", false},
  };
  for (const Row& row : rows) {
    const auto problem = CheckResultName(row.name);
    EXPECT_EQ(problem ? problem->notice.text : "", row.refusal) << row.name;
    EXPECT_EQ(problem && problem->again, row.again) << row.name;
  }
}

}  // namespace
}  // namespace qalamora
