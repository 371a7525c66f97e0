/*
 * Checks moving the reader's records between program folders. ExportRecords writes the record
 * files and the system mark setting into one JSON file, turning code-page text into UTF-8 and
 * adding readable references. ImportRecords adds only what the target lacks: it renames a clashing
 * lookup name and keeps the target's own system mark and corrections. The whole file is checked
 * before any write, so a malformed file leaves every record file as it was. A write that fails
 * partway is undone, and a fault hook on atomic writes picks which write fails.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "records/records_export.h"
#include "records/records_import.h"
#include "records/records_json.h"
#include "storage/atomic_file.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"
#include "support/hadith_fixture.h"
#include "support/settings_file.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

// "rahmah" in the program's code page.
const std::string kArabic = "\xD1\xCD\xE3\xC9";
// The export is expected to carry these bytes wherever the record files hold kArabic, and never
// kArabic itself.
const std::string kArabicUtf8 = "\xD8\xB1\xD8\xAD\xD9\x85\xD8\xA9";

// These are the files compared byte for byte after a round trip and checked unchanged after a
// refused import; the system mark lives in the settings file and is checked apart.
const std::vector<std::string> kRecordFiles = {
    "/data/bookmark.ini", "/data/float.ini",  "/data/group.ini", "/data/notes.ini",
    "/data/userdict.ini", "/data/search.ini", "/data/links.ini", "/data/corrections.ini"};

// Fills a folder with records of every kind, including code-page text, a tag and a correction of
// hadith *1_3 from the fixture library, a group whose verse list is 0, and a note and a matan
// holding an escaped line break.
void WriteRecords(const TempFolder& dir) {
  test::WriteHadithFixture(dir);
  dir.writeIni("/data/bookmark.ini",
               {{"2_255", {{"1", kArabic + " throne@13/12/2026"}, {"3", "Mercy@14/12/2026"}}},
                {"*1_3", {{"1", "a hadith@1/1/2026"}}}});
  dir.writeIni("/data/float.ini",
               {{"1", {{"topic", kArabic}, {"verse", "2_255"}, {"date", "d"}, {"desc", "x"}}},
                {"4", {{"topic", "t"}, {"verse", "1_1"}, {"date", "d"}, {"desc", ""}}}});
  dir.writeIni("/data/group.ini", {{"group1", {{"name", "Patience"}, {"verse", "2_153,3_200"}}},
                                   {"group2", {{"name", "Empty"}, {"verse", "0"}}}});
  dir.writeIni("/data/notes.ini", {{"1_1", {{"1", "line one\\nline two"}}}});
  dir.writeIni("/data/userdict.ini", {{"dict1", {{"throne", "255:2"}, {"opening", "1-7:1"}}}});
  dir.writeIni("/data/search.ini",
               {{"search", {{"2", "mercy@q@0#255_2,@13/12/2026 10:00:00@mercy@1"}}}});
  test::WriteSettingsFile(dir, {{Setting::kBmark, "2_255"}});
  dir.writeIni("/data/links.ini",
               {{"1", {{"from", "2_255"}, {"to", "1_1"}, {"caption", kArabic}, {"date", "d"}}},
                {"3", {{"from", "3_200"}, {"to", "2_153"}, {"caption", ""}, {"date", "e"}}}});
  dir.writeIni("/data/corrections.ini", {{"*1_3",
                                          {{"sanad", "chain"},
                                           {"matan", kArabic + "\\n<b>"},
                                           {"notes", "n"},
                                           {"date", "2/2/2026"}}}});
}

struct Folders {
  TempFolder from, to;
  ProgramFolder source{from.root()}, target{to.root()};
  std::string exported() const { return from.fs("/records.json"); }
};

TEST(RecordsTransfer, ExportCarriesReferencesAndUnicode) {
  Folders f;
  WriteRecords(f.from);
  ASSERT_TRUE(ExportRecords(f.source, f.exported()).ok);
  const std::string json = f.from.read("/records.json");
  EXPECT_NE(json.find("\"caption\": \"" + kArabicUtf8 + " throne\""), std::string::npos);
  // Each tag keeps its stored item key beside a reference in lookup form: verse key 2_255 is
  // written 255:2, and hadith *1_3 becomes 1:12 through the fixture library.
  EXPECT_NE(json.find("\"item\": \"2_255\",\n      \"reference\": \"255:2\""), std::string::npos);
  EXPECT_NE(json.find("\"item\": \"*1_3\",\n      \"reference\": \"1:12\""), std::string::npos);
  EXPECT_EQ(json.find(kArabic), std::string::npos);
}

TEST(RecordsTransfer, ExportThenImportIntoAnEmptyFolderGivesTheSameFiles) {
  Folders f;
  WriteRecords(f.from);
  // No records yet, but the library whose hadith a tag names.
  test::WriteHadithFixture(f.to);
  f.to.write("/data/readme.txt", "");
  ASSERT_TRUE(ExportRecords(f.source, f.exported()).ok);
  const ImportReport report = ImportRecords(f.target, f.exported());
  ASSERT_TRUE(report.ok) << report.text();
  for (const std::string& file : kRecordFiles)
    EXPECT_EQ(f.to.read(file), f.from.read(file)) << file;
  EXPECT_EQ(StoredSetting(f.target, Setting::kBmark), "2_255");
  EXPECT_EQ(ReadRecords(f.target), ReadRecords(f.source));
  // Tags count 3, the two verse tags and the hadith tag, and the system mark counts as a record of
  // its own. The order of the lines is also the index order of report.counts used in the next
  // test.
  EXPECT_EQ(report.text(),
            "tags: 3 added, 0 skipped as duplicate\n"
            "system mark: 1 added, 0 skipped as duplicate\n"
            "floats: 2 added, 0 skipped as duplicate\n"
            "groups: 2 added, 0 skipped as duplicate\n"
            "notes: 1 added, 0 skipped as duplicate\n"
            "saved lookups: 2 added, 0 skipped as duplicate\n"
            "saved search results: 1 added, 0 skipped as duplicate\n"
            "verse links: 2 added, 0 skipped as duplicate\n"
            "hadith corrections: 1 added, 0 skipped as duplicate\n");
  // The escaped line break stored in the matan reads back as a real newline, and the markup is
  // kept as plain text.
  EXPECT_EQ(
      ReadRecords(f.target).corrections,
      (std::vector<HadithCorrection>{{"*1_3", {"chain", kArabic + "\n<b>", "n"}, "2/2/2026"}}));
}

TEST(RecordsTransfer, ImportAddsOnlyWhatTheFolderLacks) {
  Folders f;
  WriteRecords(f.from);
  ASSERT_TRUE(ExportRecords(f.source, f.exported()).ok);
  // The target already holds one tag of the file, another tag under key 1 of
  // the same verse, the same float, and its own system mark.
  f.to.writeIni("/data/bookmark.ini",
                {{"2_255", {{"1", "mine@1/1/2026"}, {"3", "Mercy@14/12/2026"}}}});
  f.to.writeIni("/data/float.ini",
                {{"1", {{"topic", "t"}, {"verse", "1_1"}, {"date", "d"}, {"desc", ""}}}});
  f.to.writeIni("/data/userdict.ini", {{"dict1", {{"throne", "other text"}}}});
  test::WriteSettingsFile(f.to, {{Setting::kBmark, "1_1"}});
  // The same pair linked the other way round, under the file's first section.
  f.to.writeIni("/data/links.ini",
                {{"1", {{"from", "1_1"}, {"to", "2_255"}, {"caption", "mine"}, {"date", "d"}}}});
  // Its own correction of the same hadith.
  f.to.writeIni("/data/corrections.ini", {{"*1_3", {{"matan", "mine"}, {"date", "d"}}}});
  test::WriteHadithFixture(f.to);
  const ImportReport report = ImportRecords(f.target, f.exported());
  ASSERT_TRUE(report.ok) << report.text();
  // The target's own correction of the hadith stays whole: none of the imported sanad or notes is
  // merged into it.
  EXPECT_EQ(f.to.read("/data/corrections.ini"), "[*1_3]\r\nmatan=mine\r\ndate=d\r\n");
  // The tag matching key 3 in caption and date counts as a duplicate. The one clashing only on key
  // 1 is added under key 4, after keys 1 and 3, and the hadith section follows the verse section.
  EXPECT_EQ(f.to.read("/data/bookmark.ini"),
            "[2_255]\r\n1=mine@1/1/2026\r\n3=Mercy@14/12/2026\r\n4=" + kArabic +
                " throne@13/12/2026\r\n[*1_3]\r\n1=a hadith@1/1/2026\r\n");
  // The source's float 4 matches the target's float 1 field for field and is skipped as a
  // duplicate. The source's float 1 finds section 1 taken and goes under 2.
  EXPECT_EQ(f.to.read("/data/float.ini"),
            "[1]\r\ntopic=t\r\nverse=1_1\r\ndate=d\r\ndesc=\r\n[2]\r\ntopic=" + kArabic +
                "\r\nverse=2_255\r\ndate=d\r\ndesc=x\r\n");
  // A lookup name already used with other text is added with " (2)" after the name.
  EXPECT_EQ(f.to.read("/data/userdict.ini"),
            "[dict1]\r\nthrone=other text\r\nthrone (2)=255:2\r\nopening=1-7:1\r\n");
  EXPECT_EQ(StoredSetting(f.target, Setting::kBmark), "1_1");
  // A link between the same two verses counts as a duplicate whichever way it runs, even with
  // another caption. The other link keeps its section 3, which the target does not use.
  EXPECT_EQ(f.to.read("/data/links.ini"),
            "[1]\r\nfrom=1_1\r\nto=2_255\r\ncaption=mine\r\ndate=d\r\n"
            "[3]\r\nfrom=3_200\r\nto=2_153\r\ncaption=\r\ndate=e\r\n");
  EXPECT_EQ(report.counts[7].added, 1);
  EXPECT_EQ(report.counts[7].duplicates, 1);
  EXPECT_EQ(report.counts[0].added, 2);
  EXPECT_EQ(report.counts[0].duplicates, 1);
  EXPECT_EQ(report.counts[2].added, 1);
  EXPECT_EQ(report.counts[2].duplicates, 1);
  EXPECT_EQ(report.remarks.size(), 3u);
  EXPECT_NE(std::find(report.remarks.begin(), report.remarks.end(),
                      "The correction of hadith 1_3 was not taken: this folder keeps its own "
                      "correction of it."),
            report.remarks.end());
  // A second import finds everything already there.
  const std::string before = f.to.read("/data/bookmark.ini");
  // Importing the same file again adds nothing of any kind, the tag stored under key 4 now
  // matching as a duplicate, and the tag file stays byte for byte.
  const ImportReport again = ImportRecords(f.target, f.exported());
  ASSERT_TRUE(again.ok);
  for (const ImportCount& count : again.counts) EXPECT_EQ(count.added, 0) << count.kind;
  EXPECT_EQ(f.to.read("/data/bookmark.ini"), before);
}

TEST(RecordsTransfer, AMalformedFileChangesNothingAndNamesThePlace) {
  struct Case {
    const char* name;
    std::string json;
    std::string error;
  };
  const std::string head = "{\"format\": \"qalamora-records\", \"version\": 1,\n";
  // Columns count from 1 on the line after head. In the broken-syntax case the second comma after
  // "1_1" is column 25, and in the twice-given case the second "key" opens at column 38. In the
  // bad-record case the valid tag ahead of the bad note must not be written either.
  const Case cases[] = {
      {"broken syntax", head + "\"tags\": [{\"item\": \"1_1\",, }]}",
       "line 2, column 25: expected a member name"},
      {"not a records file", "{\"format\": \"other\", \"version\": 1}", "format is not"},
      {"missing item", head + "\"tags\": [{\"key\": \"1\", \"caption\": \"c\"}]}",
       "tags[0].item is missing"},
      {"line break in a caption",
       head + "\"tags\": [{\"item\": \"1_1\", \"key\": \"1\", \"caption\": \"a\\nb\"}]}",
       "tags[0].caption holds a line break"},
      {"character outside the code page",
       head + "\"tags\": [{\"item\": \"1_1\", \"key\": \"1\", \"caption\": \"\\u4e2d\"}]}",
       "tags[0].caption holds a character the program's code page cannot hold"},
      {"equals sign in a lookup name",
       head + "\"lookups\": [{\"name\": \"a=b\", \"text\": \"1\"}]}",
       "lookups[0].name holds \"=\""},
      {"bracket in a section",
       head + "\"floats\": [{\"section\": \"1]\", \"item\": \"1_1\", "
              "\"topic\": \"t\"}]}",
       "floats[0].section holds \"]\""},
      {"member name given twice",
       head + "\"tags\": [{\"item\": \"1_1\", \"key\": \"1\", \"key\": \"2\", "
              "\"caption\": \"c\"}]}",
       "line 2, column 38: the member name \"key\" is given twice"},
      {"tag key holding a hash",
       head + "\"tags\": [{\"item\": \"1_1\", \"key\": \"1#2\", \"caption\": \"c\"}]}",
       "tags[0].key holds \"#\""},
      {"tag of a verse beyond its surah",
       head + "\"tags\": [{\"item\": \"1_1\", \"key\": \"1\", \"caption\": \"c\"},\n"
              "{\"item\": \"2_999\", \"key\": \"1\", \"caption\": \"c\"}]}",
       "tags[1].item 2_999 names no verse or hadith"},
      {"tag of a hadith the library lacks",
       head + "\"tags\": [{\"item\": \"*1_999\", \"key\": \"1\", \"caption\": \"c\"}]}",
       "tags[0].item *1_999 names no verse or hadith"},
      {"a bad record after good ones",
       head + "\"tags\": [{\"item\": \"1_1\", \"key\": \"1\", \"caption\": \"ok\"}],\n"
              "\"notes\": [{\"item\": \"1_1\", \"key\": \"1\", \"text\": 5}]}",
       "notes[0].text is not a text"},
      {"a link to no verse",
       head + "\"links\": [{\"section\": \"1\", \"from\": {\"item\": \"1_1\"}, "
              "\"to\": {\"item\": \"1_8\"}}]}",
       "links[0].to.item is not a verse key"},
      {"a link without its end",
       head + "\"links\": [{\"section\": \"1\", \"from\": {\"item\": \"1_1\"}}]}",
       "links[0].to is missing"},
      {"a verse linked with itself",
       head + "\"links\": [{\"section\": \"1\", \"from\": {\"item\": \"1_1\"}, "
              "\"to\": {\"item\": \"1_1\"}}]}",
       "links[0] links a verse with itself"},
      {"a correction of a verse",
       head + "\"corrections\": [{\"item\": \"1_1\", \"matan\": \"x\"}]}",
       "corrections[0].item is not a hadith"},
      {"a correction without text",
       head + "\"corrections\": [{\"item\": \"*1_3\", \"matan\": \" \"}]}",
       "corrections[0] holds no text"},
      {"a correction of a hadith the library lacks",
       head + "\"corrections\": [{\"item\": \"*1_99\", \"matan\": \"x\"}]}",
       "corrections[0].item *1_99 names no hadith"},
  };
  // Each case starts from a freshly filled target whose record files are read before the import,
  // so any write at all shows up as a difference.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folders f;
    WriteRecords(f.to);
    f.from.write("/records.json", c.json);
    std::vector<std::string> before;
    for (const std::string& file : kRecordFiles) before.push_back(f.to.read(file));
    const ImportReport report = ImportRecords(f.target, f.exported());
    EXPECT_FALSE(report.ok);
    EXPECT_NE(report.error.find(c.error), std::string::npos) << report.error;
    EXPECT_NE(report.error.find("nothing was imported"), std::string::npos);
    for (size_t i = 0; i < kRecordFiles.size(); ++i)
      EXPECT_EQ(f.to.read(kRecordFiles[i]), before[i]) << kRecordFiles[i];
  }
}

TEST(RecordsTransfer, AWriteThatFailsPutsBackTheFilesAlreadyWritten) {
  Folders f;
  WriteRecords(f.from);
  ASSERT_TRUE(ExportRecords(f.source, f.exported()).ok);
  test::WriteHadithFixture(f.to);
  f.to.writeIni("/data/bookmark.ini", {{"9_9", {{"1", "mine@d"}}}});
  const std::string before = f.to.read("/data/bookmark.ini");
  // The hook runs before each atomic write, and the write whose count equals failAt fails, the
  // count restarting each round. Whichever write fails, the bookmark file must come back as it was
  // and the files that did not exist before must be gone again.
  for (int failAt : {2, 4, 7, 8, 9}) {
    SCOPED_TRACE(failAt);
    int writes = 0;
    SetAtomicWriteFaultHook([&] { return ++writes != failAt; });
    const ImportReport report = ImportRecords(f.target, f.exported());
    // The hook is cleared straight after the import so the checks, later rounds and other tests
    // write normally.
    SetAtomicWriteFaultHook(nullptr);
    EXPECT_FALSE(report.ok);
    EXPECT_NE(report.error.find("nothing was imported"), std::string::npos) << report.error;
    EXPECT_EQ(f.to.read("/data/bookmark.ini"), before);
    for (const char* file :
         {"/data/float.ini", "/data/group.ini", "/data/notes.ini", "/data/userdict.ini",
          "/data/search.ini", "/data/links.ini", "/data/corrections.ini", "/data/texture.ini"})
      EXPECT_FALSE(f.to.exists(file)) << file;
  }
}

}  // namespace
}  // namespace qalamora
