/*
 * Exercises the study records kept under the data folder of a temporary program folder: floats in
 * float.ini, verse groups in group.ini, notes in notes.ini and the system mark held as a setting.
 * Each test seeds the INI files with writeIni, calls the record functions and checks both the
 * returned result with its notice and the exact text written back. Several tests pin how the next
 * numbered section is chosen when the file's sections are out of order, deleted or missing.
 */
#include <gtest/gtest.h>

#include "records/floats.h"
#include "records/groups.h"
#include "records/notes.h"
#include "records/system_mark.h"
#include "storage/folder_ini.h"
#include "storage/program_folder.h"
#include "storage/settings_table.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

// The readme is written so the data folder exists before any record file is made; folder is
// declared after dir, so dir.root() is ready when folder is built.
struct RecordsFolder {
  RecordsFolder() { dir.write("/data/readme.txt", ""); }
  TempFolder dir;
  ProgramFolder folder{dir.root()};
};

TEST(Floats, SectionNamesAndTheAlreadyFloatedRule) {
  RecordsFolder data;
  data.dir.writeIni("/data/float.ini", {{"1", {{"topic", "a"}, {"verse", "1_1"}}},
                                        {"2", {{"topic", "b"}, {"verse", "1_2"}}},
                                        {"7", {{"topic", "c"}, {"verse", "1_3"}}}});
  // Sections 1, 2 and 7 exist, so the new float takes 8, one past the highest number rather than
  // one past the count of three; the caption is trimmed in the notice.
  FloatResult first = FloatSave(data.folder, "2_255", "  Surah al-Baqarah 255:2  ", "Throne",
                                "the verse of the throne", "13/12/2026");
  EXPECT_TRUE(first.saved);
  EXPECT_EQ(first.notice.text,
            "The Surah al-Baqarah 255:2 with topic 'Throne' has been floated for linkage.");
  EXPECT_NE(data.dir.read("/data/float.ini")
                .find("[8]\r\ntopic=Throne\r\nverse=2_255\r\ndate=13/12/2026\r\ndesc=the verse of "
                      "the throne\r\n"),
            std::string::npos);
  // The same verse with the same topic is refused whatever the caption or description, while a new
  // topic for that verse is saved as section 9.
  FloatResult again = FloatSave(data.folder, "2_255", "X", "Throne", "other", "d");
  EXPECT_FALSE(again.saved);
  EXPECT_EQ(again.notice.text, "Sorry, verse X with topic 'Throne' was already floated.");
  EXPECT_TRUE(FloatSave(data.folder, "2_255", "X", "Kursi", "", "d").saved);
  EXPECT_NE(data.dir.read("/data/float.ini").find("[9]\r\ntopic=Kursi"), std::string::npos);
}

TEST(Floats, AHandEditedOrderNeverLetsANewFloatOverwriteOne) {
  RecordsFolder data;
  // Section 2 comes before section 1 in the file; the new float still takes 3, so the next number
  // follows the highest section, not the last one, and section 1 is left intact.
  data.dir.writeIni("/data/float.ini", {{"2", {{"topic", "b"}, {"verse", "1_2"}}},
                                        {"1", {{"topic", "a"}, {"verse", "1_1"}}}});
  ASSERT_TRUE(FloatSave(data.folder, "3_3", "c", " padded topic ", "\"quoted\"", "d").saved);
  const std::string file = data.dir.read("/data/float.ini");
  EXPECT_NE(file.find("[1]\r\ntopic=a\r\nverse=1_1\r\n"), std::string::npos);
  EXPECT_NE(file.find("[3]\r\n"), std::string::npos);
  // Read back through the program's own INI access.
  EXPECT_EQ(ReadIniValue(data.folder, "/data/float.ini", "3", "topic"), " padded topic ");
  EXPECT_EQ(ReadIniValue(data.folder, "/data/float.ini", "3", "desc"), "\"quoted\"");
  const std::string before = data.dir.read("/data/float.ini");
  // A refused save leaves the file byte for byte as it was, both for a line break in the topic and
  // for a topic that is empty or only blanks.
  FloatResult refused = FloatSave(data.folder, "4_4", "c", "two\nlines", "", "d");
  EXPECT_FALSE(refused.saved);
  EXPECT_EQ(refused.notice.text, "The topic cannot hold a line break.");
  EXPECT_EQ(data.dir.read("/data/float.ini"), before);
  for (const char* topic : {"", "  \t"}) {
    const FloatResult untitled = FloatSave(data.folder, "4_4", "c", topic, "a description", "d");
    EXPECT_FALSE(untitled.saved) << '"' << topic << '"';
    EXPECT_EQ(untitled.notice.text, "Please give the float a topic.");
  }
  EXPECT_EQ(data.dir.read("/data/float.ini"), before);
}

TEST(Groups, CreateAddAndLoad) {
  RecordsFolder data;
  data.dir.writeIni("/data/group.ini", {{"group2", {{"name", "old"}, {"verse", "1_1"}}}});
  GroupResult created = CreateGroup(data.folder, "Patience");
  ASSERT_TRUE(created.done);
  // With group2 already in the file, the new group takes group3; adding 2_153 a second time is
  // refused, and the verses are stored as one comma-joined list.
  EXPECT_EQ(created.section, "group3");
  EXPECT_TRUE(AddVerseToGroup(data.folder, "group3", "2_153").done);
  EXPECT_TRUE(AddVerseToGroup(data.folder, "group3", "3_200").done);
  EXPECT_FALSE(AddVerseToGroup(data.folder, "group3", "2_153").done);
  EXPECT_EQ(
      data.dir.read("/data/group.ini"),
      "[group2]\r\nname=old\r\nverse=1_1\r\n[group3]\r\nname=Patience\r\nverse=2_153,3_200\r\n");
  LoadedGroup loaded = LoadGroup(data.folder, "group3");
  ASSERT_EQ(loaded.rows.size(), 2u);
  EXPECT_EQ(loaded.rows[0].label, "Ayat 153 Surah al-Baqarah");
  EXPECT_EQ(loaded.rows[1].verseKey, "3_200");
  EXPECT_EQ(loaded.rows[1].data, 2);
  EXPECT_EQ(loaded.notice.text, "2 verse(s) in the Patience group was loaded.");
  ASSERT_TRUE(CreateGroup(data.folder, "Empty").done);
  // A group with no verses loads no rows; a name with a line break is refused, leaving group2,
  // group3 and group4.
  EXPECT_TRUE(LoadGroup(data.folder, "group4").rows.empty());
  EXPECT_FALSE(CreateGroup(data.folder, "a\nb").done);
  EXPECT_EQ(ListGroups(data.folder).size(), 3u);
}

TEST(Notes, SeveralLinesReadBackExactly) {
  RecordsFolder data;
  // The text holds leading and trailing blanks, both line-end styles, a literal backslash before n
  // and quotes; it must come back unchanged, and the notes take keys 1 and 2 in order of saving.
  const std::string text = "  first line\r\nsecond \\n not an escape\n\"third\" ";
  NoteResult saved = AddNote(data.folder, "*1_3", text);
  ASSERT_TRUE(saved.saved);
  ASSERT_TRUE(AddNote(data.folder, "*1_3", "another").saved);
  const std::vector<NoteRow> notes = NotesOf(data.folder, "*1_3");
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].text, text);
  EXPECT_EQ(notes[1].key, "2");
  ASSERT_TRUE(DeleteNote(data.folder, "*1_3", "1"));
  ASSERT_TRUE(DeleteNote(data.folder, "*1_3", "2"));
  // Deleting every note of the item leaves the file empty rather than keeping an empty section.
  EXPECT_EQ(data.dir.read("/data/notes.ini"), "");
}

TEST(SystemMark, WritesTheVerseKeyAndNamesTheVerse) {
  RecordsFolder data;
  EXPECT_EQ(SystemMark(data.folder), "");
  // The caption is trimmed in the notice while only the verse key is stored, under the kBmark
  // setting.
  const Notice notice = SetSystemMark(data.folder, "2_255", "  Surah al-Baqarah 255:2  ");
  EXPECT_EQ(notice, (Notice{"Surah al-Baqarah 255:2 has been marked by system.", "Software Mark",
                            NoticeIcon::Information}));
  EXPECT_EQ(StoredSetting(data.folder, Setting::kBmark), "2_255");
  EXPECT_EQ(SystemMark(data.folder), "2_255");
}

TEST(Groups, RenameDeleteAndTakeAVerseOut) {
  RecordsFolder data;
  data.dir.writeIni("/data/group.ini",
                    {{"group1", {{"name", "Patience"}, {"verse", "2_153,3_200"}}},
                     {"group2", {{"name", "Mercy"}, {"verse", "1_1"}}}});
  GroupResult renamed = RenameGroup(data.folder, "group1", " Sabr");
  EXPECT_TRUE(renamed.done);
  // The new name keeps its leading blank as typed, hence the double space after "called".
  EXPECT_EQ(renamed.notice.text, "The group Patience is now called  Sabr.");
  EXPECT_EQ(ListGroups(data.folder)[0].name, " Sabr");
  EXPECT_FALSE(RenameGroup(data.folder, "group1", "a\nb").done);
  EXPECT_FALSE(RenameGroup(data.folder, "group1", "").done);
  EXPECT_EQ(ListGroups(data.folder)[0].name, " Sabr");

  EXPECT_TRUE(RemoveVerseFromGroup(data.folder, "group1", "2_153").done);
  EXPECT_EQ(GroupVerses(data.folder, "group1"), std::vector<std::string>{"3_200"});
  EXPECT_TRUE(RemoveVerseFromGroup(data.folder, "group1", "3_200").done);
  // Taking out the last verse leaves the value "0" in the file rather than an empty value.
  EXPECT_EQ(ReadIniValue(data.folder, "/data/group.ini", "group1", "verse"), "0");

  // After group1 is deleted only group2 is listed, and the next group takes group3 instead of
  // reusing group1.
  const GroupResult deleted = DeleteGroup(data.folder, "group1");
  EXPECT_EQ(deleted.notice.text, "The group  Sabr was deleted.");
  ASSERT_EQ(ListGroups(data.folder).size(), 1u);
  EXPECT_EQ(ListGroups(data.folder)[0].section, "group2");
  // A new group never takes the name of one still in use.
  EXPECT_EQ(CreateGroup(data.folder, "New").section, "group3");
}

}  // namespace
}  // namespace qalamora
