/*
 * Checks how an entry becomes a reader page. BuildHadithPage takes kitab and bab from the
 * HadithSession, and BuildHadithSearchedPage takes them from the entry itself. A missing or broken
 * entry yields notices and the word Error in the page. CreateHadithPage writes the page to a temp
 * file, shows it in a view, records the reading and makes the key current. Titles, captions and
 * history strings come from the same entry data, and headings get no history.
 */
#include "hadith/hadith_page.h"

#include <gtest/gtest.h>

#include "hadith/hadith_session.h"
#include "support/hadith_fixture.h"
#include "support/quran_fixture.h"

namespace qalamora {
namespace {

using test::HadithFolder;
using test::RecordingView;

// Opening markup every page shares, with the Windows-1256 charset and no-cache metas, compared
// byte for byte.
const std::string kHead =
    "<HTML dir='rtl'><META content='text/html; charset=windows-1256' http-equiv=Content-Type>"
    "<META HTTP-EQUIV='Pragma' CONTENT='no-cache'><META HTTP-EQUIV='Expires' CONTENT='-1'><head>";
// Style block with the 17pt body font. BuildHadithPage puts it after the title, while the searched
// page puts it before.
const std::string kStyle17 =
    "<Style>body {font-family:traditional arabic;font-size:17pt;} td           { font-family: "
    "Traditional Arabic; color: #FF0000; font-size: 16pt; margin-top:10; margin-bottom: 15 "
    "}</style>";

// Session placed at kitab entry 1 and bab entry 2 of the fixture book.
HadithSession InFirstBab() {
  HadithSession session;
  session.currentKitabEntry = "1";
  session.currentBabEntry = "2";
  return session;
}

TEST(HadithPage, HadithPageByteForByte) {
  HadithFolder data;
  const HadithPage page = BuildHadithPage(data.folder, InFirstBab(), "1_3");
  EXPECT_TRUE(page.notices.empty());
  EXPECT_EQ(page.html,
            kHead + "<title>Book One Title, Hadith No. 12</title>" + kStyle17 +
                "</head><BODY dir=rtl BGCOLOR='white'><b><font color=maroon>ARAB</font></b> / "
                "<b><font color=navy>Kitab of Tests</font></b><BR><font color=purple>First "
                "Bab</font><hr size=1><p>12 - <font color='teal'>chain</font><br><BR><font "
                "color='green'>body</font><BR><BR><font color='olive'>note</p></body></html>");
}

TEST(HadithPage, BabHeadingHasAnEmptyBabTitle) {
  HadithFolder data;
  HadithSession session = InFirstBab();
  // With babHeadingShown, entry 6's own text becomes the body, the purple bab title is left empty
  // and the title shows number 0.
  session.babHeadingShown = true;
  const HadithPage page = BuildHadithPage(data.folder, session, "1_6");
  EXPECT_EQ(page.html,
            kHead + "<title>Book One Title, Hadith No. 0</title>" + kStyle17 +
                "</head><BODY dir=rtl BGCOLOR='white'><b><font color=maroon>ARAB</font></b> / "
                "<b><font color=navy>Kitab of Tests</font></b><BR><font color=purple></font><hr "
                "size=1><p>Second Bab</p></body></html>");
}

TEST(HadithPage, MarkersBecomeColourSpans) {
  HadithFolder data;
  // Each marker becomes a font change. #MATAN# and #NOTAS# first close a font even if none was
  // opened, #SANAD# only opens one, and only upper-case markers are replaced.
  const std::pair<const char*, const char*> cases[] = {
      {"plain", "plain"},
      {"#MATAN#b", "</font><br><BR><font color='green'>b"},  // the unmatched tag stays
      {"#SANAD#a#SANAD#b", "<font color='teal'>a<font color='teal'>b"},
      {"#NOTAS#n", "</font><BR><BR><font color='olive'>n"},
      {"#sanad#", "#sanad#"},  // case-sensitive
  };
  for (const auto& [text, coloured] : cases)
    EXPECT_EQ(ColourHadithMarkers(data.folder, text), coloured) << text;
}

TEST(HadithPage, SearchedPageTakesKitabAndBabFromTheEntry) {
  HadithFolder data;
  const HadithPage page = BuildHadithSearchedPage(data.folder, "1_7");
  EXPECT_TRUE(page.notices.empty());
  EXPECT_EQ(page.html,
            kHead + kStyle17 + "<title>Book One Title, Hadith No. 15</title>" +
                "</head><BODY dir=rtl BGCOLOR='white'><b><font color=maroon>ARAB</font></b> / "
                "<b><font color=navy>Kitab of Tests</font></b><BR><font color=purple>Second "
                "Bab</font><hr size=1><p>15 - <font color='teal'>c</font><br><BR><font "
                "color='green'>b</p></body></html>");
  // An empty key gives no page at all and exactly the kZeroHadithId notice.
  const HadithPage none = BuildHadithSearchedPage(data.folder, "");
  EXPECT_EQ(none.html, "");
  EXPECT_EQ(none.notices, std::vector<Notice>{kZeroHadithId});
}

TEST(HadithPage, BrokenEntriesShowErrorTextAndEveryMessage) {
  HadithFolder data;
  HadithSession session = InFirstBab();
  session.currentBabEntry = "99";  // beyond the book
  // Book 2 cannot be located and bab 99 does not exist, so every lookup the page makes fails and
  // reports its own key.
  const HadithPage page = BuildHadithPage(data.folder, session, "2_1");
  // The entry, its bab and its kitab, in the order the page reads them.
  ASSERT_EQ(page.notices.size(), 3u);
  EXPECT_EQ(page.notices[0].text,
            "Error detected while executing procedure 'GetHadithTExt' with '2_1'");
  EXPECT_EQ(page.notices[1].text,
            "Error detected while executing procedure 'GetHadithTExt' with '2_99'");
  EXPECT_EQ(page.notices[2].text,
            "Error detected while executing procedure 'GetHadithTExt' with '2_1'");
  EXPECT_NE(page.html.find("<p>Error</p>"), std::string::npos);
}

TEST(HadithPage, TitlesCaptionsAndHistory) {
  HadithFolder data;
  // An empty key gives "E-Book", and an entry that cannot be located gives an empty title. The
  // caption appends the program name to the title.
  EXPECT_EQ(TranslateKeyHadith(data.folder, ""), "E-Book");
  EXPECT_EQ(TranslateKeyHadith(data.folder, "1_4"), "Book One Title, Hadith No. 13");
  EXPECT_EQ(TranslateKeyHadith(data.folder, "2_1"), "");
  EXPECT_EQ(HadithSoftwareCaption(data.folder, "1_4"),
            "Book One Title, Hadith No. 13 - Qalamora (Quran and Hadith Study Reader) v. 7");
  EXPECT_EQ(HadithHistoryEntry(data.folder, "1_4"), "*1:13 - Riwana View");
}

// A heading has no printed number: an entry "*1:0" could never be opened again.
TEST(HadithPage, HeadingsGiveNoHistoryEntryAndNoReading) {
  HadithFolder data;
  for (const char* heading : {"1_1", "1_2", "1_6"}) {
    EXPECT_EQ(HadithHistoryEntry(data.folder, heading), "") << heading;
    EXPECT_EQ(RecordHadithReading(data.folder, heading), "") << heading;
  }
  // Headings write nothing, so trackedh.ini is never created. A hadith then records its printed
  // number, 15, with CRLF line ends.
  EXPECT_FALSE(data.dir.exists("/data/trackedh.ini"));
  EXPECT_EQ(RecordHadithReading(data.folder, "1_7"), "*1:15 - Riwana View");
  EXPECT_EQ(data.dir.read("/data/trackedh.ini"), "[1]\r\n1=15\r\n");
}

TEST(HadithPage, CreateHadithPageShowsRecordsAndBecomesCurrent) {
  HadithFolder data;
  HadithSession session = InFirstBab();
  RecordingView view;
  // The page written to had1.htm equals BuildHadithPage's output, is shown in the view, and
  // records printed number 13.
  const ShownHadith shown = CreateHadithPage(data.folder, session, "1_4", view);
  EXPECT_EQ(session.currentHadithKey, "1_4");
  EXPECT_EQ(shown.historyEntry, "*1:13 - Riwana View");
  EXPECT_EQ(view.shownFile, data.folder.Path("/temp/had1.htm"));
  EXPECT_EQ(data.dir.read("/temp/had1.htm"), BuildHadithPage(data.folder, session, "1_4").html);
  EXPECT_EQ(data.dir.read("/data/trackedh.ini"), "[1]\r\n1=13\r\n");

  RecordingView viewer;
  // The searched page goes to srchad1.htm and returns nothing for this entry. trackedh.ini keeps
  // the earlier 13.
  EXPECT_TRUE(CreateHadithSearchedPage(data.folder, "1_7", viewer).empty());
  EXPECT_EQ(viewer.shownFile, data.folder.Path("/temp/srchad1.htm"));
  EXPECT_EQ(data.dir.read("/data/trackedh.ini"), "[1]\r\n1=13\r\n");  // the viewer records nothing
}

}  // namespace
}  // namespace qalamora
