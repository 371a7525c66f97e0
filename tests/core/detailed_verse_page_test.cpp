#include "search/detailed_verse_page.h"

#include <gtest/gtest.h>

#include "core/search_fixture.h"

namespace qalamora {
namespace {

const std::string kHead =
    "<!--This is beginning of the temporary file belong to Tirvanel Riwana. This file save to be "
    "removed!--><HTML><META content='text/html; charset=windows-1256' "
    "http-equiv=Content-Type><META HTTP-EQUIV='Pragma' CONTENT='no-cache'><META "
    "HTTP-EQUIV='Expires' CONTENT='-1'><head><title></title><style>\r\n<!--\r\na            { "
    "text-decoration: none; color: #000000 }\r\na:hover      { text-decoration: overline "
    "underline; color: #FF0000 }\r\n-->\r\n</style>\r\n</head><BODY BGCOLOR='white' dir='";

TEST(DetailedVersePage, HighlightsExactOccurrencesOnly) {
  test::SearchFolder f;
  f.dir.writeIni("/data/textopt.ini", {{"wardan", {{"dir", "ltr"}}}, {"qur_a", {{"dir", "rtl"}}}});
  const std::string mark =
      "<span style='background-color: #FFCCFF'><font color='blue'><u>God</u></font></span>";
  const DetailedVerse english = BuildDetailedVersePage(f.folder, "2_1", "God", "wardan");
  EXPECT_EQ(english.html,
            kHead + "ltr'><font size=4>PRAISE be to " + mark + "</font> </body></head></html>");
  EXPECT_EQ(english.verseReference, "2:1");
  // Searches ignore case and marks; the highlight does not.
  for (const auto& [query, text] :
       {std::pair<std::string, std::string>{"god", "wardan"}, {test::kAllah, "qur_a"}}) {
    const DetailedVerse page = BuildDetailedVersePage(f.folder, "1_1", query, text);
    EXPECT_EQ(page.html.find("FFCCFF"), std::string::npos) << text;
  }
  EXPECT_NE(BuildDetailedVersePage(f.folder, "1_1", test::kAllah, "qur_a")
                .html.find("dir='rtl'><font size=4>" + test::kBismillahVowelled + "</font>"),
            std::string::npos);
}

}  // namespace
}  // namespace qalamora
