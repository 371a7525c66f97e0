/*
 * Checks the page built for one searched verse of a text and how it marks what the query matched.
 * The whole HTML is compared exactly: a fixed head, the caption as title, a style block, then the
 * direction taken from textopt.ini. Row keys have the form "section#a_b", and matched text is
 * wrapped in the highlight markup. The tests cover matches in any letter case, bare queries
 * against a vowelled verse, letter variants that match only when the fourth argument is true, and
 * a UTF-8 text whose page declares its own charset.
 */
#include "search/detailed_verse_page.h"

#include <gtest/gtest.h>

#include "quran/surah_table.h"
#include "support/search_fixture.h"
#include "text/windows1256.h"

namespace qalamora {
namespace {

// The opening of every detailed page, up to the title. The caption fills the title, so an expected
// page is kHead + caption + kStyle + direction + body.
const std::string kHead =
    "<!--This is beginning of the temporary file belong to Tirvanel Riwana. This file save to be "
    "removed!--><HTML><META content='text/html; charset=windows-1256' "
    "http-equiv=Content-Type><META HTTP-EQUIV='Pragma' CONTENT='no-cache'><META "
    "HTTP-EQUIV='Expires' CONTENT='-1'><head><title>";
// Ends with the BODY dir attribute still open, so a test appends the text's direction from
// textopt.ini, for example "ltr'>".
const std::string kStyle =
    "</title><style>\r\n<!--\r\na            { "
    "text-decoration: none; color: #000000 }\r\na:hover      { text-decoration: overline "
    "underline; color: #FF0000 }\r\n-->\r\n</style>\r\n</head><BODY BGCOLOR='white' dir='";

// The exact wrapper put around a match. It wraps the verse's own spelling, not the query's: the
// query "praise" gives Mark("PRAISE").
std::string Mark(const std::string& found) {
  return "<span style='background-color: #FFCCFF'><font color='blue'><u>" + found +
         "</u></font></span>";
}

TEST(DetailedVersePage, NamesTheVerseAndHighlightsWhatMatched) {
  test::SearchFolder f;
  // textopt.ini gives each text section a direction and a list name. The list name ends the
  // caption ("- English") and dir fills the body attribute.
  f.dir.writeIni("/data/textopt.ini", {{"wardan", {{"dir", "ltr"}, {"listname", "English"}}},
                                       {"qur_a", {{"dir", "rtl"}, {"listname", "Arabic"}}}});
  // In these row keys the first number is the ayat and the second the surah. "2_1" gives the
  // caption "Ayat 2 , Surah " + SurahName(1).
  const SearchHitPage english = BuildDetailedVersePage(f.folder, "wardan#2_1", "God");
  const std::string caption = "Ayat 2 , Surah " + SurahName(1) + " - English";
  EXPECT_EQ(english.html, kHead + caption + kStyle + "ltr'><font size=4>PRAISE be to " +
                              Mark("God") + "</font> </body></head></html>");
  // The reference keeps the key's order and joins the numbers with a colon, so "2_1" becomes
  // "2:1".
  EXPECT_EQ(english.verseReference, "2:1");
  EXPECT_EQ(english.caption, caption);
  // What the search found is what is highlighted: any letter case, and a bare
  // query across the marks of a vowelled verse, the marks on its last letter included.
  const struct {
    // highlighted is the whole expected content between "<font size=4>" and "</font>", so unmarked
    // text around a match is checked too.
    std::string rowKey, utf8Query, highlighted;
  } rows[] = {
      {"wardan#2_1", "praise", Mark("PRAISE") + " be to God"},
      {"wardan#1_112", "GOD", "Say: He is " + Mark("God") + ", the One"},
      {"qur_a#1_1", Windows1256ToUtf8(test::kAllah),
       test::kBismillahVowelled.substr(0, 7) + Mark(test::kBismillahVowelled.substr(7))},
      {"qur_a#1_1", "\u0628\u0650\u0633\u0652\u0645",
       Mark(test::kBismillahVowelled.substr(0, 6)) + test::kBismillahVowelled.substr(6)},
      {"qur_a#1_1", "\u0644\u0650", test::kBismillahVowelled},
  };
  for (const auto& row : rows) {
    // Only the fragment is searched for, so each row is checked apart from the head and caption.
    // On failure the query and the full page are printed.
    const std::string html = BuildDetailedVersePage(f.folder, row.rowKey, row.utf8Query).html;
    EXPECT_NE(html.find("<font size=4>" + row.highlighted + "</font>"), std::string::npos)
        << row.utf8Query << "\n"
        << html;
  }
}

TEST(DetailedVersePage, LetterVariantsHighlightAsTheyMatched) {
  test::SearchFolder f;
  const std::string ha = "\u0631\u062D\u0645\u0647";  // ends in ha; the verse in ta marbuta
  // Without the variant flag this query does not match, so the highlight colour appears nowhere in
  // the page.
  EXPECT_EQ(BuildDetailedVersePage(f.folder, "qur_a#7_1", ha).html.find("FFCCFF"),
            std::string::npos);
  // With the fourth argument true, the variant letter counts as a match and the verse's own
  // spelling is marked.
  EXPECT_NE(BuildDetailedVersePage(f.folder, "qur_a#7_1", ha, true)
                .html.find("<font size=4>" + Mark(test::kRahmaTaMarbuta) + "</font>"),
            std::string::npos);
}

TEST(DetailedVersePage, AUtf8TextInItsOwnCharset) {
  test::SearchFolder f;
  // A charset entry in textopt.ini marks the text as UTF-8. Its verses are read from
  // /data/translation/<section>.ini, in sections named by the key's second number.
  f.dir.writeIni("/data/textopt.ini",
                 {{"ru8", {{"dir", "ltr"}, {"listname", "Ru"}, {"charset", "utf-8"}}}});
  f.dir.writeIni("/data/translation/ru8.ini",
                 {{"1", {{"1_1", "\u0412\u043E \u0438\u043C\u044F"}}}});
  const std::string html = BuildDetailedVersePage(f.folder, "ru8#1_1", "\u0418\u041C\u042F").html;
  // The page declares the text's own charset in place of windows-1256.
  EXPECT_NE(html.find("charset=utf-8"), std::string::npos);
  // The query and the verse differ in letters, yet the match is found and the verse's own
  // characters are wrapped.
  EXPECT_NE(html.find("\u0412\u043E " + Mark("\u0438\u043C\u044F")), std::string::npos) << html;
}

}  // namespace
}  // namespace qalamora
