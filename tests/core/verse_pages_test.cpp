/*
 * Tests for the HTML pages built for verses, compared byte for byte where the whole page is fixed.
 * BuildVersePage joins the in-use texts for the session's verse, then its tags block, then its
 * links block. BuildSingleVersePage shows one chosen text with its own charset, font and optional
 * picture. The view functions write each page to its own temp file and show that file, recording
 * history and readings where they do. The popup pages highlight a word or search hit, and
 * CreateSurahMap draws a surah's verses as a table of cells.
 */
#include <gtest/gtest.h>

#include "quran/single_verse_page.h"
#include "quran/surah_map.h"
#include "quran/verse_links.h"
#include "quran/verse_popup_pages.h"
#include "records/tags.h"
#include "storage/folder_ini.h"
#include "storage/settings_table.h"
#include "support/quran_fixture.h"
#include "verse_view/show_verse.h"
#include "verse_view/verse_page.h"

namespace qalamora {
namespace {

using test::QuranFolder;
using test::RecordingView;

// Fixed text at the top of every generated page.
const std::string kComment =
    "<!--This is beginning of the temporary file belong to Tirvanel Riwana. This file save to be "
    "removed!-->";
// Head start for a windows-1256 page; the title is appended directly after it.
const std::string kMeta1256 =
    "<HTML><META content='text/html; charset=windows-1256' http-equiv=Content-Type><META "
    "HTTP-EQUIV='Pragma' "
    "CONTENT='no-cache'><META HTTP-EQUIV='Expires' CONTENT='-1'><head><title>";
const std::string kPreRule =
    "pre          { font-family: traditional arabic; font-size: 12pt; color: #0000FF }";
const std::string kLinkStyle =
    "<style>\r\n<!--\r\na            { text-decoration: none; color: #000000 }\r\na:hover      { "
    "text-decoration: overline underline; color: #FF0000 }\r\n-->\r\n</style>\r\n";
const std::string kClosing = " </body></head></html>";

// Turns off the picture and the wardan text, leaving only the Arabic text in use, so the main page
// holds one block.
std::vector<test::CatalogueText> ArabicOnly() {
  auto catalogue = test::DefaultCatalogue();
  catalogue[0].keys[3].second = "0";  // the picture
  catalogue[2].keys[3].second = "0";  // wardan
  return catalogue;
}

// Only the Arabic text is in use, so the charset is windows-1256 and the body is right to left
// with a single "Al-Quran" block.
TEST(VersePage, MainPageByteForByte) {
  QuranFolder data(ArabicOnly());
  QuranSession session;
  session.currentKey = "2_255";
  EXPECT_EQ(
      BuildVersePage(data.folder, session, "  Surah al-Baqarah 255:2  "),
      kComment + kMeta1256 + "  Surah al-Baqarah 255:2  </title><style>\r\n<!--\r\n" + kPreRule +
          "\r\n-->\r\n</style>\r\n</head><BODY dir='rtl' BGCOLOR='white'><br><span dir=rtl "
          "style='font-family:traditional arabic;font-size:6;color:black'><B>Al-Quran</b><BR><BR>" +
          test::kArabicVerse + "</p></span> " + kClosing);
}

// A link caption of "<center>" is escaped, and the block sits after the closing </p></span> of the
// texts.
TEST(VersePage, TheVersesLinksFollowTheTextsWhateverTheirMarkup) {
  QuranFolder data(ArabicOnly());
  ASSERT_TRUE(LinkVerses(data.folder, "1_1", "2_255", "<center>", "d").saved);
  QuranSession session;
  session.currentKey = "2_255";
  const std::string page = BuildVersePage(data.folder, session, "t");
  EXPECT_NE(page.find("</p></span> <hr size=1><div dir=ltr><b>Linked verses</b><br><a "
                      "href=?link1_1>Surah al-Fatihah 1:1</a> - &lt;center&gt;<br></div>" +
                      kClosing),
            std::string::npos)
      << page;
}

// The tag text "<pre>Throne" is escaped and links to ?tag2_255.1. The tags block comes before the
// links block, and another verse's tag does not appear.
TEST(VersePage, TheVersesTagsComeBeforeItsLinks) {
  QuranFolder data(ArabicOnly());
  ASSERT_TRUE(LinkVerses(data.folder, "1_1", "2_255", "", "d").saved);
  ASSERT_TRUE(SaveTag(data.folder, "2_255", "<pre>Throne", "13/12/2026").saved);
  // Another verse's tag is not this verse's.
  ASSERT_TRUE(SaveTag(data.folder, "1_1", "Opening", "13/12/2026").saved);
  QuranSession session;
  session.currentKey = "2_255";
  const std::string page = BuildVersePage(data.folder, session, "t");
  EXPECT_NE(page.find("</p></span> <hr size=1><div dir=ltr><b>Tags</b><br><a "
                      "href=?tag2_255.1>&lt;pre&gt;Throne</a> - 13/12/2026<br></div>"
                      "<hr size=1><div dir=ltr><b>Linked verses</b>"),
            std::string::npos)
      << page;
  EXPECT_EQ(page.find("Opening"), std::string::npos);
}

// The charset is worked out from the in-use texts on every build. The same session switches to
// windows-1256 as soon as the UTF-8 text is taken out of use.
TEST(VersePage, DeclaresCharsetOfTheTextsItHolds) {
  auto catalogue = ArabicOnly();
  catalogue.push_back(
      {"utf", {{"inuse", "1"}, {"lang", "en"}, {"charset", "utf-8"}, {"dir", "ltr"}}});
  QuranFolder data(catalogue);
  QuranSession session;  // first page of the run: nothing stored yet
  session.currentKey = "2_255";
  EXPECT_NE(BuildVersePage(data.folder, session, "t").find("charset=utf-8' http-equiv"),
            std::string::npos);

  // After the texts change, the very next page declares the new charset.
  WriteIniValue(data.folder, "/data/textopt.ini", "utf", "inuse", "0");
  EXPECT_NE(BuildVersePage(data.folder, session, "t").find("charset=windows-1256' http-equiv"),
            std::string::npos);
}

// Surah names hold ‘ and ’ in the program's code page: a UTF-8 page gets them
// as character references, a windows-1256 page as they stand.
TEST(VersePage, TitleShowsInEveryCharset) {
  // The quote bytes in the title become &#8216; and &#8217; on a UTF-8 page, both in the main page
  // and in the single verse page. With the UTF-8 text out of use, the same title bytes appear
  // unchanged.
  auto catalogue = ArabicOnly();
  catalogue.push_back(
      {"utf", {{"inuse", "1"}, {"lang", "en"}, {"charset", "utf-8"}, {"dir", "ltr"}}});
  QuranFolder data(catalogue);
  QuranSession session;
  session.currentKey = "2_255";
  const std::string title = "Surah Ali \x91Imran al-Nisa\x92";
  EXPECT_NE(BuildVersePage(data.folder, session, title)
                .find("<title>Surah Ali &#8216;Imran al-Nisa&#8217;</title>"),
            std::string::npos);
  EXPECT_NE(BuildSingleVersePage(data.folder, "4_1", "utf")
                .find("<title>Ayat 1 Surah al-Nisa&#8217;</title>"),
            std::string::npos);
  WriteIniValue(data.folder, "/data/textopt.ini", "utf", "inuse", "0");
  EXPECT_NE(BuildVersePage(data.folder, session, title).find("<title>" + title + "</title>"),
            std::string::npos);
}

// Traced on this entry: "<center>" and "<pre>" are dropped, "<p><p>" becomes "</p><p>",
// "<font><B>" becomes "</font></B>", and the brown-style font tag becomes a bare "<font>".
TEST(VersePage, CleansEntryMarkup) {
  QuranFolder data(ArabicOnly());
  WriteIniValue(data.folder, "/data/translation/qur_a.ini", "2", "2_255",
                "<center>x<pre>y<p><p>z<font><B>w<font style='font-family:traditional "
                "arabic;font-size:22;color:brown'>v");
  QuranSession session;
  session.currentKey = "2_255";
  const std::string page = BuildVersePage(data.folder, session, "t");
  EXPECT_NE(page.find("<BR><BR>xy</p><p>z</font></B>w<font>v</p></span> "), std::string::npos)
      << page;
}

// With no current key, each text shows its error fallback in place of a verse.
TEST(VersePage, EmptyKeyShowsTheFallbackOfEveryText) {
  QuranFolder data(ArabicOnly());
  QuranSession session;
  const std::string page = BuildVersePage(data.folder, session, "");
  EXPECT_NE(
      page.find(
          "<B>Al-Quran</b><BR><BR><p dir=ltr><font size=2>This software experienced an error"),
      std::string::npos);
}

// viewVerse writes wow1.htm, shows it and returns the history entry, and it sets the session's
// surah and verse numbers. The written file must equal a fresh build with a new session. After two
// views of the same verse, tracked.ini holds it once.
TEST(VersePage, ViewVerseWritesShowsAndRecords) {
  QuranFolder data;
  QuranSession session;
  session.currentKey = "2_255";
  RecordingView view;
  EXPECT_EQ(viewVerse(data.folder, session, "title", view), "2:255 - Al-Quran View");
  EXPECT_EQ(view.shownFile, data.dir.root() + "/temp/wow1.htm");
  QuranSession again;
  again.currentKey = "2_255";
  EXPECT_EQ(data.dir.read("/temp/wow1.htm"), BuildVersePage(data.folder, again, "title"));
  EXPECT_EQ(session.currentSurah, 2);
  EXPECT_EQ(session.currentVerse, 255);
  // The reading is recorded once, in the section of the surah just stored.
  viewVerse(data.folder, session, "title", view);
  EXPECT_EQ(data.dir.read("/data/tracked.ini"), "[2]\r\n1=2_255\r\n");
}

// With no stored verse the start falls back to 1_1. Once a verse is stored, the next start shows
// that verse and sets the session to it.
TEST(VersePage, ShowVerseAndStartUp) {
  QuranFolder data;
  QuranSession session;
  RecordingView view;
  const ShownVerse shown = CallVerseAuto(data.folder, session, view);  // "verse" never saved
  EXPECT_EQ(session.currentKey, "1_1");
  EXPECT_EQ(shown.frameCaption, "  Surah al-Fatihah 1:1  ");
  EXPECT_EQ(shown.historyEntry, "1:1 - Al-Quran View");
  EXPECT_NE(data.dir.read("/temp/wow1.htm").find("<title>  Surah al-Fatihah 1:1  </title>"),
            std::string::npos);

  WriteSetting(data.folder, Setting::kVerse, "2_255");
  EXPECT_EQ(CallVerseAuto(data.folder, session, view).historyEntry, "2:255 - Al-Quran View");
  EXPECT_EQ(session.currentKey, "2_255");
}

// For the Arabic text, the body style uses Traditional Arabic, black, at size 6, and the direction
// is right to left.
TEST(SingleVersePage, ArabicByteForByte) {
  QuranFolder data;
  EXPECT_EQ(
      BuildSingleVersePage(data.folder, "2_255", "qur_a"),
      kComment + kMeta1256 + "Ayat 255 Surah al-Baqarah</title><style>\r\n<!--\r\n" +
          "a            { text-decoration: none; color: #000000 }\r\na:hover      { "
          "text-decoration: overline "
          "underline; color: #FF0000 }\r\nbody      { font-family:Traditional Arabic; color: "
          "black;font-size:6 "
          "}\r\n" +
          kPreRule +
          "\r\n-->\r\n</style>\r\n</head><BODY dir=rtl BGCOLOR='white'><B>Al-Quran</b><br><BR>" +
          test::kArabicVerse + kClosing);
}

// The translation size and the background are missing: the page takes their defaults.
TEST(SingleVersePage, TranslationWithPictureAndOwnCharset) {
  // The Ajam font settings style the body of a non-Arabic text, and font-size falls back to 20.
  // The picture setting adds the verse image above the text. The heading uses regname, and the
  // UTF-8 entry bytes go out unchanged.
  auto catalogue = test::DefaultCatalogue();
  catalogue.push_back(
      {"utf", {{"lang", "en"}, {"regname", "Utf"}, {"charset", "utf-8"}, {"dir", "ltr"}}});
  QuranFolder data(catalogue,
                   {{Setting::kAjamFontType, "Arial"}, {Setting::kAjamFontColor, "blue"}},
                   {{Setting::kSingleWPng, "1"}});
  data.dir.writeIni("/data/translation/utf.ini", {{"2", {{"2_255", "\xC3\xA9t\xC3\xA9"}}}});
  const std::string page = BuildSingleVersePage(data.folder, "2_255", "utf");
  EXPECT_EQ(
      page,
      kComment +
          "<HTML><META content='text/html; charset=utf-8' http-equiv=Content-Type><META "
          "HTTP-EQUIV='Pragma' CONTENT='no-cache'><META HTTP-EQUIV='Expires' "
          "CONTENT='-1'><head><title>Ayat 255 Surah al-Baqarah</title><style>\r\n<!--\r\n" +
          "a            { text-decoration: none; color: #000000 }\r\na:hover      { "
          "text-decoration: "
          "overline underline; color: #FF0000 }\r\nbody      { font-family:Arial; color: "
          "blue;font-size:20 }\r\n" +
          kPreRule +
          "\r\n-->\r\n</style>\r\n</head><BODY dir=ltr BGCOLOR='white'><P align=center><img src='" +
          data.dir.root() + "/pngs/2_255.png'><hr size=1></p><B>Utf</b><br><BR>\xC3\xA9t\xC3\xA9" +
          kClosing);
}

// The brown-style font tag is reduced to "<font>". viewVersEZ writes its page to wow2.htm, not
// wow1.htm.
TEST(SingleVersePage, RemovesBrownStyleAndShowsWow2) {
  QuranFolder data;
  WriteIniValue(data.folder, "/data/translation/wardan.ini", "2", "2_3",
                "<font style='font-family:traditional arabic;font-size:22;color:brown'>x");
  RecordingView view;
  viewVersEZ(data.folder, "2_3", "wardan", view);
  EXPECT_EQ(view.shownFile, data.dir.root() + "/temp/wow2.htm");
  const std::string page = data.dir.read("/temp/wow2.htm");
  EXPECT_NE(page.find("<B>Wardan</b><br><BR><font>x </body>"), std::string::npos) << page;
}

// A fromcd text is read from the stored CD path, under data/<key>/<verse>.s. Its <quran> tags
// become a green font.
TEST(SingleVersePage, CdTextIsReadFromTheCdCopy) {
  auto catalogue = test::DefaultCatalogue();
  catalogue.push_back(
      {"cdtext", {{"lang", "en"}, {"regname", "Tafsir"}, {"fromcd", "1"}, {"dir", "ltr"}}});
  QuranFolder data(catalogue);
  WriteSetting(data.folder, Setting::kCdPath, data.dir.root() + "/cd");
  data.dir.write("/cd/data/cdtext/2_255.s", "<quran>q</quran> note");
  EXPECT_NE(BuildSingleVersePage(data.folder, "2_255", "cdtext")
                .find("<B>Tafsir</b><br><BR><font color=green>q</font> note </body>"),
            std::string::npos);
}

// The picture text shows the image markup for the verse, with no read error.
TEST(SingleVersePage, PictureTextShowsThePicture) {
  QuranFolder data;
  const std::string page = BuildSingleVersePage(data.folder, "2_255", "qur_real");
  EXPECT_NE(page.find("<B>Picture</b><br><BR><p align='center'><img border='0' src='" +
                      data.dir.root() + "/pngs/2_255.png'></p> </body>"),
            std::string::npos)
      << page;
  EXPECT_EQ(page.find("error while reading"), std::string::npos);
}

// The word is wrapped in a highlight span where it occurs, and the bytes around it stay plain. The
// reference is "verse:surah", and the caption lists the verse number and the surah name.
// viewVerseX takes the word from the session and writes muj3.htm. With no word, the verse appears
// unchanged.
TEST(VersePopupPages, WordVersePageByteForByte) {
  QuranFolder data;
  const std::string word = "\xE1\xE1";
  EXPECT_EQ(
      BuildWordVersePage(data.folder, "255:2", word),
      kComment + kMeta1256 + "</title>" + kLinkStyle +
          "</head><BODY dir='rtl' BGCOLOR='white'><font size=4>\xC7<span style='background-color: "
          "#FFCCFF'><font color='blue'><u>\xE1\xE1</u></font></span>\xE5</font>" +
          kClosing);
  EXPECT_EQ(WordVerseCaption("255:2"), "255 : al-Baqarah");
  RecordingView view;
  QuranSession session;
  session.currentWord = word;
  viewVerseX(data.folder, session, "255:2", view);
  EXPECT_EQ(view.shownFile, data.dir.root() + "/temp/muj3.htm");
  EXPECT_EQ(data.dir.read("/temp/muj3.htm"), BuildWordVersePage(data.folder, "255:2", word));
  // No word: the verse as it is.
  EXPECT_NE(BuildWordVersePage(data.folder, "255:2", "")
                .find("<font size=4>" + test::kArabicVerse + "</font>"),
            std::string::npos);
}

// Only the lower-case "god" is wrapped; the leading "God!" stays plain. The page is left to right
// and is written to muj4.htm.
TEST(VersePopupPages, SearchHitPageByteForByte) {
  QuranFolder data;
  RecordingView view;
  viewVerseY(data.folder, "2_255", "wardan", "god", view);
  EXPECT_EQ(view.shownFile, data.dir.root() + "/temp/muj4.htm");
  EXPECT_EQ(data.dir.read("/temp/muj4.htm"),
            kComment + kMeta1256 + "</title>" + kLinkStyle +
                "</head><BODY BGCOLOR='white' dir='ltr'><font size=4>God! There is no <span "
                "style='background-color: #FFCCFF'><font color='blue'><u>god</u></font></span> but "
                "He</font>" +
                kClosing);
}

// Builds one expected map cell. The current verse is green and the others are grey, and each cell
// links to ?surah_verse.
std::string Cell(int surah, int verse, bool current) {
  const std::string v = std::to_string(verse);
  return "<td style='font-family: Tahoma; font-size: 8pt' valign='top'  bgcolor='" +
         std::string(current ? "#E2FCE3" : "#D7D7D7") +
         "' height='80' width='55'><a title='Click to view this verse' href=?" +
         std::to_string(surah) + "_" + v + ">" + v + "</a></td>";
}

// Five cells to a row. Verse 3 is current because the key is "1_3", and the last row is not closed
// with </tr> before </table>.
TEST(SurahMap, SevenVersesByteForByte) {
  std::string expected =
      "<html><head><style>body {font-family:tahoma} a {color:black;text-decoration:none} a:hover "
      "{color:blue;text-decoration:underline}</style></head><body><b><font size='2'>Map "
      "Visualizing for Surah "
      "al-Fatihah</font></b><font size='2'><br>This surah is Makiyyah and contains 7 "
      "verses.</font><hr "
      "size=1><BR><table border='1' width='100%' height='64' style='border-collapse: collapse' "
      "cellspacing='3' "
      "cellpadding='2'><tr>";
  for (int v = 1; v <= 5; ++v) expected += Cell(1, v, v == 3);
  expected += "</tr><tr>" + Cell(1, 6, false) + Cell(1, 7, false) + "</table></body></html>";
  EXPECT_EQ(CreateSurahMap(1, "1_3"), expected);
}

// 286 verses at five to a row give 58 rows. Each row but the last is closed, so there are 57
// closings, and exactly one cell is current. Surah numbers 0 and 115 give an empty page.
TEST(SurahMap, RowsOfALongSurah) {
  const std::string page = CreateSurahMap(2, "2_255");
  auto count = [&page](const std::string& what) {
    size_t n = 0;
    for (size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("<tr>"), 58u);  // 286 verses, five to a row
  EXPECT_EQ(count("</tr>"), 57u);
  EXPECT_EQ(count("#E2FCE3"), 1u);
  EXPECT_NE(page.find("This surah is Madaniyyah and contains 286 verses."), std::string::npos);
  EXPECT_NE(page.find(Cell(2, 255, true)), std::string::npos);
  EXPECT_EQ(CreateSurahMap(0, "root2"), "");
  EXPECT_EQ(CreateSurahMap(115, "1_1"), "");
}

}  // namespace
}  // namespace qalamora
