/*
 * Tests the tree of other records: floats, notes and groups kept in /data/float.ini, notes.ini and
 * group.ini. FolderTree lists the fixed roots and then one node per group. OtherRecordRows gives
 * the rows under a node, each keyed "kind#section#verse". OtherRecordItem takes the verse key to
 * open from such a row key. DeleteRecordQuestion and DeleteOtherRecord remove floats and notes
 * through their row keys but never group verses. The verse inside a row key must still match the
 * file for a delete to happen.
 */
#include "records/folder_records.h"

#include <gtest/gtest.h>

#include "records/folder_tree.h"
#include "records/tags.h"
#include "storage/program_folder.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

// Flattens each row into "key|caption|second|item" so a whole list can be compared in one
// expectation.
std::vector<std::string> Shown(const std::vector<TagRow>& rows) {
  std::vector<std::string> shown;
  for (const TagRow& row : rows)
    shown.push_back(row.rowKey + "|" + row.caption + "|" + row.second + "|" +
                    OtherRecordItem(row.rowKey));
  return shown;
}

TEST(FolderRecords, FloatsNotesAndGroupsAreListedAndOpenTheirItem) {
  TempFolder dir;
  ProgramFolder folder(dir.root());
  dir.write("/data/readme.txt", "");
  // An unrelated file in /data adds no record nodes.
  EXPECT_TRUE(OtherRecordNodes(folder).empty());
  dir.writeIni("/data/float.ini", {{"1", {{"topic", "Throne"}, {"verse", "2_255"}}}});
  // Notes are keyed by verse section, then note number. A caption keeps only the first line ("\\n"
  // is the break). A longer text is cut to 80 characters plus "...", so the 90 x's show as 80.
  dir.writeIni("/data/notes.ini", {{"1_1", {{"2", "first line\\nsecond line"}}},
                                   {"2_7", {{"1", std::string(90, 'x')}}}});
  dir.writeIni("/data/group.ini", {{"group1", {{"name", "Patience"}, {"verse", "2_153,3_200"}}}});

  std::vector<std::string> keys;
  // The Quran and Hadith roots come first. Here they are followed by Floats, Notes and Groups
  // roots and one g-prefixed node per group section.
  for (const TreeNodeData& node : FolderTree(folder)) keys.push_back(node.key + "|" + node.text);
  EXPECT_EQ(keys, (std::vector<std::string>{"root1|Al-Quran", "root2|Hadith", "rootf|Floats",
                                            "rootn|Notes", "rootg|Groups", "ggroup1|Patience"}));
  // A float row shows its topic and then the verse's label.
  EXPECT_EQ(Shown(*OtherRecordRows(folder, "rootf")),
            std::vector<std::string>{"float#1#2_255|Throne|Ayat 255 Surah al-Baqarah|2_255"});
  EXPECT_EQ(Shown(*OtherRecordRows(folder, "rootn")),
            (std::vector<std::string>{
                "note#2#1_1|first line|Ayat 1 Surah al-Fatihah|1_1",
                "note#1#2_7|" + std::string(80, 'x') + "...|Ayat 7 Surah al-Baqarah|2_7"}));
  // Each verse in a group's comma list becomes a row. The verse label is the caption and the group
  // name is second.
  EXPECT_EQ(
      Shown(*OtherRecordRows(folder, "ggroup1")),
      (std::vector<std::string>{"group#group1#2_153|Ayat 153 Surah al-Baqarah|Patience|2_153",
                                "group#group1#3_200|Ayat 200 Surah Ali \x91Imran|Patience|3_200"}));
  // A verse node such as "q2_255" has no record rows at all, which differs from an empty list.
  EXPECT_FALSE(OtherRecordRows(folder, "q2_255"));
  // A row key of no record kind opens nothing.
  EXPECT_EQ(OtherRecordItem("2_255#1"), "");
}

TEST(FolderRecords, FloatsAndNotesAreDeletedThroughTheirRowsAndGroupVersesAreNot) {
  TempFolder dir;
  ProgramFolder folder(dir.root());
  dir.writeIni("/data/float.ini", {{"1", {{"topic", "Throne"}, {"verse", "2_255"}}},
                                   {"2", {{"topic", "Light"}, {"verse", "24_35"}}}});
  dir.writeIni("/data/notes.ini", {{"1_1", {{"1", "one"}, {"2", "two"}}}});
  dir.writeIni("/data/group.ini", {{"group1", {{"name", "Patience"}, {"verse", "2_153"}}}});
  // Taken before the cases, to show below that no group file change happens.
  const std::string groups = dir.read("/data/group.ini");

  struct Case {
    const char* rowKey;
    const char* question;  // nullptr: no deleting here
    bool deleted;
  };
  // The cases run in order on one folder, so the second "note#2#1_1" fails because the first
  // already removed that note.
  const Case cases[] = {
      {"float#1#2_255", "Are you sure to remove the selected float?", true},
      // A row shown before a hand edit gave section 2 another verse.
      {"float#2#2_255", "Are you sure to remove the selected float?", false},
      {"float#9#2_255", "Are you sure to remove the selected float?", false},
      {"note#2#1_1", "Are you sure to remove the selected note?", true},
      {"note#2#1_1", "Are you sure to remove the selected note?", false},
      {"note#", "Are you sure to remove the selected note?", false},
      {"group#group1#2_153", nullptr, false},
      {"2_255#1", nullptr, false},
  };
  for (const Case& c : cases) {
    const std::optional<Notice> question = DeleteRecordQuestion(c.rowKey);
    ASSERT_EQ(question.has_value(), c.question != nullptr) << c.rowKey;
    // Only float and note rows get a question, always titled "Delete" with the question icon.
    if (question) {
      EXPECT_EQ(question->text, c.question);
      EXPECT_EQ(question->title, "Delete");
      EXPECT_EQ(question->icon, NoticeIcon::Question);
    }
    EXPECT_EQ(DeleteOtherRecord(folder, c.rowKey), c.deleted) << c.rowKey;
  }
  // Float 2 survived because its row key named 2_255 while the file holds 24_35 for it.
  EXPECT_EQ(Shown(*OtherRecordRows(folder, "rootf")),
            std::vector<std::string>{"float#2#24_35|Light|Ayat 35 Surah al-Nur|24_35"});
  EXPECT_EQ(Shown(*OtherRecordRows(folder, "rootn")),
            std::vector<std::string>{"note#1#1_1|one|Ayat 1 Surah al-Fatihah|1_1"});
  EXPECT_EQ(dir.read("/data/group.ini"), groups);

  // The last of each goes with its node.
  EXPECT_TRUE(DeleteOtherRecord(folder, "float#2#24_35"));
  EXPECT_TRUE(DeleteOtherRecord(folder, "note#1#1_1"));
  std::vector<std::string> keys;
  for (const TreeNodeData& node : OtherRecordNodes(folder)) keys.push_back(node.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"rootg", "ggroup1"}));
}

}  // namespace
}  // namespace qalamora
