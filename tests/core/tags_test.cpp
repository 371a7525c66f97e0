/*
 * Tests the tags kept in bookmark.ini, one section per item key holding numbered entries of the
 * form caption@date. The tests cover how a new key is chosen, which captions are refused, how
 * deleting trims the file and the folder tree, case-insensitive search, which typed characters are
 * allowed, the HTML block shown on a verse page and the parsing of its tag links. Each test builds
 * a fresh TagFolder, so no file state carries over between tests.
 */
#include "records/tags.h"

#include <gtest/gtest.h>

#include "records/folder_tree.h"
#include "storage/program_folder.h"
#include "support/hadith_fixture.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::TempFolder;

// The data folder is made through the readme so bookmark.ini can be created in it; save asserts
// both success and the kTagSaved notice and returns the new key, letting tests compare keys
// directly.
struct TagFolder {
  TagFolder() { dir.write("/data/readme.txt", ""); }
  TempFolder dir;
  ProgramFolder folder{dir.root()};
  std::string bookmarks() const { return dir.read("/data/bookmark.ini"); }
  std::string save(std::string_view item, std::string_view caption) {
    const TagSaveResult result = SaveTag(folder, item, caption, "13/12/2026");
    EXPECT_TRUE(result.saved) << result.notice.text;
    EXPECT_EQ(result.notice, kTagSaved);
    return result.key;
  }
};

TEST(Tags, NewKeysFollowTheLastAndNeverOverwrite) {
  struct Case {
    const char* name;
    TempFolder::Keys held;
    const char* expectedKey;
  };
  // The new key is one past the highest numeric key: 1 and 3 give 4, 2 then 1 give 3, and a key
  // that is not a number is skipped, so 1 and x give 2.
  const Case cases[] = {
      {"empty section", {}, "1"},
      {"after a deleted middle key", {{"1", "a@d"}, {"3", "c@d"}}, "4"},
      {"last key below a key in use", {{"2", "b@d"}, {"1", "a@d"}}, "3"},
      {"last key not a number", {{"1", "a@d"}, {"x", "b@d"}}, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TagFolder data;
    data.dir.writeIni("/data/bookmark.ini", {{"2_255", c.held}});
    EXPECT_EQ(data.save("2_255", "New"), c.expectedKey);
    const std::vector<TagRow> rows = TagsOf(data.folder, "2_255");
    ASSERT_EQ(rows.size(), c.held.size() + 1);
    // Rejoining caption and second with "@" must give back each stored value, so rows keep file
    // order and split at the "@".
    for (size_t i = 0; i < c.held.size(); ++i)
      EXPECT_EQ(rows[i].caption + "@" + rows[i].second, c.held[i].second);
    EXPECT_EQ(rows.back().rowKey, std::string("2_255#") + c.expectedKey);
    EXPECT_EQ(rows.back().caption, "New");
    EXPECT_EQ(rows.back().second, "13/12/2026");
  }
}

TEST(Tags, ThreeSavesThenADeleteThenASave) {
  TagFolder data;
  for (const char* caption : {"one", "two", "three"}) data.save("2_255", caption);
  ASSERT_TRUE(DeleteTag(data.folder, "2_255#2"));
  // Key 2 is freed by the delete but the next save takes 4, and the file is rewritten with CRLF
  // line ends.
  EXPECT_EQ(data.save("2_255", "four"), "4");
  EXPECT_EQ(data.bookmarks(),
            "[2_255]\r\n1=one@13/12/2026\r\n3=three@13/12/2026\r\n4=four@13/12/2026\r\n");
}

TEST(Tags, CaptionsTheFileCannotHoldAreRefusedOrKeptExactly) {
  struct Case {
    const char* name;
    std::string caption;
    bool saved;
  };
  // Line feeds, carriage returns and "@", the caption's separator, are refused, as is a caption of
  // 351 characters; blanks, quotes, brackets and "=" must read back exactly.
  const Case cases[] = {
      {"line feed", "a\nb", false},
      {"carriage return", "a\rb", false},
      {"separator", "a@b", false},
      {"too long", std::string(351, 'x'), false},
      {"leading blanks", "  lead", true},
      {"quoted", "\"quoted\"", true},
      {"quote at both ends of the value", "\"q", true},
      {"bracket first", "[not a section]", true},
      {"equals sign", "a=b", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TagFolder data;
    data.dir.writeIni("/data/bookmark.ini", {{"1_1", {{"1", "keep@d"}}}});
    const std::string before = data.bookmarks();
    // A date that is a lone quote must also round-trip, as the last check shows.
    const TagSaveResult result = SaveTag(data.folder, "1_1", c.caption, "\"");
    EXPECT_EQ(result.saved, c.saved);
    if (!c.saved) {
      // A refusal warns with the exclamation icon and leaves the file unchanged.
      EXPECT_EQ(result.notice.icon, NoticeIcon::Exclamation);
      EXPECT_EQ(data.bookmarks(), before);
      continue;
    }
    const std::vector<TagRow> rows = TagsOf(data.folder, "1_1");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].caption, "keep");
    EXPECT_EQ(rows[1].caption, c.caption);
    EXPECT_EQ(rows[1].second, "\"");
  }
}

TEST(Tags, DeletingTheOnlyTagRemovesTheItemFromTheTree) {
  TagFolder data;
  data.save("2_255", "only");
  data.save("2_7", "other");
  // Deleting the only tag removes the whole 2_255 section; q2 stays in the tree because 2_7 still
  // has a tag.
  ASSERT_TRUE(DeleteTag(data.folder, "2_255#1"));
  EXPECT_EQ(data.bookmarks(), "[2_7]\r\n1=other@13/12/2026\r\n");
  std::vector<std::string> keys;
  for (const TreeNodeData& node : FolderTree(data.folder)) keys.push_back(node.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"root1", "root2", "q2", "q2_7"}));
}

TEST(Tags, FolderTreeGroupsVersesBySurahAndHadithByBook) {
  TagFolder data;
  test::WriteHadithFixture(data.dir);
  data.dir.writeIni("/data/bookmark.ini", {{"2_255", {{"1", "a@d"}}},
                                           {"*1_3", {{"1", "h@d"}}},
                                           {"1_1", {{"1", "b@d"}}},
                                           {"2_1", {{"1", "c@d"}}}});
  std::vector<std::string> shown;
  for (const TreeNodeData& node : FolderTree(data.folder))
    shown.push_back(node.key + "|" + node.text + "|" + node.parent + (node.bold ? "|b" : "") +
                    (node.expanded ? "|e" : ""));
  // Both roots are expanded and have no parent; surah and book nodes are bold. Nodes follow
  // section order: a surah node is emitted at its first verse, so q2_1 comes after the q1 nodes
  // yet still hangs under q2. Hadith items are keyed "h" plus the item key under their book node.
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "root1|Al-Quran||e", "root2|Hadith||e", "q2|2-al-Baqarah|root1|b",
                       "q2_255|Ayat 255|q2", "h1|Book One|root2|b", "h*1_3|Hadith 12|h1",
                       "q1|1-al-Fatihah|root1|b", "q1_1|Ayat 1|q1", "q2_1|Ayat 1|q2"}));
}

TEST(Tags, SearchIgnoresLetterCaseAndLabelsTheItem) {
  TagFolder data;
  data.dir.writeIni("/data/bookmark.ini", {{"2_255", {{"1", "Mercy of God@d1"}, {"2", "other@d2"}}},
                                           {"1_1", {{"4", "MERCY@d3"}}}});
  // Captions match without regard to case; in search rows second holds the item's label instead of
  // the date.
  const std::vector<TagRow> rows = SearchTags(data.folder, "mercy");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].rowKey, "2_255#1");
  EXPECT_EQ(rows[0].caption, "Mercy of God");
  EXPECT_EQ(rows[0].second, "Ayat 255 Surah al-Baqarah");
  EXPECT_EQ(rows[1].rowKey, "1_1#4");
  EXPECT_EQ(rows[1].second, "Ayat 1 Surah al-Fatihah");
  EXPECT_TRUE(SearchTags(data.folder, "absent").empty());
  EXPECT_EQ(TagSearchEnd(2).text, "Search end with 2 results.");
}

TEST(Tags, TypingRule) {
  // The characters listed here are allowed, U'\x8' included; the next list is refused, including
  // "@", "=", "[", line feed and "_".
  for (char32_t c : {U'0', U'9', U'A', U'z', U' ', U'.', U'(', U')', U'-', U'&', U',', U'\x8',
                     U'\x621', U'\x623', U'\x64D'})
    EXPECT_TRUE(TagCharAllowed(c)) << static_cast<unsigned>(c);
  for (char32_t c : {U'@', U'=', U'[', U'\n', U'_', U'\x622', U'\x64E', U'\x620', U'\xE9'})
    EXPECT_FALSE(TagCharAllowed(c)) << static_cast<unsigned>(c);
}

TEST(Tags, TheVersePageBlockListsTheVersesTagsEachOpeningItsTag) {
  TagFolder data;
  EXPECT_EQ(VerseTagsBlock(data.folder, "2_255"), "");
  data.dir.writeIni("/data/bookmark.ini", {{"2_255",
                                            {{"1", "\xD1\xCD\xE3\xC9 & more@13/12/2026"},
                                             {"3", "@01/01/2027"},
                                             {"x y", "hand edited@"},
                                             {"4", "no date"}}},
                                           {"*1_5", {{"1", "a hadith@d"}}}});
  // Each numeric key links to ?tag plus verse and key joined by "."; the caption is HTML-escaped
  // with non-ASCII characters as numeric entities, an empty caption shows "(no caption)", and " -
  // date" follows only when a date is present. A key that is not a number is shown as plain text
  // with no link.
  EXPECT_EQ(VerseTagsBlock(data.folder, "2_255"),
            "<hr size=1><div dir=ltr><b>Tags</b><br>"
            "<a href=?tag2_255.1>&#1585;&#1581;&#1605;&#1577; &amp; more</a> - 13/12/2026<br>"
            "<a href=?tag2_255.3>(no caption)</a> - 01/01/2027<br>"
            "hand edited<br>"
            "<a href=?tag2_255.4>no date</a><br></div>");
  // The hadith section "*1_5" is not listed for verse key "1_5".
  EXPECT_EQ(VerseTagsBlock(data.folder, "1_5"), "");
}

TEST(Tags, OnlyATagCommandOfAVerseParses) {
  struct Case {
    const char* argument;
    const char* verseKey;  // nullptr: refused
    const char* tagKey;
  };
  // Only "tag", a verse key, "." and a non-empty key parse; 2_300 is refused because surah 2 has
  // 286 verses, and hadith keys are refused too.
  const Case cases[] = {
      {"tag2_255.1", "2_255", "1"}, {"tag2_255.12", "2_255", "12"}, {"tag2_300.1", nullptr, ""},
      {"tag2_255.", nullptr, ""},   {"tag2_255", nullptr, ""},      {"link2_255", nullptr, ""},
      {"2_255", nullptr, ""},       {"tag*1_5.1", nullptr, ""},
  };
  for (const Case& c : cases) {
    const std::optional<TagCommand> command = ParseTagCommand(c.argument);
    ASSERT_EQ(command.has_value(), c.verseKey != nullptr) << c.argument;
    if (!command) continue;
    EXPECT_EQ(command->verseKey, c.verseKey) << c.argument;
    EXPECT_EQ(command->tagKey, c.tagKey) << c.argument;
  }
}

}  // namespace
}  // namespace qalamora
