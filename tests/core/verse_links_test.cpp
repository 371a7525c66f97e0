/*
 * Tests for links between pairs of verses, stored as numbered sections in links.ini, and for where
 * they appear. LinkVerses validates both keys, the pair and the caption, and on success appends a
 * section; every refusal leaves the file as it was. LinksOf, VerseLinksBlock, FolderTree and
 * LinkRows read the same sections back as a verse's links, as the verse page block, as folder tree
 * nodes and as tag rows. The flagged verse is kept in the settings file, not in links.ini.
 */
#include "quran/verse_links.h"

#include <gtest/gtest.h>

#include "records/folder_tree.h"
#include "records/tags.h"
#include "storage/program_folder.h"
#include "support/settings_file.h"
#include "support/temp_folder.h"
#include "text/html_text.h"

namespace qalamora {
namespace {

using test::TempFolder;

// "rahmah" in the program's code page.
const std::string kArabic = "\xD1\xCD\xE3\xC9";

// Creating readme.txt makes the data folder exist before any link is written. file() returns an
// empty string while links.ini is absent, so "before" comparisons work either way.
struct LinksFolder {
  LinksFolder() { dir.write("/data/readme.txt", ""); }
  std::string file() const {
    return dir.exists("/data/links.ini") ? dir.read("/data/links.ini") : "";
  }
  TempFolder dir;
  // Declared after dir, so dir is already built when its root path is read here.
  ProgramFolder folder{dir.root()};
};

// With sections 1, 2 and 7 present, the new link becomes section 8, one above the highest, not the
// gap at 3. A caption with a leading space is written in quotes. LinksOf finds a link from either
// end, in section order, and other() gives the far end.
TEST(VerseLinks, ANewLinkTakesTheNextFreeSectionAndKeepsEveryOther) {
  LinksFolder data;
  data.dir.writeIni("/data/links.ini", {{"1", {{"from", "1_1"}, {"to", "1_2"}}},
                                        {"2", {{"from", "1_3"}, {"to", "1_4"}}},
                                        {"7", {{"from", "1_5"}, {"to", "1_6"}}}});
  const std::string before = data.file();
  const LinkResult result = LinkVerses(data.folder, "2_255", "1_1", " the throne", "13/12/2026");
  EXPECT_TRUE(result.saved);
  EXPECT_EQ(result.notice.text, "Surah al-Baqarah 255:2 and Surah al-Fatihah 1:1 are now linked.");
  EXPECT_EQ(data.file(), before +
                             "[8]\r\nfrom=2_255\r\nto=1_1\r\ncaption=\" the throne\"\r\n"
                             "date=13/12/2026\r\n");
  ASSERT_EQ(LinksOf(data.folder, "1_1").size(), 2u);
  EXPECT_EQ(LinksOf(data.folder, "1_1")[1],
            (VerseLink{"8", "2_255", "1_1", " the throne", "13/12/2026"}));
  EXPECT_EQ(LinksOf(data.folder, "1_1")[1].other("1_1"), "2_255");
}

// The rows cover a verse past the surah's end, a key that is not a verse, a verse linked to
// itself, a line break in the caption, and a caption of 201 characters against the limit of 200.
// The last row is the existing pair given in reverse, which counts as already linked.
TEST(VerseLinks, RefusedLinksWriteNothing) {
  struct Case {
    const char* name;
    std::string from, to, caption, message;
  };
  const Case cases[] = {
      {"no such verse", "1_1", "1_8", "", "There is no verse 1_8 in Al-Quran."},
      {"not a verse key", "root1", "1_1", "", "There is no verse root1 in Al-Quran."},
      {"the same verse", "2_255", "2_255", "", "A verse cannot be linked with itself."},
      {"a line break", "1_1", "2_255", "a\nb", "The link caption cannot hold a line break."},
      {"too long", "1_1", "2_255", std::string(201, 'x'),
       "The link caption should not be more than 200 characters."},
      {"the pair the other way round", "1_2", "1_1", "",
       "Surah al-Fatihah 2:1 and Surah al-Fatihah 1:1 are already linked."},
  };
  // Each row starts from the same single-link file and must leave it byte for byte.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinksFolder data;
    data.dir.writeIni("/data/links.ini", {{"1", {{"from", "1_1"}, {"to", "1_2"}}}});
    const std::string before = data.file();
    const LinkResult result = LinkVerses(data.folder, c.from, c.to, c.caption, "d");
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.notice.text, c.message);
    EXPECT_EQ(result.notice.title, "Verse Link");
    EXPECT_EQ(data.file(), before);
  }
}

// No links means an empty block. Each row links to the other verse with ?link plus its key. A
// caption's Arabic bytes become numeric entities and markup characters are escaped. An empty
// caption drops the " - " separator.
TEST(VerseLinks, TheVersePageBlockOpensEachOtherVerseAndEscapesCaptions) {
  LinksFolder data;
  EXPECT_EQ(VerseLinksBlock(data.folder, "2_255"), "");
  ASSERT_TRUE(LinkVerses(data.folder, "2_255", "1_1", kArabic + " <b>&'x'", "d").saved);
  ASSERT_TRUE(LinkVerses(data.folder, "3_18", "2_255", "", "d").saved);
  EXPECT_EQ(VerseLinksBlock(data.folder, "2_255"),
            "<hr size=1><div dir=ltr><b>Linked verses</b><br>"
            "<a href=?link1_1>Surah al-Fatihah 1:1</a> - &#1585;&#1581;&#1605;&#1577; "
            "&lt;b&gt;&amp;&#39;x&#39;<br>"
            "<a href=?link3_18>Surah Ali &#8216;Imran 18:3</a><br></div>");
}

// The links root appears only once a link exists. Each surah is listed once as a bold node, with a
// verse node for each linked verse under it. Surahs and verses are ordered by first appearance, so
// 2_7 joins the existing l2 at the end. Row keys are "link#<section>#<other verse>".
TEST(VerseLinks, TheFolderTreeListsEachLinkedVerseOnceAndItsRowsNameTheOtherVerse) {
  LinksFolder data;
  std::vector<std::string> keys;
  for (const TreeNodeData& node : FolderTree(data.folder)) keys.push_back(node.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"root1", "root2"}));
  ASSERT_TRUE(LinkVerses(data.folder, "2_255", "1_1", "throne", "d").saved);
  ASSERT_TRUE(LinkVerses(data.folder, "2_7", "2_255", "", "d").saved);
  std::vector<std::string> shown;
  for (const TreeNodeData& node : FolderTree(data.folder))
    shown.push_back(node.key + "|" + node.text + "|" + node.parent + (node.bold ? "|b" : ""));
  EXPECT_EQ(shown, (std::vector<std::string>{"root1|Al-Quran|", "root2|Hadith|",
                                             "root3|Verse Links|", "l2|2-al-Baqarah|root3|b",
                                             "l2_255|Ayat 255|l2", "l1|1-al-Fatihah|root3|b",
                                             "l1_1|Ayat 1|l1", "l2_7|Ayat 7|l2"}));
  const std::vector<TagRow> rows = LinkRows(data.folder, "2_255");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].rowKey, "link#1#1_1");
  EXPECT_EQ(rows[0].caption, "throne");
  EXPECT_EQ(rows[0].second, "Ayat 1 Surah al-Fatihah");
  EXPECT_EQ(rows[1].rowKey, "link#2#2_7");
  // Deleting by section number removes only that link, leaving one row for 2_255.
  EXPECT_TRUE(DeleteLink(data.folder, "1"));
  EXPECT_EQ(LinkRows(data.folder, "2_255").size(), 1u);
}

// The verse flag is stored under its own key beside the saved verse and starts out empty. A verse
// past the surah's end or an empty key is refused without touching the file. An invalid stored
// value reads back as no flag.
TEST(VerseLinks, TheFlaggedVerseIsKeptInTheSettingsFileAndOnlyAVerse) {
  LinksFolder data;
  test::WriteSettingsFile(data.dir, {{Setting::kVerse, "2_255"}});
  EXPECT_EQ(FlaggedVerse(data.folder), "");
  EXPECT_FALSE(SetFlaggedVerse(data.folder, "2_300"));
  EXPECT_FALSE(SetFlaggedVerse(data.folder, ""));
  EXPECT_EQ(data.dir.read("/data/texture.ini"), "[execute]\r\nverse=2_255\r\n");
  ASSERT_TRUE(SetFlaggedVerse(data.folder, "1_7"));
  EXPECT_EQ(data.dir.read("/data/texture.ini"), "[execute]\r\nverse=2_255\r\nlinkflag=1_7\r\n");
  // A fresh folder object, as the next start makes, reads it back.
  EXPECT_EQ(FlaggedVerse(ProgramFolder(data.dir.root())), "1_7");
  // Nor is the links file, which the export and import carry, touched.
  EXPECT_FALSE(data.dir.exists("/data/links.ini"));
  // A value spoilt by hand is no flag.
  test::WriteSettingsFile(data.dir, {{Setting::kLinkFlag, "1_8"}});
  EXPECT_EQ(FlaggedVerse(data.folder), "");
}

// Backslash and the closing quote byte are written as numeric character references, alongside the
// usual markup escapes.
TEST(HtmlText, MarkupQuotesBackslashAndNonAsciiBecomeEntities) {
  EXPECT_EQ(HtmlText("a<b>\"c\"\\d"), "a&lt;b&gt;&quot;c&quot;&#92;d");
  EXPECT_EQ(HtmlText("\x92"), "&#8217;");
}

}  // namespace
}  // namespace qalamora
