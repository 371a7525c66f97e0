/*
 * Tests reader corrections of hadith text. They are kept in corrections.ini, under the program's
 * or the reader's data folder, and shown in place of the book's text without changing the book
 * file. SplitHadithText cuts a stored text with #SANAD#, #MATAN# and #NOTAS# markers into three
 * plain parts. SaveCorrection refuses empty or unchanged texts and texts for entries that are not
 * hadiths. Otherwise it stores the parts with a date, which the hadith and search pages show
 * escaped with an edited line. PartsToEdit gives either the correction or the book's parts, and
 * UndoCorrection returns the page to the book's text.
 */
#include "hadith/hadith_corrections.h"

#include <gtest/gtest.h>

#include "hadith/hadith_page.h"
#include "hadith/hadith_session.h"
#include "hadith/hadith_text_parts.h"
#include "storage/program_folder.h"
#include "support/hadith_fixture.h"
#include "support/temp_folder.h"

namespace qalamora {
namespace {

using test::HadithFolder;

// Relative to the program folder. The installed case stores it under the reader's folder.
const std::string kFile = "/data/corrections.ini";

// A session inside bab entry 2 of kitab entry 1, where the fixture's entry 1_3 belongs.
HadithSession InFirstBab() {
  HadithSession session;
  session.currentKitabEntry = "1";
  session.currentBabEntry = "2";
  return session;
}

// The hadith text of a page: between the header's rule and the closing tags.
std::string PageText(const ProgramFolder& folder, std::string_view key) {
  const std::string html = BuildHadithPage(folder, InFirstBab(), key).html;
  // The +14 steps past "<hr size=1><p>", which is 11 plus 3 characters, so the text starts right
  // after that marker.
  const size_t from = html.find("<hr size=1><p>") + 14;
  return html.substr(from, html.rfind("</p></body>") - from);
}

TEST(HadithTextParts, SplitIntoPlainParts) {
  struct Case {
    const char* name;
    std::string tost;
    HadithParts parts;
  };
  // Text before the first marker goes to the chain. A repeated marker joins its pieces with a
  // newline. Tags are dropped but "<br>" becomes a newline, entities are decoded and each part is
  // trimmed. A reference to a character outside the code page stays as written.
  const Case cases[] = {
      {"all three", "#SANAD#chain#MATAN#body#NOTAS#note", {"chain", "body", "note"}},
      {"no marker is all body", "plain", {"", "plain", ""}},
      {"body only", "#MATAN#body only", {"", "body only", ""}},
      {"text before a marker goes with the chain", "lead#MATAN#b", {"lead", "b", ""}},
      {"a part marked twice", "#MATAN#one#MATAN#two", {"", "one\ntwo", ""}},
      {"markup dropped, breaks kept, blanks trimmed",
       "#SANAD# a<br>b &amp; <span dir=ltr>c</span> #MATAN#<p>x</p>",
       {"a\nb & c", "x", ""}},
      {"a reference the code page holds, and one it lacks",
       "&#1576;&#x4e2d;&lt;",
       {"", "\xC8&#x4e2d;<", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SplitHadithText(c.tost), c.parts);
  }
}

TEST(HadithCorrections, PageShowsTheEscapedCorrectionUntilItIsUndone) {
  HadithFolder data;
  const std::string book = data.dir.read("/data/hadith/1/tosh1.ini");
  const std::string before = BuildHadithPage(data.folder, InFirstBab(), "1_3").html;
  // Parts are trimmed when saved. On the page the body's markup and "&" are escaped and its
  // newline becomes "<br>". An empty notes part adds no note block, only the edited line with the
  // given date.
  const CorrectionResult saved = SaveCorrection(
      data.folder, "1_3", {" chain fixed ", "<b>body</b> & more\nline two", ""}, "13/12/2026");
  ASSERT_TRUE(saved.saved) << saved.notice.text;
  EXPECT_EQ(PageText(data.folder, "1_3"),
            "12 - <font color='teal'>chain fixed</font><br><BR><font color='green'>&lt;b&gt;body"
            "&lt;/b&gt; &amp; more<br>line two</font><br><span dir=ltr "
            "style='font-size:10pt;color:gray'>Edited by the reader (13/12/2026)</span>");
  // The search viewer's page shows it too.
  EXPECT_NE(BuildHadithSearchedPage(data.folder, "1_3").html.find("chain fixed"),
            std::string::npos);
  // The book file stays byte for byte as it was.
  EXPECT_EQ(data.dir.read("/data/hadith/1/tosh1.ini"), book);
  EXPECT_EQ(PartsToEdit(data.folder, "1_3"),
            (HadithParts{"chain fixed", "<b>body</b> & more\nline two", ""}));

  ASSERT_TRUE(UndoCorrection(data.folder, "1_3"));
  // Undoing leaves a page identical to the one built before the save.
  EXPECT_EQ(BuildHadithPage(data.folder, InFirstBab(), "1_3").html, before);
  EXPECT_FALSE(CorrectionOf(data.folder, "1_3"));
  EXPECT_EQ(PartsToEdit(data.folder, "1_3"), (HadithParts{"chain", "body", "note"}));
}

TEST(HadithCorrections, APartLeftAsItWasKeepsTheBooksMarkup) {
  HadithFolder data;
  data.dir.writeIni("/data/hadith/1/tosh1.ini",
                    {{"3",
                      {{"hadith", "1"},
                       {"hadno", "12"},
                       {"bab", "2"},
                       {"tost", "#SANAD#chain#MATAN#body#NOTAS#<span dir=ltr>(note)</span>"}}}});
  // The note part equals the book's note once markup is stripped, so it counts as unchanged and
  // the page keeps the book's span. The changed body is escaped.
  ASSERT_TRUE(
      SaveCorrection(data.folder, "1_3", {"chain", "<span>new</span>", "(note)"}, "d").saved);
  EXPECT_EQ(
      PageText(data.folder, "1_3"),
      "12 - <font color='teal'>chain</font><br><BR><font color='green'>&lt;span&gt;new&lt;/"
      "span&gt;</font><br><BR><font color='olive'><span dir=ltr>(note)</span></font><br><span "
      "dir=ltr style='font-size:10pt;color:gray'>Edited by the reader (d)</span>");
}

TEST(HadithCorrections, RefusedTextsWriteNothing) {
  struct Case {
    const char* name;
    std::string key;
    HadithParts parts;
    std::string message;
  };
  // The cases are refused in this order of kinds: all parts blank; parts equal to the book's own
  // once trimmed ("chain " against "chain"); an entry that is a bab heading; an entry the book
  // lacks.
  const Case cases[] = {
      {"empty", "1_3", {" ", "\n\n", ""}, "The hadith text is empty."},
      {"the book's own text", "1_3", {"chain ", "body", "note"}, "the book's own text"},
      {"a bab heading", "1_2", {"", "x", ""}, "There is no hadith 1_2"},
      {"an entry the book lacks", "1_99", {"", "x", ""}, "There is no hadith 1_99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh folder, so the missing-file check proves that case alone wrote
    // nothing.
    HadithFolder data;
    const CorrectionResult result = SaveCorrection(data.folder, c.key, c.parts, "d");
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.notice.text.find(c.message), std::string::npos) << result.notice.text;
    EXPECT_EQ(result.notice.title, "Edit Current Content");
    EXPECT_FALSE(data.dir.exists(kFile));
  }
}

TEST(HadithCorrections, ASecondCorrectionReplacesOnlyItsOwnHadith) {
  HadithFolder data;
  ASSERT_TRUE(SaveCorrection(data.folder, "1_3", {"", "first", ""}, "d1").saved);
  // In the file a backslash is doubled, quotes stay and the trailing space is trimmed.
  ASSERT_TRUE(SaveCorrection(data.folder, "1_4", {"", "back\\slash \"quoted\" ", ""}, "d2").saved);
  ASSERT_TRUE(SaveCorrection(data.folder, "1_3", {"c", "second", "n"}, "d3").saved);
  // Sections are named "*" plus the key. Saving 1_3 again puts its section after 1_4's, and 1_4 is
  // kept.
  EXPECT_EQ(data.dir.read(kFile),
            "[*1_4]\r\nsanad=\r\nmatan=back\\\\slash \"quoted\"\r\nnotes=\r\ndate=d2\r\n"
            "[*1_3]\r\nsanad=c\r\nmatan=second\r\nnotes=n\r\ndate=d3\r\n");
  // Reading back undoes the doubled backslash.
  EXPECT_EQ(AllCorrections(data.folder),
            (std::vector<HadithCorrection>{{"*1_4", {"", "back\\slash \"quoted\"", ""}, "d2"},
                                           {"*1_3", {"c", "second", "n"}, "d3"}}));
}

TEST(HadithCorrections, AnInstalledProgramKeepsThemInTheReadersFolder) {
  HadithFolder data;
  test::TempFolder home;
  // With reader folders given, corrections go under the first one, in share/qalamora/data, and
  // never into the program folder.
  const ReaderFolders reader{home.root() + "/share/qalamora", {home.root() + "/run/qalamora"}};
  const ProgramFolder installed(data.dir.root(), reader);
  ASSERT_TRUE(SaveCorrection(installed, "1_3", {"", "mine", ""}, "d").saved);
  EXPECT_FALSE(data.dir.exists(kFile));
  EXPECT_TRUE(home.exists("/share/qalamora/data/corrections.ini"));
  // The page built for the installed folder reads the correction from the reader's folder.
  EXPECT_NE(BuildHadithPage(installed, InFirstBab(), "1_3").html.find("mine"), std::string::npos);
}

}  // namespace
}  // namespace qalamora
